/*
 * Brings up the home screen when its object is enabled, in an order where windows are closed
 * before the hub and a reserved review panel are shown. start then publishes the instance in my,
 * hides the loading UI and plays the territory's music; onDisable unloads the map and stops the
 * music. The map work goes through a HomeMap handed in by installHomeMap, and its uses here allow
 * for there being none.
 */
#include "shell/MainScene.h"

#include "shell/DelegateWizard.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "shell/PublicPopup.h"
#include "shell/AutoXmlParser.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <chrono>
#include <cstdio>

namespace shell {

bool MainScene::m_bIsReservdReviewPopup = false;
engine::Ref<MainScene> MainScene::my;

namespace {
// The function-local static is built on first use, so installing a map does not depend on the
// order in which global objects are initialised.
std::shared_ptr<MainScene::HomeMap>& installedHomeMap() {
    static std::shared_ptr<MainScene::HomeMap> map;
    return map;
}
MainScene::HomeMap* homeMap() { return installedHomeMap().get(); }

// A child of "GameScene/UI Root".
engine::GameObject* uiRootChild(const char* name) {
    auto* root = engine::GameObject::find("GameScene");
    auto* child = root ? root->transform()->find(std::string("UI Root/") + name) : nullptr;
    return child ? child->gameObject() : nullptr;
}
}  // namespace

void MainScene::installHomeMap(std::shared_ptr<HomeMap> map) { installedHomeMap() = std::move(map); }

void MainScene::describe(engine::TypeInfo<MainScene>& t) {
    t.base<engine::Behaviour>();
    t.method("optionOpen", &MainScene::optionOpen);
    t.method("setMoveHeroToManager", &MainScene::setMoveHeroToManager);
}

void MainScene::optionOpen(engine::GameObject*) {
    auto* root = engine::GameObject::find("GameScene");
    auto* option = root ? root->transform()->find("UI Root/Option") : nullptr;
    // The popup is reached by message name, so this code needs no type from it.
    if (option) option->gameObject()->sendMessage("openMain", {}, true);
    else ELOG_ERROR("content error: no options popup \"GameScene/UI Root/Option\"");
}

namespace {
// The local date and time as "YYYY-MM-DD HH:MM:SS".
std::string localDateTimeText(int64_t localMillis) {
    using namespace std::chrono;
    // The milliseconds are split as given, with no time zone applied. floor also holds before
    // 1970: -1 ms becomes second -1, which is 1969-12-31 23:59:59, where a plain cast would round
    // towards zero and give 1970-01-01 00:00:00.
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
    // Has to come first: run later, it would close again what the next steps show, such as the
    // dialog root of the review panel.
    DelegateWizard::uiAllWindowClose();
    if (homeMap()) homeMap()->prepare(*this);
    if (auto* hub = uiRootChild("MainUI")) hub->setActive(true);
    showReview();
    if (homeMap()) homeMap()->beginPlacement(*this);
}

void MainScene::start() {
    engine::ui::Sprite::isStarted = true;
    my = engine::Ref<MainScene>(this);
    if (auto* loading = uiRootChild("JsonLoadingUI")) loading->setActive(false);
    // An empty name means that no track could be chosen, and then no playback is started.
    const std::string music = territoryMusic();
    if (!music.empty() && SoundManager::my) SoundManager::my->bgmSoundPlay(music, true);
}

void MainScene::onDisable() {
    if (homeMap()) homeMap()->unload(*this);
    if (SoundManager::my) SoundManager::my->bgmSoundStop();
}

void MainScene::setMoveHeroToManager() {
    if (homeMap()) homeMap()->setMoveHeroToManager(*this);
}

std::string MainScene::territoryMusic() {
    auto* store = AutoXmlParser::Instance.get();
    auto* user = UserData::userInfo.get();
    // Missing sheets or user data are not treated as an error; the result is just empty. Only a
    // row without a readable level is logged.
    if (!store || !user || !user->myTerritoryIndex) return "";
    const std::string& cell = store->getAttributeFind("territory", "idataindex", *user->myTerritoryIndex, "ilevel");
    const std::optional<int> level = engine::text::parseInt(cell);
    if (!level) {
        ELOG_ERROR("content error: sheet \"territory\" row {} has no level \"ilevel\"", *user->myTerritoryIndex);
        return "";
    }
    // Cycles the levels through tracks 1 to 6: level 6 gives 6, level 7 gives 1 and level 0 gives
    // 6. The added 6 is needed because % keeps the sign of a negative left operand, so (0 - 1) % 6
    // is -1.
    const int n = ((*level - 1) % 6 + 6) % 6 + 1;
    return "town_" + std::to_string(n);
}

// A reserved review panel, shown once with the dialog root; the time of the showing is stored.
// The panel with the dialog root shown (the window close hides the root).
void MainScene::showReview() {
    if (!m_bIsReservdReviewPopup) return;
    PublicPopup* popup = PublicPopup::My();
    auto* panel = popup ? popup->transform()->find("Review_Popup") : nullptr;
    if (!panel) return;
    panel->gameObject()->setActive(true);
    // An active panel under an inactive parent is still invisible, so the dialog root is switched
    // on when the panel does not show by itself.
    if (!panel->gameObject()->activeInHierarchy()) popup->gameObject()->setActive(true);
    // Cleared only once the panel has been found and activated, so a reservation survives an
    // enable at which the popup was missing.
    m_bIsReservdReviewPopup = false;
    ServerLink::request(requestpath::kReviewSave, ServerLink::Method::PUT,
                        {{"lastReviewTime", localDateTimeText(world().clock().nowMillis())}});
}

}  // namespace shell

ENGINE_DESCRIBED(shell::MainScene)
