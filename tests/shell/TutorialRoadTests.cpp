// The tutorial manager, the scene-info manager, the gauge loader, the login manager and the game
// load's frames on the demo root scene, against a scripted local server.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/DirectionLoading.h"
#include "shell/LevelLoader.h"
#include "shell/Login_Mgr.h"
#include "shell/RN_Mgr.h"
#include "shell/ServerLink.h"
#include "shell/TutorialManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;
using shell::RN_Mgr;
using shell::ServerLink;
using shell::TutorialManager;
using shell::UserData;

namespace {

// Each test boots the game's own content in a TestLoop, routes the server link to scripted
// functions and then drives the shell's managers directly. A request ends in scripted(), which
// notes it in g_asked and answers from g_replies by path, so a test steers an outcome by editing
// the map and checks traffic by reading the list. These globals outlive a fixture, so SetUp
// refills them once start-up has reached the login scene, and TearDown takes the scripted
// functions out again. Where a scene change needs frames, the test steps the loop with an upper
// bound instead of assuming the switch is immediate.
const std::string K = ServerLink::kUserKey;
std::map<std::string, std::string> g_replies;
// One entry per request in the order sent: the path, then " key=value" for each form field, as in
// "user/tutorial/update/ index=500".
std::vector<std::string> g_asked;
int g_logins = 0;
// Runs inside the scripted login, while the manager is still busy. It is a plain function pointer,
// so a lambda assigned to it can't capture anything.
void (*g_duringLogin)() = nullptr;

// The method argument is ignored, so these tests say nothing about how a request is sent. An
// unknown path is answered with an empty string, which is how a test makes a request fail: it
// erases the path's entry.
std::string scripted(const std::string& path, ServerLink::Method, const ServerLink::Form& form) {
    std::string line = path;
    for (auto& [k, v] : form) line += " " + k + "=" + v;
    g_asked.push_back(line);
    // The lookup uses the bare path, not the noted line with its form fields, so one reply serves
    // the tutorial update whatever index is sent.
    auto it = g_replies.find(path);
    return it == g_replies.end() ? "" : it->second;
}
// Counts before it runs the hook, so a login nested in the hook would add to the count as well.
// The returned key is K, which is what the paths in g_replies are built from.
std::string scriptedLogin(const std::string&, const std::string&) {
    ++g_logins;
    if (g_duringLogin) g_duringLogin();
    return K;
}

const char* kUser =
    R"({"nickname":"Mira","territoryLevel":1,"gold":10,"honor":2,"diamond":1,"statePoint":3,"skillPoint":4,
    "plunderTicket":5,"buildPoint":6,"potion":7,"isReview":false,"castleGateHp":100,"selectedHero":0,
    "accumulatedAmount":0,"battlePosition":[],"battlePositionLevel":[],"defencePosision":[],"fameRatings":0,
    "mineLevel":1,"fieldLevel":1,"rampartLevel":1,"castleGateLevel":1,"plunderCount":0,"territoryUpgradeTime":null,
    "tutorialInfos":[],"achievementRewardsHistory":[],"limitedItemHistory":[],"presentGachaHistory":[],
    "obtainMedal":[],"itemInvBuyCount":0,"followerInvBuyCount":0})";

