/*
 * Drives start-up from the logo through login to the loaded game, and keeps the device record that
 * remembers the login. startUp waits for the logo and the data sheets, then LoginCheck reads the
 * record and picks a login route. A successful login reaches loadLevelTerritory, which runs the
 * full GameLoad the first time and a plain refresh later; both end in handOver, which picks the
 * next scene. The player state and the device record are static, so other classes can reach them
 * without the component.
 */
#include "shell/UserData.h"

#include "bremto/OvrinDllTool.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "shell/ActionPoints.h"
#include "shell/AutoXmlParser.h"
#include "shell/BackKey.h"
#include "shell/Base64.h"
#include "shell/DeviceRecordForm.h"
#include "shell/Logo.h"
#include "shell/Mine.h"
#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "shell/BlackScreenLoad.h"
#include "shell/GameLoader.h"
#include "shell/HandOver.h"
#include "shell/HomeScene.h"
#include "shell/LanguageMgr.h"
#include "shell/LevelLoader.h"
#include "shell/LoadingPanel.h"
#include "shell/Login_Mgr.h"
#include "shell/PublicPopup.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/SoundManager.h"
#include "shell/UserSaveData.h"

namespace shell {

engine::Ref<UserData> UserData::my;
std::shared_ptr<UserSaveData> UserData::userSaveData;
std::shared_ptr<UserInfo> UserData::userInfo;

void UserData::describe(engine::TypeInfo<UserData>& t) {
    t.base<engine::Behaviour>();
    t.method("LoginCheck", &UserData::LoginCheck);
    t.method("LoginFailed", &UserData::LoginFailed);
    t.routine("startUp", &UserData::startUp);
    t.routine("GameLoad", &UserData::GameLoad);
    t.routine("actingTimer", &UserData::actingTimer);
}

void UserData::awake() {
    my = this;
    models::bremto::OvrinDllTool::create();
    userInfo = UserInfo::Create();
    // The whole tree from the root is kept across scene loads, because startUp later looks for the
    // logo from that same root.
    world().dontDestroyOnLoad(rootTwoLevelsUp());
}

// The root "GameScene" sits two levels above this object.
engine::GameObject* UserData::rootTwoLevelsUp() const {
    engine::GameObject* parent = gameObject()->parent();
    engine::GameObject* grand = parent ? parent->parent() : nullptr;
    if (!grand || grand->parent())
        ELOG_ERROR("content error: UserData on \"{}\" must sit two levels below the root \"GameScene\"", name());
    // With fewer than two ancestors the real root is used. With more than two, the error is logged
    // and the grandparent is still returned.
    return grand ? grand : transform()->root()->gameObject();
}

void UserData::start() { startRoutine("startUp"); }

void UserData::update() {
    // The key is looked at before the debounce, so a short press is seen whenever it comes
    // `kBackKeyRepeatMillis` after the last press that acted, not only on the one frame in ten
    // a debounce running on every frame would let through.
    if (!world().input().key("escape")) return;
    if (!isTouchEnable()) return;
    BackKey::answer();
}

// This is not a pure query: each true answer restarts the waiting period, so call it once per
// press. A touchTime of 0 means no press has acted yet. The bound is inclusive: if the period were
// 300 and the last press came at 5000, a press at 5300 is refused and one at 5301 acts.
bool UserData::isTouchEnable() {
    // There are 10000 ticks in a millisecond, the unit of kBackKeyRepeatMillis.
    const int64_t now = world().clock().nowTicks() / 10000;
    if (touchTime != 0 && touchTime + kBackKeyRepeatMillis >= now) return false;
    touchTime = now;
    return true;
}

// Does one pass and then starts itself afresh, so a single start keeps it going. Starting it a
// second time from elsewhere would run two chains side by side.
engine::Routine UserData::actingTimer() {
    co_await engine::wait::seconds(0.1);
    if (userInfo) ActionPoints::regenerate(userInfo->charList, ActionPoints::now(world().clock()));
    startRoutine("actingTimer");
}

engine::Routine UserData::startUp() {
    auto* uiRoot = transform()->root()->find("UI Root");
    auto* logo = uiRoot ? uiRoot->find("Logo") : nullptr;
    if (logo) {
        logo->gameObject()->setActive(true);
        while (!Logo::isLogoEnd) co_await engine::wait::nextFrame();
    } else {
        ELOG_ERROR("content error: \"UI Root/Logo\" is missing under \"{}\"; start-up goes on without the logo",
                   transform()->root()->name());
    }
    AutoXmlParser::create(gameObject());
    for (;;) {
        // The flag is read before the wait, so one more frame passes after the parser reports
        // ready before the login begins.
        bool ready = AutoXmlParser::Instance->isInit;
        co_await engine::wait::nextFrame();
        if (ready) break;
    }
    LoginCheck();
}

void UserData::LoginCheck() {
    ServerLink::prepare();
    bool stored = Login();
    // Pw holds the login route here: "g" and "f" select a platform login, and anything else,
    // including no record at all, leads to the login scene.
    const std::string pw = stored && userSaveData ? userSaveData->Pw() : std::string();
    ELOG_INFO("login check: stored login type \"{}\"", pw);
    CustomDelegate success([] { UserData::LoginSuccess(); });
    CustomDelegate failed([] {
        if (UserData::my) UserData::my->LoginFailed();
    });
    if (pw == "g") {
        Login_Mgr::_Instance()->GooglePlayGamesLogin(success, failed, false);
    } else if (pw == "f") {
        Login_Mgr::_Instance()->FacebookInit(success, failed, false);
    } else {
        auto firstScene = [] { LevelLoader::My()->LoadLevelAsync("LoginScene"); };
        // The scene change is handed over as a continuation and run directly when the answer is
        // false, so it is not lost when no cut-scene opens.
        if (!HandOver::openStartCutscene(firstScene)) firstScene();
        LoadingPanel::find().hide();
    }
}

void UserData::LoginSuccess() {
    // Despite its name, the field receives the moment of login in ticks.
    if (userInfo) userInfo->expires_inTime = engine::World::current().clock().nowTicks();
    ELOG_INFO("LoginSuccess");
    if (!HandOver::openStartCutscene([] { loadLevelTerritory(); })) loadLevelTerritory();
}

void UserData::LoginFailed() {
    LevelLoader::My()->LoadLevel("LoginScene");
    LoadingPanel::find().hide();
}

namespace {
// The one hand-over callback, made on first use and reused.
const CustomDelegate& handOverCallback() {
    static const CustomDelegate del([] {
        // `my` is looked up when the callback runs, so it does nothing if the component has gone
        // by then.
        if (UserData::my) UserData::my->handOver();
    });
    return del;
}
}  // namespace

void UserData::loadLevelTerritory() {
    if (!my) {
        ELOG_ERROR("loadLevelTerritory: there is no UserData");
        return;
    }
    if (!my->isDataInit) {
        my->GameStart(handOverCallback());
        return;
    }
    // Later calls (a cut-scene that ends with nowhere to go) bring the player state up to date
    // and hand over again.
    my->restclientApiAllInfoLoad(handOverCallback(), CustomDelegate([] {
                                     if (UserData::my) UserData::my->gameLoadFailed();
                                 }));
}

void UserData::GameStart(CustomDelegate del) {
    if (isDataInit) return;
    // The routine is started by name and takes no arguments, so the delegate travels through this
    // member.
    gameLoadDel_ = std::move(del);
    startRoutine("GameLoad");
}

void UserData::gameLoadFailed() {
    auto& lang = LanguageMgr::Instance();
    PublicPopup::errorPopupOpen(lang.getInCodeLanguageString(kLoadFailedText), "the player state could not be loaded");
}

engine::Routine UserData::GameLoad() {
    // A local copy keeps the delegate unchanged across the waits below, whatever happens to the
    // member.
    CustomDelegate del = gameLoadDel_;
    auto& lang = LanguageMgr::Instance();
    LoadingPanel panel = LoadingPanel::find();
    panel.show();
    panel.setStatus(lang.getInCodeLanguageString("로그인 중"));
    // Set before the first wait, so a second GameStart during the load returns at once instead of
    // starting another.
    isDataInit = true;
    co_await engine::wait::nextFrame();
    co_await engine::wait::nextFrame();
    int count = 0;
    bool failed = false;
    CustomDelegate ok([&count] { ++count; });
    CustomDelegate fail([&failed] { failed = true; });
    GameLoader::userInfo(ok, fail);
    co_await engine::wait::nextFrame();
    while (count != 1 && !failed) co_await engine::wait::nextFrame();
    if (!failed) {
        // These six start only after the user info has arrived. Their successes take the count
        // from 1 to 7, so adding a loader here means raising the 7 in the wait below.
        GameLoader::heroes(ok, fail);
        GameLoader::followers(ok, fail);
        GameLoader::items(ok, fail);
        GameLoader::morvane(ok, fail);
        GameLoader::tributes(ok, fail);
        GameLoader::mines(ok, fail);
        co_await engine::wait::nextFrame();
        while (count != 7 && !failed) co_await engine::wait::nextFrame();
    }
    if (failed) {
        ELOG_ERROR("the game load failed; the loading panel stays");
        gameLoadFailed();
        co_return;
    }
    // The record is written only once all seven loads have succeeded.
    LoginDataSave();
    panel.setStatus(lang.getInCodeLanguageString("씬 로딩중"));
    del();
    startRoutine("actingTimer");
}

void UserData::restclientApiAllInfoLoad(CustomDelegate successDel, CustomDelegate failDel) {
    GameLoader::all(std::move(successDel), std::move(failDel));
}

void UserData::save_BattlePosition(CustomDelegate) {
    // Formation entries count heroes from 1 and are sent counting from 0 under names that start at
    // "pos1". An entry of 3 in the first place goes out as pos1=2, and an empty entry of 0 as -1.
    ServerLink::Form form;
    for (size_t i = 0; i < userInfo->battlePosition.size(); ++i)
        form.emplace_back("pos" + std::to_string(i + 1), std::to_string(userInfo->battlePosition[i] - 1));
    ServerLink::request(requestpath::kBattlePosition, ServerLink::Method::PUT, form);
}

void UserData::save_BattleUpgrade(const std::string& upgradePos, CustomDelegate del) {
    std::string result = ServerLink::request(requestpath::kPositionStrengthen, ServerLink::Method::PUT, {{"position", upgradePos}});
    ELOG_INFO("UserData 1632 result={}", result);
    // An empty reply counts as failure, and the delegate then does not run.
    if (!result.empty()) del();
}

// A waiting start battle comes before the tutorial. After that, "end" means the tutorial is over
// and leads home, "Tutorial_001" opens as a story, and any other answer is used directly as the
// name of the scene to load.
void UserData::handOver() {
    if (HandOver::openStartBattle()) return;
    std::string next = HandOver::nextTutorial();
    ELOG_INFO("hand-over: {}", next);
    if (next == "end")
        BlackScreenLoad::levelLoad(homeScene());
    else if (next == "Tutorial_001")
        HandOver::openStory(next);
    else
        BlackScreenLoad::levelLoad(next);
}

// --- The device record ---
namespace {

const char* const kRecordName = "LoginSaveData";

// Both the settings key and the record's text go through this, so changing it would make existing
// records impossible to find.
std::string stored(const std::string& bytes) { return UserData::to_StringPassword(Base64::encode(bytes)); }

engine::Settings& settings() { return engine::World::current().settings(); }

}  // namespace

// Swaps the characters of every other pair, starting with the first: "abcdef" becomes "bacdfe".
// Applying it twice gives the input back, which is why writing and reading use the same method. An
// odd last character is dropped, so the text needs an even length, as padded Base64 has.
std::string UserData::to_StringPassword(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t k = 0; 2 * k + 1 < s.size(); ++k) {
        char a = s[2 * k], b = s[2 * k + 1];
        if (k % 2 == 0) std::swap(a, b);
        out.push_back(a);
        out.push_back(b);
    }
    return out;
}

