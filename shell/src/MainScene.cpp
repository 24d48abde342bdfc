#include "shell/MainScene.h"

#include "shell/DelegateWizard.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "shell/PublicPopup.h"
#include "shell/ServerLink.h"

#include <chrono>
#include <cstdio>

namespace shell {

bool MainScene::m_bIsReservdReviewPopup = false;

void MainScene::describe(engine::TypeInfo<MainScene>& t) {
    t.base<engine::Behaviour>();
    t.method("optionOpen", &MainScene::optionOpen);
}

void MainScene::optionOpen(engine::GameObject*) {
    auto* root = engine::GameObject::find("GameScene");
    auto* option = root ? root->transform()->find("UI Root/Option") : nullptr;
    if (option) option->gameObject()->sendMessage("openMain", {}, true);
    else ELOG_ERROR("content error: no options popup \"GameScene/UI Root/Option\"");
}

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
    if (!popup || !popup->transform()->find("Review_Popup")) return;
    m_bIsReservdReviewPopup = false;
    ServerLink::request("user/review/save", ServerLink::Method::PUT,
                        {{"lastReviewTime", localDateTimeText(world().clock().nowMillis())}});
    // Before the first start the window close of `start` would hide it again, so it waits for that.
    if (started()) showReview();
    else reviewDue_ = true;
}

void MainScene::start() {
    DelegateWizard::uiAllWindowClose();
    engine::ui::Sprite::isStarted = true;
    if (reviewDue_) showReview();
    reviewDue_ = false;
}

// The panel with the dialog root shown (the window close hides the root).
void MainScene::showReview() {
    PublicPopup* popup = PublicPopup::My();
    auto* panel = popup ? popup->transform()->find("Review_Popup") : nullptr;
    if (!panel) return;
    popup->gameObject()->setActive(true);
    panel->gameObject()->setActive(true);
}

}  // namespace shell

ENGINE_DESCRIBED(shell::MainScene)