struct Road : ::testing::Test {
    // As a member, the loop is built before SetUp and destroyed after TearDown, so the world
    // exists while both of them run.
    TestLoop loop{TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    void SetUp() override {
        // A new Platform object for each test. The language is fixed to Korean because the
        // game-load tests compare Korean label texts.
        platform::Platform::install(std::make_unique<platform::Platform>());
        platform::Platform::current().setSystemLanguage(platform::Platform::kKorean);
        shell::Login_Mgr::reset();
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        // Fresh storage: start-up ends in the login scene.
        ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "LoginScene"; }, 1000));
        loop.step();
        // The first six paths serve a complete game load, which is why the load test counts six
        // requests. The seventh accepts a tutorial record: "1" is the answer that lets a step be
        // listed.
        g_replies = {{"user/info/" + K, kUser},     {"user/hero/" + K, "[]"},   {"user/follower/list/load", "[]"},
                     {"user/item/list/" + K, "[]"}, {"user/morvane/load", "[]"}, {"user/tribute/load", "[]"},
                     {"user/tutorial/update/", "1"}};
        // Left over from the test before. The scripted functions go in only now, after start-up,
        // so booting can't add entries here.
        g_asked.clear();
        g_logins = 0;
        g_duringLogin = nullptr;
        ServerLink::install(scripted);
        ServerLink::installAccount(nullptr, scriptedLogin);
        // Start-up may have chosen a tutorial. Index -1 with an empty name means none is chosen, a
        // state in which endTutorial() records nothing.
        manager()->curTutorialIndex = -1;
        manager()->curTutorialName.clear();
        log::clearCaptured();
    }
    // The links, the login manager, the device record and the platform are shared by the whole
    // process, so leaving them changed would alter the tests that follow.
    void TearDown() override {
        ServerLink::install(nullptr);
        ServerLink::installAccount(nullptr, nullptr);
        shell::Login_Mgr::reset();
        UserData::userSaveData.reset();
        platform::Platform::install(std::make_unique<platform::Platform>());
    }
    TutorialManager* manager() { return TutorialManager::My(); }
    // Searches below the "GameScene" root object instead of the active scene, so the panels are
    // still found after a switch to another scene. A path that doesn't exist gives null, so a
    // caller that uses the result directly needs an exact path.
    GameObject* under(const std::string& path) {
        auto* t = GameObject::find("GameScene")->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Returned by reference: tests assign to it to mark tutorials as done, and read from it what
    // endTutorial() appended.
    std::vector<std::string>& recorded() { return UserData::userInfo->tutorialListInfo; }
    std::string scene() { return loop.world().activeScene()->name(); }
};

}  // namespace

// The manager has filled its table during start-up, so nothing is loaded here. The count of ten is
// tied to the content: a tutorial added to or removed from the table changes it.
TEST_F(Road, TheTableComesFromTheContentWithoutEmptyIds) {
    EXPECT_TRUE(manager()->isStart);
    EXPECT_EQ(manager()->tutorialKeyList.size(), 10u);
    EXPECT_EQ(manager()->tutorialDic["60000"], "Tutorial_001");
    EXPECT_TRUE(manager()->IsTutorial());
}

// The keys are walked in list order. A plain key such as "100" answers while it is not recorded.
// "220001" behaves differently: it is skipped while unrecorded, so the second case gets 300, and
// it answers once "220001" is recorded but "220000" is not, with its name stripped of underscores,
// "_X_Y" to "XY".
TEST_F(Road, GoToTutorialTakesTheFirstEntryThatAnswers) {
    struct Case {
        std::vector<std::string> recorded;
        const char* answer;
        int index;
    };
    // The order of the cases matters. Choosing "end" leaves curTutorialIndex as it was, so the
    // last case expects the 220001 that the third one set.
    const Case cases[] = {
        {{}, "Plain", 100},
        {{"100"}, "Other", 300},
        {{"100", "220001"}, "XY", 220001},
        {{"100", "220001", "220000", "300"}, "end", 220001},
    };
    for (const auto& c : cases) {
        manager()->tutorialKeyList = {"100", "220001", "300"};
        manager()->tutorialDic = {{"100", "Plain"}, {"220001", "_X_Y"}, {"300", "Other"}};
        recorded() = c.recorded;
        // Shown again for each case, because a case that chose a scene has hidden it and the "end"
        // case must find it up.
        under("UI Root/JsonLoadingUI")->setActive(true);
        EXPECT_EQ(manager()->goToTutorial(), c.answer);
        EXPECT_EQ(manager()->curTutorialName, c.answer);
        EXPECT_EQ(manager()->curTutorialIndex, c.index) << c.answer;
        // The loading panel goes only when a scene is chosen.
        EXPECT_EQ(under("UI Root/JsonLoadingUI")->activeSelf(), std::string(c.answer) == "end") << c.answer;
    }
    // The loop stops on the "end" case, so this is the state in which no tutorial is left.
    EXPECT_FALSE(manager()->IsTutorial());
}