std::string UserData::loginSaveDataKey() { return stored(DeviceRecordForm::write(kRecordName)); }

// While no record is held, each call tries to read it again, and the result can still be null, so
// callers must test it.
std::shared_ptr<UserSaveData> UserData::getUserSaveData() {
    if (!userSaveData) Login();
    return userSaveData;
}

// An absent or unreadable text returns early and leaves the record in memory as it was. Text that
// decodes without error but holds no record replaces it with null.
bool UserData::Login() {
    std::string text = to_StringPassword(settings().getString(loginSaveDataKey()));
    if (text.empty()) return false;
    std::string error;
    auto bytes = Base64::decode(text, &error);
    if (!bytes) {
        ELOG_ERROR("save Exception : the stored device record is not Base64: {}", error);
        return false;
    }
    auto decoded = DeviceRecordForm::read(*bytes);
    if (!decoded.error.empty()) {
        ELOG_ERROR("save Exception : the stored device record cannot be read: {}", decoded.error);
        return false;
    }
    userSaveData = decoded.record;
    if (!userSaveData) {
        ELOG_WARN("login miss");
        return false;
    }
    if (SoundManager::my) SoundManager::my->init();
    return true;
}

void UserData::LoginDataSave() {
    if (!userSaveData) {
        ELOG_WARN("LoginDataSave: there is no device record to write");
        return;
    }
    settings().setString(loginSaveDataKey(), stored(DeviceRecordForm::write(*userSaveData)));
}

// Replaces the record in memory only; it reaches the settings when LoginDataSave next runs.
void UserData::LoginDateInit(const std::string& uuid, const std::string& id, const std::string& pw,
                             const std::string& accessToken) {
    ELOG_INFO("LoginDateInit");
    userSaveData = std::make_shared<UserSaveData>(uuid, id, pw, accessToken);
}

void UserData::save() {}

// Sends no request: a player without mines is given the first one locally, and success is reported
// either way.
void UserData::restClientApiMineLoad(CustomDelegate success, CustomDelegate) {
    if (userInfo && userInfo->mineList.empty()) userInfo->mineList.push_back(std::make_shared<Mine>(Mine::first()));
    if (success) success();
}

// Looks only at memory; unlike getUserSaveData it does not try to read the stored record.
bool UserData::hasUserSaveData() { return userSaveData != nullptr; }

int UserData::systemLanguage() { return userSaveData ? userSaveData->SystemLanguage() : UserSaveData::deviceLanguage(); }

}  // namespace shell

ENGINE_DESCRIBED(shell::UserData)
