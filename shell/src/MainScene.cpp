#include "shell/MainScene.h"

#include "shell/DelegateWizard.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "shell/PublicPopup.h"
#include "shell/ServerLink.h"

#include <chrono>
#include <cstdio>

namespace shell {

bool MainScene::m_bIsReservdReviewPopup = false;

void MainScene::describe(engine::TypeInfo<MainScene>& t) { t.base<engine::Behaviour>(); }

namespace {
// The local date and time as "YYYY-MM-DD HH:MM:SS".
std::string localDateTimeText(int64_t localMillis) {
    using namespace std::chrono;
    const sys_seconds t = floor<seconds>(sys_time<milliseconds>(milliseconds(localMillis)));
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{t - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return text;
}
}  // namespace

void MainScene::onEnable() {
    if (!m_bIsReservdReviewPopup) return;
    PublicPopup* popup = PublicPopup::My();
    auto* panel = popup ? popup->transform()->find("Review_Popup") : nullptr;
    if (!panel) return;
    panel->gameObject()->setActive(true);
    m_bIsReservdReviewPopup = false;
    ServerLink::request("user/review/save", ServerLink::Method::PUT,
                        {{"lastReviewTime", localDateTimeText(world().clock().nowMillis())}});
}

void MainScene::start() {
    DelegateWizard::uiAllWindowClose();
    engine::ui::Sprite::isStarted = true;
}

}  // namespace shell

ENGINE_DESCRIBED(shell::MainScene)