// In each case goToTutorial() picks 500, then endTutorial() records it and chooses again. The
// second choice, the name under 600 or "end", decides which way the scene is loaded.
TEST_F(Road, EndTutorialRecordsAndRoutesByTheNextScene) {
    // Used by the "end" case: key 99010001 is territory number 1, whose scene is 11010002.
    UserData::userInfo->myTerritoryIndex = "99010001";
    struct Case {
        const char* next;
        const char* sceneAfterOneFrame;  // the scene active one frame after the call
        const char* logged;
    };
    const Case cases[] = {
        {"DemoScene", "DemoScene", "endTutorial: next DemoScene"},
        {"TutorialBattleScene", "TutorialBattleScene", "TutorialBattleScene"},
        {"end", "11010002", "BlackScreenLoad 168 11010002"},
    };
    for (const auto& c : cases) {
        manager()->tutorialKeyList = {"500", "600"};
        manager()->tutorialDic = {{"500", "DemoScene"}, {"600", c.next}};
        recorded() = {"400"};
        // With 600 already recorded nothing is open after 500, so the manager arrives at "end" by
        // itself and not by taking the name from the table.
        if (std::string(c.next) == "end") recorded().push_back("600");
        manager()->goToTutorial();
        // Cleared after the choice of 500, so what is checked below comes from endTutorial()
        // alone.
        g_asked.clear();
        log::clearCaptured();
        manager()->endTutorial();
        EXPECT_EQ(g_asked, std::vector<std::string>{"user/tutorial/update/ index=500"}) << c.next;
        // The list began with "400", so finding "500" at its end shows that the step is appended.
        EXPECT_EQ(recorded().back(), "500");
        EXPECT_TRUE(log::capturedContains(c.logged)) << c.next;
        // This scene is handed to LevelLoader, whose load is still pending right after the call,
        // before a frame has run.
        if (std::string(c.next) == "TutorialBattleScene") {
            ASSERT_TRUE(shell::LevelLoader::My()->pending());
            EXPECT_EQ(shell::LevelLoader::My()->pending()->sceneName(), "TutorialBattleScene");
        }
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == c.sceneAfterOneFrame; }, 5)) << c.next;
        loop.step(3);
    }
    // After "end" nothing more is recorded.
    g_asked.clear();
    // The index is still 500, because choosing "end" doesn't change it; a second call must not
    // send that step again.
    manager()->endTutorial();
    EXPECT_TRUE(g_asked.empty());
}

// SetUp left the index at -1, so there is no step to record, but the call still makes the next
// choice: the index goes from -1 to 500 and DemoScene is active without a frame in between.
TEST_F(Road, EndTutorialWithNoneChosenRecordsNothing) {
    manager()->tutorialKeyList = {"500"};
    manager()->tutorialDic = {{"500", "DemoScene"}};
    recorded().clear();
    manager()->endTutorial();
    EXPECT_TRUE(g_asked.empty());
    EXPECT_TRUE(recorded().empty());
    EXPECT_EQ(manager()->curTutorialIndex, 500);
    EXPECT_EQ(scene(), "DemoScene");
}

