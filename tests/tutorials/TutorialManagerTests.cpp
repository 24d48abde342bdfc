// The tutorial manager on the demo root scene, against a scripted local server: its table, the
// choice of the next tutorial, the record and the routing after a tutorial, the opening story
// through the gauge loader, and the guide arrow.
#include "support/DemoRoad.h"

#include "cutscenes/DirectionLoading.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Math.h"
#include "engine/ui/Sprite.h"
#include "shell/LevelLoader.h"
#include "tutorials/TutorialManager.h"

#include <algorithm>

using namespace engine;
using cutscenes::RN_Mgr;
using shell::UserData;
using tutorials::TutorialManager;

namespace {

// Starts each test with no tutorial chosen, whatever the demo root scene picked while it came up.
// The tests then overwrite the manager's key list and dictionary with small tables of their own.
struct Road : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would run on a scene that never came up.
        if (HasFatalFailure()) return;
        // -1 stands for "none chosen"; EndTutorialWithNoneChosenRecordsNothing depends on it,
        // since endTutorial then has no step to send.
        manager()->curTutorialIndex = -1;
        manager()->curTutorialName.clear();
    }
    TutorialManager* manager() { return TutorialManager::My(); }
};

}  // namespace

TEST_F(Road, TheTableComesFromTheContentWithoutEmptyIds) {
    EXPECT_TRUE(manager()->isStart);
    // This number follows the content table, so an entry with an id added or removed there changes
    // it.
    EXPECT_EQ(manager()->tutorialKeyList.size(), 10u);
    EXPECT_EQ(manager()->tutorialDic["60000"], "Tutorial_001");
    EXPECT_TRUE(manager()->IsTutorial());
}

TEST_F(Road, GoToTutorialTakesTheFirstEntryThatAnswers) {
    struct Case {
        std::vector<std::string> recorded;
        const char* answer;
        int index;
    };
    // A plain entry answers while its id is unlisted. One with a leading underscore resumes: it
    // answers when its own id is listed and the id before it is not. With only 100 listed, 220001
    // is passed over and 300 answers; with 220001 listed too, it answers as "XY", underscores
    // removed; once 220000 is listed as well, it is done. The rows' order matters: "end" leaves
    // the index alone, so the last row still sees the 220001 of the row before.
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
        // Shown again for each row, because a row that chose a scene has hidden it.
        under("UI Root/JsonLoadingUI")->setActive(true);
        EXPECT_EQ(manager()->goToTutorial(), c.answer);
        EXPECT_EQ(manager()->curTutorialName, c.answer);
        EXPECT_EQ(manager()->curTutorialIndex, c.index) << c.answer;
        // The loading panel goes only when a scene is chosen.
        EXPECT_EQ(under("UI Root/JsonLoadingUI")->activeSelf(), std::string(c.answer) == "end") << c.answer;
    }
    EXPECT_FALSE(manager()->IsTutorial());
}

TEST_F(Road, EndTutorialRecordsAndRoutesByTheNextScene) {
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
    // Each row starts with 500 as the first unlisted id, so goToTutorial picks it. endTutorial
    // then records 500 and chooses again, which brings up 600 and the scene under test.
    for (const auto& c : cases) {
        manager()->tutorialKeyList = {"500", "600"};
        manager()->tutorialDic = {{"500", "DemoScene"}, {"600", c.next}};
        recorded() = {"400"};
        // With 600 listed beforehand nothing is left once 500 is recorded, so the second choice is
        // "end" and the route leads home. 500 is still the last element, as it is appended after
        // 600.
        if (std::string(c.next) == "end") recorded().push_back("600");
        manager()->goToTutorial();
        // Cleared after the choice, so that the comparison below sees only what endTutorial itself
        // sends.
        asked.clear();
        log::clearCaptured();
        manager()->endTutorial();
        EXPECT_EQ(asked, std::vector<std::string>{"user/tutorial/update/ index=500"}) << c.next;
        EXPECT_EQ(recorded().back(), "500");
        EXPECT_TRUE(log::capturedContains(c.logged)) << c.next;
        if (std::string(c.next) == "TutorialBattleScene") {
            // Checked before any frame runs, while the battle scene's load is still waiting in the
            // level loader.
            ASSERT_TRUE(shell::LevelLoader::My()->pending());
            EXPECT_EQ(shell::LevelLoader::My()->pending()->sceneName(), "TutorialBattleScene");
        }
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == c.sceneAfterOneFrame; }, 5)) << c.next;
        loop.step(3);
    }
    // After "end" nothing more is recorded.
    asked.clear();
    // Relies on the last row having ended in "end"; a row added after it with a real scene would
    // leave a step to record.
    manager()->endTutorial();
    EXPECT_TRUE(asked.empty());
}

