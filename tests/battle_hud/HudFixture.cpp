/*
 * Assembles the scene a battle HUD test runs in and takes over process-wide state: the server
 * sender, the user records, the tags and the log capture. The constructor builds the object tree
 * first, then the sheets and user data, and steps the loop once; the destructor puts the global
 * part back. Requests pass through recordRequest into the list behind sent(), and the answer is
 * whatever reply() holds at that moment, so a test sets the reply before the action that posts.
 * The other functions hand launches to the HUD or read widgets by path.
 */
#include "HudFixture.h"

#include "battle/BattleHudLink.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CharUnit.h"
#include "battle/StatParticipant.h"
#include "battle/Option.h"
#include "battle_hud/BattleResult.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/DelegateWizard.h"
#include "shell/PublicPopup.h"
#include "shell/SheetFixture.h"
#include "shell/StageSelectMapUI.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "tutorials/BattleTutorialControll.h"
#include "tutorials/CharRoomTutorialControll.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageSelect.h"

namespace tests {

namespace {

// Gets no fixture passed in, so it reaches the list and the answer through the class's statics.
// The same text answers each request until a test sets another.
std::string recordRequest(const std::string& path, shell::ServerLink::Method method, const shell::ServerLink::Form& form) {
    HudFixture::sent().push_back({path, method, form});
    return HudFixture::reply();
}


}  // namespace

// Walks the path one name at a time, stepping into a child that exists and creating one that
// doesn't, so repeated calls with a shared prefix extend one tree. `under` must not be null.
engine::GameObject* makePath(engine::TestLoop& loop, const std::string& path, engine::GameObject* under) {
    engine::GameObject* at = under;
    size_t from = 0;
    // The loop is left through the break, once no slash remains. With `<=`, a trailing slash still
    // gives one more pass, with an empty name.
    while (from <= path.size()) {
        const size_t slash = path.find('/', from);
        const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        engine::Transform* found = at->transform()->find(name);
        at = found ? found->gameObject() : loop.create(name, at->transform());
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

// The list is a function-local static, one for the whole process and not one per fixture, which is
// why the constructor empties it.
std::vector<SentRequest>& HudFixture::sent() {
    static std::vector<SentRequest> requests;
    return requests;
}

std::string& HudFixture::reply() {
    static std::string text;
    return text;
}

HudFixture::HudFixture() {
    engine::log::clearCaptured();
    sent().clear();
    reply() = "";
    // Saved before the recorder is installed; the other way round, the destructor would put the
    // recorder back as the "previous" sender.
    previous = shell::ServerLink::installed();
    shell::ServerLink::install(recordRequest);
    for (const char* tag : {"My", "Enumy", "Boss"}) loop.world().tags().addTag(tag);
    root = loop.create("GameScene");
    loop.create("PoolManager", root->transform())->addComponent<engine::pool::Pool>()->setPoolName("PoolManager");
    engine::GameObject* ui = makePath(loop, "UI Root/BattleUI", root);
    for (const char* s : {"TimerBar1200/bar", "TimerBar1200/star1", "TimerBar1200/star2", "TimerBar1200/star3", "Option"})
        makePath(loop, s, ui)->addComponent<engine::ui::Sprite>();
    for (const char* l : {"TimerBar1200/RoundLabel", "X_Label/GoldPointLabel"})
        makePath(loop, l, ui)->addComponent<engine::ui::Label>();
    engine::GameObject* result = makePath(loop, "BattleResult5100", ui);
    result->addComponent<battle_hud::BattleResult>();
    for (const char* panel : {"Victory", "PillageVictory"}) makePath(loop, panel, result)->setActive(false);
    result->setActive(false);
    // Added once the labels, sprites and result screen below it exist. The HUD object is switched
    // off only afterwards, so a test starts with it hidden until show().
    hud = ui->addComponent<battle_hud::BattleUI>();
    ui->setActive(false);
    engine::GameObject* popup = makePath(loop, "UI Root/PopUpUI", root);
    for (const char* b : {"Label", "TextPopupButton1", "TextPopupButton2", "TextPopupButton3"})
        makePath(loop, std::string("TextPopup21000/") + b, popup);
    // The loop above already made this object; makePath finds it again, so only the Label
    // component is new.
    makePath(loop, "TextPopup21000/Label", popup)->addComponent<engine::ui::Label>();
    popup->addComponent<shell::PublicPopup>();
    // Creating the popup makes "UI Root/Option" on the way, and the next line gets that same
    // object back. It is not the "Option" sprite below BattleUI.
    makePath(loop, "UI Root/Option/Popup_Option", root)->setActive(false);
    makePath(loop, "UI Root/Option", root)->addComponent<battle::Option>();
    makePath(loop, "SingletonObject/BattleUnitPool", root)->addComponent<battle::BattleUnitPoolManager>();

    auto& store = shelltest::tableStore(loop);
    // Round 5110019 stands here with MapB and in "bossround" with BossMap, so the image name tells
    // which sheet a lookup used.
    store.xmlData["morvaneround"] =
        shelltest::sheetOf({"iroundindex", "imapimageindex"}, {{"1001", "MapA"}, {"1002", "MapC"}, {"5110019", "MapB"}});
    store.xmlData["bossround"] = shelltest::sheetOf({"iroundindex", "imapimageindex"}, {{"5110019", "BossMap"}});
    store.xmlData["tributestageround"] = shelltest::sheetOf({"iroundindex", "imapimageindex"}, {{"5001", "TributeMap"}});
    store.xmlData["territory"] =
        shelltest::sheetOf({"idataindex", "iterritoryindex"}, {{"99010001", "OtherHome"}, {"99010002", "HomeMap"}});
    info = shell::UserInfo::Create();
    // Picks the second territory row, HomeMap; code that merely took the first row would show up
    // as OtherHome.
    info->myTerritoryIndex = "99010002";
    shell::UserData::userInfo = info;
    record = std::make_shared<shell::UserSaveData>("u", "i", "p", "t");
    shell::UserData::userSaveData = record;
    loop.step();
}

// The tab and the key column follow from the sheet name alone: the story sheet gives
// "istageindex", and any other sheet, tribute included, gives "imissionindex".
worldmap::Launch HudFixture::launchOf(const std::string& sheet, const std::string& stage) {
    worldmap::Launch launch;
    launch.setupSheet = sheet;
    launch.stageName = stage;
    launch.storyTab = sheet == worldmap::StageSelect::kStorySheet;
    launch.keyColumn = launch.storyTab ? "istageindex" : "imissionindex";
    launch.form = {{"s_idx", stage}};
    launch.realm = 0;
    launch.territory = 1;
    launch.rounds = {"1001"};
    return launch;
}

// `change` edits a copy, so the HUD sees the edit only through handOver. That call also replaces
// rounds, kind and gold, so these are copied by value beforehand and written back after it.
void HudFixture::relaunch(const std::function<void(worldmap::Launch&)>& change) {
    worldmap::Launch launch = hud->launch();
    change(launch);
    const std::vector<std::string> rounds = hud->roundIndexList;
    const int round = hud->curRound;
    const battle::STAGETYPE type = hud->stageType;
    const std::vector<int> coins = hud->roundCoins;
    worldmap::StageSelect::handOver(launch);
    hud->roundIndexList = rounds;
    hud->curRound = round;
    hud->stageType = type;
    hud->roundCoins = coins;
}

// Runs while the scene still exists, since `loop` is destroyed after this body. Statics outlive
// the fixture, so a value left here, such as a raid flag or a changed time scale, would reach the
// next test.
HudFixture::~HudFixture() {
    shell::ServerLink::install(previous);
    battle::CharUnit::charUnitClear();
    battle::BattleHudLink::setCurrent(nullptr);
    shell::UserData::userInfo = nullptr;
    shell::UserData::userSaveData = nullptr;
    shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
    // These delegates are static too; handlers left in them would be carried over into the next
    // test.
    shell::DelegateWizard::battleAllSkillPause.clear();
    shell::DelegateWizard::battleAllSkillResume.clear();
    shell::DelegateWizard::uiAllWindowClose.clear();
    worldmap::StageSelect::keepLaunch({});
    worldmap::Raid_Mgr::_Instance().setRaid(false);
    tutorials::BattleTutorialControll::isBattleTutorial = false;
    tutorials::CharRoomTutorialControll::isCharRoomTutorial = false;
    loop.world().clock().setTimeScale(1);
}

void HudFixture::show(bool on) { hud->gameObject()->setActive(on); }

// A missing object, a missing component and an empty text all give "", so an expected "" doesn't
// prove that the label exists.
std::string HudFixture::label(const std::string& path) const {
    engine::Transform* t = hud->transform()->find(path);
    auto* l = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr;
    return l ? l->text() : "";
}

std::string HudFixture::sprite(const std::string& path) const {
    engine::Transform* t = hud->transform()->find(path);
    auto* s = t ? t->gameObject()->getComponent<engine::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : "";
}

// Needs a sprite at kTimerBar; unlike label() and sprite() it has no fallback value.
float HudFixture::fill() const {
    engine::Transform* t = hud->transform()->find(battle_hud::BattleUI::kTimerBar);
    return t->gameObject()->getComponent<engine::ui::Sprite>()->fillAmount();
}

// Paths start at GameScene, not at the HUD, and each parent counts: "Victory" is inactive as long
// as BattleResult5100 is off, whatever its own flag says.
bool HudFixture::active(const std::string& pathUnderRoot) const {
    engine::Transform* t = root->transform()->find(pathUnderRoot);
    return t && t->gameObject()->activeInHierarchy();
}

}  // namespace tests