TEST_F(Road, TheOpeningStoryGoesThroughTheGaugeLoaderWhichStaysUp) {
    manager()->tutorialKeyList = {"500", "60000"};
    manager()->tutorialDic = {{"500", "DemoScene"}, {"60000", "Tutorial_001"}};
    recorded() = {};
    // Chooses 500, so that ending it leads on to 60000, the opening story.
    manager()->goToTutorial();
    manager()->endTutorial();
    auto* panel = under("UI Root/RN_UI/DirectionLoading");
    ASSERT_TRUE(panel->activeSelf());
    auto* loader = panel->getComponent<shell::DirectionLoading>();
    EXPECT_EQ(loader->sceneName(), "Tutorial_001");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "Tutorial_001"; }, 10));
    // Reaching this scene doesn't hide the panel, and the gauge still stands at 0.1. The DemoScene
    // request further down shows the other behaviour, where the panel is gone on arrival.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(loader->percent(), 0.1f);
    // The placeholder story ends its tutorial a frame later: home.
    UserData::userInfo->myTerritoryIndex = "99010001";
    // Both tutorials are recorded by now, so the next choice is "end", which leads to the scene of
    // territory 1.
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 10));
    loop.step();
    // Another scene: the panel hides once the load may switch in. A second request during that
    // load follows the first one.
    RN_Mgr::DirectionLoading_NextScene("DemoScene");
    RN_Mgr::DirectionLoading_NextScene("LoginScene");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "DemoScene"; }, 10));
    EXPECT_FALSE(panel->activeSelf());
    loop.step(3);
    // Three frames after the switch DemoScene is still active, so the second request has not
    // displaced the first one.
    EXPECT_EQ(scene(), "DemoScene");
}

TEST_F(Road, SceneInfoManager) {
    auto& rn = RN_Mgr::_Instance();
    struct TsCase {
        std::vector<std::string> recorded;
        int state;
    };
    // The state becomes the first step of a fixed order that is not recorded yet: with 30000 and
    // 60000 done it is 90000, and with 110000 done as well it is 99999.
    const TsCase ts[] = {
        {{}, 30000},
        {{"30000", "60000"}, 90000},
        {{"30000", "60000", "90000", "110000"}, 99999},
        {{"30000", "60000", "90000", "110000", "99999"}, 12345},
    };
    for (const auto& c : ts) {
        // A value outside the cases' steps is set first, so an untouched state can be seen. With
        // every step recorded Chk_TS_State() writes nothing, and 12345 stays.
        rn.setTS_State(static_cast<shell::E_TUTORIAL_STATE>(12345));
        recorded() = c.recorded;
        rn.Chk_TS_State();
        EXPECT_EQ(static_cast<int>(rn.TS_State()), c.state);
    }
    // An empty name, the literal "닉네임" (Korean for nickname) and an absent name are all shown as
    // "Unknown"; a real name passes through.
    for (auto [name, shown] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {"", "Unknown"}, {"닉네임", "Unknown"}, {std::nullopt, "Unknown"}, {"Mira", "Mira"}}) {
        UserData::userInfo->player_name = name;
        EXPECT_EQ(rn.NickName(), shown);
    }
    // This record blocks the store tutorial, whose panel stays hidden, but not the plunder
    // tutorial. Once the list is cleared the store tutorial starts too.
    recorded() = {"33000"};
    EXPECT_FALSE(RN_Mgr::Start_TutoStore());
    EXPECT_FALSE(under("UI Root/RN_UI/Tuto_Store")->activeSelf());
    EXPECT_TRUE(RN_Mgr::Start_TutoPlunder());
    EXPECT_TRUE(under("UI Root/RN_UI/Tuto_Plunder")->activeSelf());
    recorded().clear();
    EXPECT_TRUE(RN_Mgr::Start_TutoStore());
    EXPECT_TRUE(under("UI Root/RN_UI/Tuto_Store")->activeSelf());

    // root - A - B: B before A, the root keeps its layer.
    auto* root = loop.create("LayerRoot");
    auto* a = loop.create("A");
    auto* b = loop.create("B");
    a->transform()->setParent(root->transform());
    b->transform()->setParent(a->transform());
    root->setLayer(3);
    RN_Mgr::SetLayer(root->transform(), 5);
    EXPECT_EQ(root->layer(), 3);
    EXPECT_EQ(a->layer(), 5);
    EXPECT_EQ(b->layer(), 5);

    int ended = 0;
    // The scene is switched within the call. The callback is not used up by its first run, so two
    // DirNextScene() calls count two.
    rn.OpenDirScene("DemoScene", [&] { ++ended; });
    EXPECT_EQ(rn.SceneName(), "DemoScene");
    EXPECT_EQ(scene(), "DemoScene");
    rn.DirNextScene();
    rn.DirNextScene();
    EXPECT_EQ(ended, 2);

    RN_Mgr::LoadLevel("DemoScene");
    EXPECT_TRUE(under("UI Root/RN_UI/LoadingTip")->activeSelf());
}