// The manager records through the one shared record: a step the server refuses stays off the
// player's list and is chosen again; a resume entry that is listed already is not sent twice.
TEST_F(Road, EndTutorialListsTheStepOnlyWhenTheServerTakesIt) {
    struct Case {
        const char* reply;
        const char* scene;  // the entry 500 opens
        std::vector<std::string> before;
        std::vector<std::string> sent;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {"1", "DemoScene", {"400"}, {"user/tutorial/update/ index=500"}, {"400", "500"}},
        {"0", "DemoScene", {"400"}, {"user/tutorial/update/ index=500"}, {"400"}},
        {"", "DemoScene", {"400"}, {"user/tutorial/update/ index=500"}, {"400"}},
        {"1", "_DemoScene", {"500"}, {}, {"500"}},  // resume entry: listed, 499 not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + " " + c.scene);
        replies["user/tutorial/update/"] = c.reply;
        // With a single entry in the table, the choice after endTutorial depends only on whether
        // 500 got listed.
        manager()->tutorialKeyList = {"500"};
        manager()->tutorialDic = {{"500", c.scene}};
        recorded() = c.before;
        ASSERT_EQ(manager()->goToTutorial(), "DemoScene");
        asked.clear();
        manager()->endTutorial();
        EXPECT_EQ(asked, c.sent);
        EXPECT_EQ(recorded(), c.after);
        const bool listed = std::find(c.after.begin(), c.after.end(), "500") != c.after.end();
        // A listed plain entry is finished, which gives "end". A refused one is still unlisted and
        // comes up again. The resume entry also comes up again although 500 is listed, because 499
        // is still missing.
        EXPECT_EQ(manager()->goToTutorial(), listed && c.scene[0] != '_' ? "end" : "DemoScene");
        loop.step(3);
    }
}

TEST_F(Road, EndTutorialWithNoneChosenRecordsNothing) {
    manager()->tutorialKeyList = {"500"};
    manager()->tutorialDic = {{"500", "DemoScene"}};
    recorded().clear();
    manager()->endTutorial();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(recorded().empty());
    // Nothing is recorded, yet endTutorial still makes the next choice, so the index moves from -1
    // to 500.
    EXPECT_EQ(manager()->curTutorialIndex, 500);
    EXPECT_EQ(scene(), "DemoScene");
}

TEST_F(Road, TheOpeningStoryGoesThroughTheGaugeLoaderWhichStaysUp) {
    manager()->tutorialKeyList = {"500", "60000"};
    manager()->tutorialDic = {{"500", "DemoScene"}, {"60000", "Tutorial_001"}};
    recorded() = {};
    manager()->goToTutorial();
    // Records 500, which makes 60000 the next choice; its scene goes through the loading panel
    // instead of being opened directly.
    manager()->endTutorial();
    auto* panel = under("UI Root/RN_UI/DirectionLoading");
    ASSERT_TRUE(panel->activeSelf());
    auto* loader = panel->getComponent<cutscenes::DirectionLoading>();
    EXPECT_EQ(loader->sceneName(), "Tutorial_001");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "Tutorial_001"; }, 10));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(loader->percent(), 0.1f);
    // The story hides the panel once its heroes stand; its Skip ends the tutorial: home.
    ASSERT_TRUE(loop.stepUntil([&] { return !panel->activeSelf(); }, 10));
    // Set before the skip, because ending the last tutorial routes home at once.
    UserData::userInfo->myTerritoryIndex = "99010001";
    engine::GameObject::find("Tutorial_001")->sendMessage("OnSkip");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 600));
    loop.step();
    // Another scene: the panel hides once the load may switch in. A second request during that
    // load follows the first one.
    RN_Mgr::DirectionLoading_NextScene("DemoScene");
    RN_Mgr::DirectionLoading_NextScene("LoginScene");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "DemoScene"; }, 10));
    EXPECT_FALSE(panel->activeSelf());
    loop.step(3);
    EXPECT_EQ(scene(), "DemoScene");
}

TEST_F(Road, GuideArrowBesideItsTarget) {
    auto* parent = loop.create("Menu");
    auto* button = loop.create("Button");
    // The arrow is placed as a sibling of its target, under the target's parent, so the button
    // needs one.
    button->transform()->setParent(parent->transform());
    struct Case {
        bool isTouch;
        Vec3 rotation;
        const char* sprite;
        bool ring;
    };
    // The ring needs both a touch arrow and an upright one: rotations of 0 and 180 show it, 90
    // does not. Without touch the sprite changes too, and the ring stays off even at 0.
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
        // Switching off takes the arrow out of the parent altogether, so the next row's find can't
        // pick up this row's arrow.
        manager()->tutorialGuideSetActive(false, button->transform(), {}, {}, {1, 1, 1}, c.isTouch, "UI");
        EXPECT_FALSE(parent->transform()->find("TutorialGuide"));
    }
    // No parent, or a badge name nobody registered: nothing happens.
    manager()->tutorialGuideSetActive(true, parent->transform(), {}, {}, {1, 1, 1}, true, "UI");
    manager()->tutorialGuideSetActive(true, "NoBadge", true);
    // The one child is the button itself: no arrow has been left beside it.
    EXPECT_EQ(parent->transform()->childCount(), 1);
}