TEST_F(Road, GameLoadEndsInItsFourthFrameAndHandsOverOnce) {
    // A start-up login continues into the game load.
    shell::Login_Mgr::_Instance()->GooglePlayGamesLogin({}, {}, false);
    // The login completes inside the call above, so the load has already begun and its text is
    // shown before the first frame.
    EXPECT_TRUE(UserData::my->isDataInit);
    EXPECT_EQ(under("UI Root/JsonLoadingUI/Label")->getComponent<ui::Label>()->text(), "로그인 중");
    loop.step(3);
    EXPECT_FALSE(log::capturedContains("hand-over:"));
    loop.step();
    // Counted instead of merely looked for, so that a repeated hand-over would be noticed.
    EXPECT_EQ(log::capturedCount("hand-over: LoginScene"), 1u);
    EXPECT_EQ(under("UI Root/JsonLoadingUI/Label")->getComponent<ui::Label>()->text(), "씬 로딩중");
    EXPECT_EQ(g_asked.size(), 6u);
    // The device record was made and stored.
    UserData::userSaveData.reset();
    // With the copy in memory dropped, Login() has to read the stored record back. Its Uuid() is
    // the key the scripted login returned, and its Pw() is the same "g" that LoginType() gives for
    // this sign-in.
    ASSERT_TRUE(UserData::Login());
    EXPECT_EQ(UserData::userSaveData->Uuid(), K);
    EXPECT_EQ(UserData::userSaveData->Pw(), "g");
    // A second start does nothing; a later hand-over reloads the player state first.
    int handed = 0;
    UserData::my->GameStart(shell::CustomDelegate([&] { ++handed; }));
    // One frame more than the first load needed, so a load that had started again would have
    // called back by now.
    loop.step(5);
    EXPECT_EQ(handed, 0);
    g_asked.clear();
    UserData::loadLevelTerritory();
    EXPECT_EQ(g_asked.size(), 6u);
    // The log has not been cleared since the first hand-over, so two means exactly one more.
    EXPECT_EQ(log::capturedCount("hand-over: LoginScene"), 2u);
}

TEST_F(Road, AFailedGameLoadKeepsThePanelAndSaysSo) {
    // Without an entry scripted() answers with an empty string, so the first request of the load
    // fails.
    g_replies.erase("user/info/" + K);
    int handed = 0;
    UserData::my->GameStart(shell::CustomDelegate([&] { ++handed; }));
    loop.step(10);
    EXPECT_EQ(handed, 0);
    // The load stops at the failed request instead of going on to the other five.
    EXPECT_EQ(g_asked.size(), 1u);
    EXPECT_TRUE(under("UI Root/JsonLoadingUI")->activeSelf());
    EXPECT_EQ(under("UI Root/JsonLoadingUI/Label")->getComponent<ui::Label>()->text(), "로그인 중");
    EXPECT_TRUE(under("UI Root/PopUpUI/TextPopup21000")->activeSelf());
    EXPECT_EQ(under("UI Root/PopUpUI/TextPopup21000/Label")->getComponent<ui::Label>()->text(), UserData::kLoadFailedText);
    EXPECT_TRUE(log::capturedContains("user record load failed: the reply is empty"));
    EXPECT_FALSE(UserData::Login());
}

TEST_F(Road, LoginManager) {
    auto* mgr = shell::Login_Mgr::_Instance();
    // From the login scene: the member registration, then the login, then the game load.
    mgr->GooglePlayGamesLogin({}, {}, true);
    EXPECT_EQ(g_asked.at(0), "/member/reg id=");
    EXPECT_EQ(g_logins, 1);
    EXPECT_TRUE(UserData::my->isDataInit);
    EXPECT_EQ(mgr->LoginType(), "g");
    EXPECT_EQ(mgr->Key(), K);
    EXPECT_FALSE(mgr->isLogining());
    EXPECT_TRUE(log::capturedContains("LoginSuccess"));
    // From start-up only the login; an attempt made while it runs does nothing.
    g_asked.clear();
    // If this attempt were accepted, g_logins would pass 2, the type would turn to "f" and a
    // registration would be sent, because it passes true. The three checks after the login rule
    // out each of these.
    g_duringLogin = [] { shell::Login_Mgr::_Instance()->FacebookInit({}, {}, true); };
    mgr->GooglePlayGamesLogin({}, {}, false);
    EXPECT_EQ(g_logins, 2);
    EXPECT_EQ(mgr->LoginType(), "g");
    EXPECT_EQ(std::count(g_asked.begin(), g_asked.end(), "/member/reg id="), 0);
    // Taken out before the next login, which would otherwise run the hook too.
    g_duringLogin = nullptr;
    // The social sign-in stand-in completes, or fails by the settings; either way the manager is free.
    mgr->FacebookInit({}, {}, false);
    EXPECT_EQ(g_logins, 3);
    EXPECT_EQ(mgr->LoginType(), "f");
    EXPECT_FALSE(mgr->isLogining());
    loop.world().settings().setInt(shell::Login_Mgr::kSocialSignInFailsKey, 1);
    int failed = 0;
    // The sign-in fails before the login is reached: the failure callback runs once and g_logins
    // stays at 3.
    mgr->FacebookInit({}, shell::CustomDelegate([&] { ++failed; }), false);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(g_logins, 3);
    // A busy flag left set after a failure would make later sign-ins do nothing, just like the
    // nested attempt above.
    EXPECT_FALSE(mgr->isLogining());
}

// The guide is placed next to its target, under the target's parent, which is why a target without
// a parent gets none.
TEST_F(Road, GuideArrowBesideItsTarget) {
    auto* parent = loop.create("Menu");
    auto* button = loop.create("Button");
    button->transform()->setParent(parent->transform());
    struct Case {
        bool isTouch;
        Vec3 rotation;
        const char* sprite;
        bool ring;
    };
    // With isTouch the ring shows at a z rotation of 0 and 180 but not at 90. Without it the other
    // sprite is used and there is no ring.
    const Case cases[] = {
        {true, {0, 0, 0}, "GuideArrow", true},
        {true, {0, 0, 180}, "GuideArrow", true},
        {true, {0, 0, 90}, "GuideArrow", false},
        {false, {0, 0, 0}, "GuideArrowC", false},
    };
    for (const auto& c : cases) {
        manager()->tutorialGuideSetActive(true, button->transform(), {1, 2, 0}, c.rotation, {1, 1, 1}, c.isTouch, "UI");
        auto* arrow = parent->transform()->find("TutorialGuide");
        ASSERT_TRUE(arrow);
        EXPECT_TRUE(arrow->gameObject()->activeSelf());
        EXPECT_EQ(arrow->find("Sprite")->gameObject()->getComponent<ui::Sprite>()->spriteName(), c.sprite);
        EXPECT_EQ(arrow->find("round")->gameObject()->activeSelf(), c.ring) << c.rotation.z;
        manager()->tutorialGuideSetActive(false, button->transform(), {}, {}, {1, 1, 1}, c.isTouch, "UI");
        // The guide must be gone from the parent at once, without a frame in between, so the next
        // case starts with none there.
        EXPECT_FALSE(parent->transform()->find("TutorialGuide"));
    }
    // No parent, or a badge name nobody registered: nothing happens.
    manager()->tutorialGuideSetActive(true, parent->transform(), {}, {}, {1, 1, 1}, true, "UI");
    manager()->tutorialGuideSetActive(true, "NoBadge", true);
    // The one child is the button, so neither call left a guide behind.
    EXPECT_EQ(parent->transform()->childCount(), 1);
}
