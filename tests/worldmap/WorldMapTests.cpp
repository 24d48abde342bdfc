// The world map "World Map_Re" on the demo content: the territory marks for the player's progress,
// touches on the territories, the HUD's realm paging, its town and shop buttons, the music, and
// the back-button panel. The server is a script; the player state is written by each test.
#include "support/DemoRoad.h"

#include "bremto/QDManager.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "shell/AutoXmlParser.h"
#include "shell/DelegateWizard.h"
#include "shell/Dominion.h"
#include "shell/HandOver.h"
#include "shell/Mission.h"
#include "shell/MorVane.h"
#include "shell/PublicPopup.h"
#include "shell/PublicUILabel.h"
#include "shell/SoundManager.h"
#include "shell/Stage.h"
#include "shell/StageSelectMapUI.h"
#include "support/ScriptPlay.h"
#include "worldmap/SlavelyUI.h"
#include "worldmap/StageMap.h"
#include "worldmap/StageSelect.h"
#include "worldmap/StageSelectMap.h"

#include <cmath>
#include <memory>
#include <vector>

using shell::StageSelectMapUI;
using worldmap::StageMap;
using worldmap::StageSelect;
using worldmap::StageSelectMap;

namespace {

// Plays the world map as a player would and reads the result back from the scene tree. A test
// writes the reached realms into the shared user record with progress(), then loads the map with
// openMap(), so the marks are built from that record. Touches arrive either as script taps or as
// direct calls on the map's component, and the helpers turn marks, dialogs and camera position
// into plain values to compare. The realm in view, the stored realm and the last map name are
// statics, so the fixture resets them before and after a test. A second fixture adds stage sheets
// for the developers' test map.
constexpr const char* kDialog = "UI Root/PopUpUI/TextPopup21000";
// Paths given to under() start below "GameScene"; the input scripts need that prefix written out,
// as in "GameScene/" + kHud + "/right".
constexpr const char* kHud = "UI Root/StageSelectMapUI";
// Refusal for a territory that is not in the game yet: the seventh of the first realm, while that
// realm is in progress.
constexpr const char* kComing = "업데이트 예정중 입니다.";
// Refusal for a territory the player has not reached: the previous one must be cleared first.
constexpr const char* kCovered = "이전 지역을 클리어해야 진행이 가능합니다.";

// A territory record: `progress` open story stages of five, and missions (id, clears).
struct Territory {
    // Counts the stage in progress too, so the mark shows one less: 1 reads "S 0/5" and 3 reads "S
    // 2/5". A value of 6 means all five are cleared, and the mark changes to the mission count.
    int progress = 1;
    std::vector<std::pair<int, int>> missions;
};

// Builds the record the map reads. The stage list has five blank entries whatever the progress,
// since it supplies the "/5" of the mark; a progress of 6 therefore lies past its end on purpose.
// Mission ids are stored as text.
std::shared_ptr<shell::Dominion> dominion(const Territory& t) {
    auto d = std::make_shared<shell::Dominion>();
    d->progressStage = t.progress;
    for (int s = 0; s < 5; ++s) d->morvaneStageList.push_back(std::make_shared<shell::Stage>());
    for (auto [id, clears] : t.missions) {
        auto m = std::make_shared<shell::Mission>();
        m->stageIndex = std::to_string(id);
        m->stageClearCount = clears;
        d->missionStageList.push_back(m);
    }
    return d;
}

// Fixture for the map tests. SetUp creates the user record that progress() fills, so progress()
// can't run before it, and it must come before openMap() for the marks to show the wanted state.
struct WorldMap : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is checked here
        // before the world is used.
        if (HasFatalFailure()) return;
        loop.world().screen() = {1136, 640};
        auto info = shell::UserInfo::Create();
        info->myTerritoryIndex = "99010002";
        shell::UserData::userInfo = info;
        StageSelectMapUI::CurSelectMorvneIndex = 0;
        // -1 means no realm is stored for a return to the map; 0 would be a real realm index.
        StageSelectMapUI::tempSelectMorvaneIndex = -1;
        StageMap::lastStageMap.clear();
    }
    void TearDown() override {
        StageSelectMapUI::CurSelectMorvneIndex = 0;
        StageSelectMapUI::tempSelectMorvaneIndex = -1;
        StageMap::lastStageMap.clear();
        // The panel keeps its selection between uses, so it is cleared while the demo is still up.
        // My() may give null, hence the check.
        if (StageSelect* panel = StageSelect::My()) {
            panel->territory = 0;
            panel->storyTabOn = false;
        }
        shell::UserData::userInfo.reset();
        DemoRoad::TearDown();
    }
    // The realms reached, each a list of the territories reached.
    void progress(const std::vector<std::vector<Territory>>& realms) {
        // A reference to the live record: clearing it and refilling it replaces the progress of an
        // earlier case instead of adding to it.
        auto& reached = shell::UserData::userInfo->morvaneData;
        reached.clear();
        for (const auto& realm : realms) {
            auto record = std::make_shared<shell::MorVane>();
            for (const auto& t : realm) record->dominionList.push_back(dominion(t));
            reached.push_back(record);
        }
    }
    // Loads the scene and runs two frames so that its start-up work is done before anything is
    // read. The assertions leave only this helper, so a caller that goes on to use the map in a
    // loop checks HasFatalFailure() itself.
    void openMap() {
        ASSERT_TRUE(loop.world().loadSceneNow("World Map_Re"));
        loop.step(2);
        ASSERT_NE(map(""), nullptr);
    }
    void play(const std::string& text, int seconds = 10) { ASSERT_TRUE(testsupport::playScript(loop, text, 60 * seconds)); }
    // Looks up a path below "WorldMap Root"; an empty path gives the root itself. The result is
    // null when the root or the path is missing.
    engine::GameObject* map(const std::string& path) {
        auto* root = engine::GameObject::find("WorldMap Root");
        if (!root || path.empty()) return root;
        auto* t = root->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    std::string text(engine::GameObject* go) { return go->getComponent<engine::ui::Label>()->text(); }
    // One button's mark: "-" locked, "x" locked as not yet in the game, else the shown label.
    std::string mark(int realm, int button) {
        // Realm and button numbers count from 1 here, while CurSelectMorvneIndex counts from 0.
        const std::string b = "OM_WM_ALL/" + StageMap::realmName(realm) + "/ButtonParent/" + std::to_string(button) + "/Mark/";
        // A shown "Fiter" means locked. Whether a "Lock_" child exists under it, not whether it is
        // shown, tells "not yet in the game" from plainly locked.
        if (map(b + "Fiter")->activeSelf()) return map(b + "Fiter/Lock_") ? "x" : "-";
        EXPECT_EQ(map(b + "Fiter/Lock_"), nullptr);
        const bool stage = map(b + "Button/StageLabelSet")->activeSelf();
        const bool mission = map(b + "Button/MissionLabelSet")->activeSelf();
        // An open mark must show exactly one of its two label sets. Equal flags return a text that
        // matches no expected mark, so the comparison fails with a readable reason.
        if (stage == mission) return "both or neither";
        return text(map(b + (stage ? "Button/StageLabelSet/Label" : "Button/MissionLabelSet/Label")));
    }
    // Joins the realm's seven marks with "|", so one string comparison covers the realm: "S
    // 0/5|-|-|-|-|-|x" is a new player's first realm.
    std::string marks(int realm) {
        std::string out;
        for (int b = 1; b <= 7; ++b) out += (b > 1 ? "|" : "") + mark(realm, b);
        return out;
    }
    bool grey(int realm) {
        const std::string r = "OM_WM_ALL/" + StageMap::realmName(realm);
        engine::GameObject* g = map(r + "/Back_G");
        // A realm is grey when its coloured "Back" is hidden and its "Back_G" is shown. Where
        // there is no "Back_G", the hidden "Back" decides alone.
        return !map(r + "/Back")->activeSelf() && (!g || g->activeSelf());
    }
    // Gives the popup's text, or an empty string when the popup is missing or hidden, so comparing
    // with "" checks that no dialog is up.
    std::string dialog() {
        engine::GameObject* d = under(kDialog);
        if (!d || !d->activeInHierarchy()) return "";
        return text(under(std::string(kDialog) + "/Label"));
    }
    // Asks for visibility through all parents, unlike activeSelf(); a path that is not found
    // counts as not shown.
    bool shown(const std::string& path) {
        engine::GameObject* go = under(path);
        return go && go->activeInHierarchy();
    }
    // The realms lie 20.5 apart along x, so the camera rests at 0, 20.5 or 41 for realm index 0, 1
    // or 2.
    float cameraX() { return map("Main Camera")->transform()->localPosition().x; }
};

// Reloads the map for each case and compares all 21 marks, the grey backgrounds and the third
// realm's caption. A realm before the newest one reads as finished whatever its own record says:
// in "second realm" the first holds just one fresh territory and still shows "M 7/7" on every
// button.
TEST_F(WorldMap, TheMarksFollowTheRealmsAndTerritoriesReached) {
    const Territory done{6, {{511001, 1}, {511002, 2}, {511003, 3}}};
    // Differs from the finished record by one clear of mission 511003. Two clears don't complete
    // that mission but three do, so the mark reads "M 2/3" instead of "M 3/3".
    const Territory oneShort{6, {{511001, 1}, {511002, 2}, {511003, 2}}};
    const Territory fresh{1, {{511001, 0}}};
    const std::string locked = "-|-|-|-|-|-|-";
    // Covers the seventh button as well: the "x" it has in the first realm gives way to "M 7/7"
    // once the second realm is reached.
    const std::string finished = "M 7/7|M 7/7|M 7/7|M 7/7|M 7/7|M 7/7|M 7/7";
    struct Case {
        const char* name;
        std::vector<std::vector<Territory>> realms;
        std::string realm1, realm2, realm3;
        bool grey2, grey3, caption;
    };
    const std::vector<Case> cases = {
        {"new player", {{fresh}}, "S 0/5|-|-|-|-|-|x", locked, locked, true, true, false},
        {"second territory, first done", {{done, Territory{3, {}}}}, "M 3/3|S 2/5|-|-|-|-|x", locked, locked, true, true, false},
        {"a mission one clear short", {{oneShort, fresh}}, "M 2/3|S 0/5|-|-|-|-|x", locked, locked, true, true, false},
        {"second realm", {{fresh}, {Territory{2, {}}}}, finished, "S 1/5|-|-|-|-|-|-", locked, false, true, false},
        {"third realm", {{fresh}, {fresh}, {oneShort, fresh}}, finished, finished, "M 2/3|S 0/5|-|-|-|-|-", false, false, true},
    };
    for (const auto& c : cases) {
        progress(c.realms);
        openMap();
        if (HasFatalFailure()) return;
        EXPECT_EQ(marks(1), c.realm1) << c.name;
        EXPECT_EQ(marks(2), c.realm2) << c.name;
        EXPECT_EQ(marks(3), c.realm3) << c.name;
        EXPECT_FALSE(grey(1)) << c.name;
        EXPECT_EQ(grey(2), c.grey2) << c.name;
        EXPECT_EQ(grey(3), c.grey3) << c.name;
        EXPECT_EQ(map("OM_WM_ALL/WM_003/Label")->activeSelf(), c.caption) << c.name;
        EXPECT_EQ(text(map("OM_WM_ALL/WM_001/ButtonParent/1/Mark/Button/Name")), "영토 1") << c.name;
        // Territory names are numbered on through the realms, seven to each: realm 3, button 7 is
        // 2 * 7 + 7 = 21.
        EXPECT_EQ(text(map("OM_WM_ALL/WM_003/ButtonParent/7/Mark/Button/Name")), "영토 21") << c.name;
    }
}

TEST_F(WorldMap, StartingTheMapShowsTheHudRecordsTheSceneAndPlaysTheMusic) {
    progress({{Territory{}}});
    // Hidden first, so that finding it shown afterwards proves the map's start did it.
    under(kHud)->setActive(false);
    openMap();
    EXPECT_TRUE(shown(kHud));
    EXPECT_EQ(StageMap::lastStageMap, "World Map_Re");
    ASSERT_TRUE(shell::SoundManager::my);
    const std::string music = shell::SoundManager::my->curBgmName;
    // Fatal, because the checks below read the sixth character: the name is "Epic_" and one digit
    // from 1 to 5.
    ASSERT_EQ(music.size(), 6u) << music;
    EXPECT_EQ(music.substr(0, 5), "Epic_");
    EXPECT_GE(music[5], '1');
    EXPECT_LE(music[5], '5');
    ASSERT_NE(shell::SoundManager::my->bgmSource(), nullptr);
    EXPECT_TRUE(shell::SoundManager::my->bgmSource()->loop);
    EXPECT_TRUE(shell::SoundManager::my->bgmSource()->isPlaying());
    // Hiding the map's root must stop the music, not just leave it for the next scene to replace.
    map("")->setActive(false);
    EXPECT_FALSE(shell::SoundManager::my->bgmSource()->isPlaying());
    // The HUD is a shared window: the window hub closes it.
    shell::DelegateWizard::uiAllWindowClose();
    EXPECT_FALSE(shown(kHud));
}

TEST(WorldMapMusic, TheNumberIsTheRandomsTenThousandthsModFivePlusOne) {
    // The random value times 10000 is cut to a whole number, not rounded: 0.00045 gives 4.5, then
    // 4, and 4 mod 5 plus 1 is 5, where rounding up would give 1. Likewise 0.50035 gives 5003, 3
    // mod 5, so 4. Nonzero inputs sit near the middle between whole numbers, so float error can't
    // tip them over.
    const std::pair<float, int> cases[] = {{0.0f, 1}, {0.00015f, 2}, {0.00045f, 5}, {0.00055f, 1}, {0.50035f, 4}, {0.99999f, 5}};
    for (auto [random, k] : cases) EXPECT_EQ(StageMap::musicNumber(random), k) << random;
}

// With just the first territory reached, taps on the second, seventh and first cover the three
// outcomes: not reached, not in the game, and opened. The panel must stay hidden for both
// refusals.
TEST_F(WorldMap, TouchingATerritoryOpensThePanelOrSaysWhyNot) {
    progress({{Territory{}}});
    openMap();
    play("tap WorldMap Root/OM_WM_ALL/WM_001/Collider/2\nwait 2\n");
    EXPECT_EQ(dialog(), kCovered);
    EXPECT_FALSE(shown(StageSelect::kPath));
    // Closed before the next tap, so the next dialog() reads that tap's answer and not this one.
    shell::PublicPopup::My()->close();
    play("tap WorldMap Root/OM_WM_ALL/WM_001/Collider/7\nwait 2\n");
    EXPECT_EQ(dialog(), kComing);
    EXPECT_FALSE(shown(StageSelect::kPath));
    shell::PublicPopup::My()->close();
    play("tap WorldMap Root/OM_WM_ALL/WM_001/Collider/1\nwait 2\n");
    EXPECT_EQ(dialog(), "");
    EXPECT_TRUE(shown(StageSelect::kPath));
    EXPECT_EQ(StageSelect::My()->territory, 1);
    EXPECT_TRUE(StageSelect::My()->storyTabOn);
}

TEST_F(WorldMap, ALockedTerritoryOfTheRealmInProgressIsComingEvenWhenReached) {
    // Every territory of the first realm reached: the seventh is still not in the game.
    progress({std::vector<Territory>(7, Territory{})});
    // The record holds seven reached territories, so "not reached" can't be the reason for the
    // refusal below.
    openMap();
    EXPECT_EQ(mark(1, 7), "x");
    map("")->getComponent<StageMap>()->touchObject(map("OM_WM_ALL/WM_001/Collider/7"));
    EXPECT_EQ(dialog(), kComing);
    EXPECT_FALSE(shown(StageSelect::kPath));
}

// A touch takes only the territory number from the collider and looks it up in the realm in view,
// not in the realm the collider belongs to.
TEST_F(WorldMap, TheTouchReadsTheRealmInViewAndOnlyColliders) {
    progress({{Territory{}}, {Territory{}}});
    openMap();
    auto* stageMap = map("")->getComponent<StageMap>();
    // Realm 2 in view: its first territory is open, the first realm's second one is finished.
    StageSelectMapUI::CurSelectMorvneIndex = 1;
    // Number 2 is read against the second realm, where one territory is reached, so it is refused
    // although the first realm's own second territory is finished.
    stageMap->touchObject(map("OM_WM_ALL/WM_001/Collider/2"));
    EXPECT_EQ(dialog(), kCovered);
    shell::PublicPopup::My()->close();
    // Not a collider: nothing happens.
    stageMap->touchObject(map("OM_WM_ALL/WM_002/ButtonParent/1"));
    EXPECT_EQ(dialog(), "");
    EXPECT_FALSE(shown(StageSelect::kPath));
    stageMap->touchObject(map("OM_WM_ALL/WM_002/Collider/1"));
    EXPECT_TRUE(shown(StageSelect::kPath));
}

// Unlike a touch, press and release follow the collider's own realm: realm index 0 is in view, yet
// the second realm's button grows. It also grows while its territory is locked.
TEST_F(WorldMap, PressAndReleaseScaleTheTerritoryButton) {
    progress({{Territory{}}});
    openMap();
    auto* stageMap = map("")->getComponent<StageMap>();
    engine::Transform* button = map("OM_WM_ALL/WM_002/ButtonParent/3")->transform();
    // The resting scale is read from the scene, since the press multiplies it by 1.1 rather than
    // setting a fixed size.
    const float rest = button->localScale().x;
    stageMap->pressObject(map("OM_WM_ALL/WM_002/Collider/3"));
    // The size is checked after 30 frames, which leaves time for the change to finish.
    loop.step(30);
    EXPECT_NEAR(button->localScale().x, rest * 1.1f, 1e-5f);
    stageMap->releaseObject(map("OM_WM_ALL/WM_002/Collider/3"));
    loop.step(30);
    EXPECT_NEAR(button->localScale().x, rest, 1e-5f);
}

// Showing the HUD uses up the stored realm: it becomes the realm in view, the camera jumps there,
// and the store goes back to -1. With nothing stored the realm falls back to 0 and the camera is
// left alone. The arrows then follow the realm, with no "left" on the first and no "right" on the
// last.
TEST_F(WorldMap, ShowingTheHudRestoresTheRealmOfANextStageReturn) {
    struct Case {
        int stored;
        int realm;
        float camera;  // the camera's x after showing; it starts at 3
        bool right, left;
    };
    const Case cases[] = {{-1, 0, 3.0f, true, false}, {1, 1, 20.5f, true, true}, {2, 2, 41.0f, false, true}};
    progress({{Territory{}}});
    openMap();
    for (const auto& c : cases) {
        // Hidden first, because the restore runs when the HUD changes from hidden to shown.
        under(kHud)->setActive(false);
        // Starts from 1, so the -1 case shows a real reset to 0.
        StageSelectMapUI::CurSelectMorvneIndex = 1;
        // An x of 3 is no realm's resting place, so a camera that was not moved can be told from
        // one sent to realm 0.
        map("Main Camera")->transform()->setLocalPosition({3, 0, 0});
        StageSelectMapUI::tempSelectMorvaneIndex = c.stored;
        under(kHud)->setActive(true);
        EXPECT_EQ(StageSelectMapUI::CurSelectMorvneIndex, c.realm) << c.stored;
        EXPECT_FLOAT_EQ(cameraX(), c.camera) << c.stored;
        EXPECT_EQ(StageSelectMapUI::tempSelectMorvaneIndex, -1) << c.stored;
        EXPECT_EQ(shown(std::string(kHud) + "/right"), c.right) << c.stored;
        EXPECT_EQ(shown(std::string(kHud) + "/left"), c.left) << c.stored;
    }
}

// The realm index changes at the tap, while the camera slides there over the following frames. The
// test looks once in the middle of the first slide and again after it.
TEST_F(WorldMap, TheArrowsPageTheCameraOneRealmAtATime) {
    progress({{Territory{}}});
    openMap();
    const std::string right = std::string("GameScene/") + kHud + "/right";
    const std::string left = std::string("GameScene/") + kHud + "/left";
    EXPECT_FLOAT_EQ(cameraX(), 0.0f);
    EXPECT_FALSE(shown(std::string(kHud) + "/left"));
    // Three frames are enough for the slide to begin and too few for it to end, which the two
    // camera bounds below rely on.
    play("tap " + right + "\nwait 3\n");
    EXPECT_EQ(StageSelectMapUI::CurSelectMorvneIndex, 1);
    // Both arrows stay hidden while the camera slides.
    EXPECT_FALSE(shown(std::string(kHud) + "/right"));
    EXPECT_FALSE(shown(std::string(kHud) + "/left"));
    EXPECT_GT(cameraX(), 0.0f);
    EXPECT_LT(cameraX(), 20.5f);
    // Lets the slide finish; the arrows come back only then, and the next tap needs the right one.
    loop.step(90);
    EXPECT_NEAR(cameraX(), 20.5f, 1e-4f);
    EXPECT_TRUE(shown(std::string(kHud) + "/right"));
    EXPECT_TRUE(shown(std::string(kHud) + "/left"));
    play("tap " + right + "\nwait 1.4s\n");
    EXPECT_NEAR(cameraX(), 41.0f, 1e-4f);
    EXPECT_EQ(StageSelectMapUI::CurSelectMorvneIndex, 2);
    EXPECT_FALSE(shown(std::string(kHud) + "/right"));
    EXPECT_TRUE(shown(std::string(kHud) + "/left"));
    play("tap " + left + "\nwait 1.4s\n");
    EXPECT_NEAR(cameraX(), 20.5f, 1e-4f);
    EXPECT_EQ(StageSelectMapUI::CurSelectMorvneIndex, 1);
    // The realm in view decides what a touch opens: the second realm's first territory is locked.
    play("tap WorldMap Root/OM_WM_ALL/WM_002/Collider/1\nwait 2\n");
    EXPECT_EQ(dialog(), kCovered);
}

// Checks that the clouds mirror each other around the camera's centre, with the left one at a
// negative x and level in z. The exact distance is not pinned.
TEST_F(WorldMap, TheCloudsSitAtTheScreensEdges) {
    progress({{Territory{}}});
    openMap();
    loop.step(10);
    const float left = map("Main Camera/Cloud/Cloud_L")->transform()->localPosition().x;
    EXPECT_LT(left, 0.0f);
    EXPECT_FLOAT_EQ(map("Main Camera/Cloud/Cloud_R")->transform()->localPosition().x, -left);
    EXPECT_FLOAT_EQ(map("Main Camera/Cloud/Cloud_L")->transform()->localPosition().z, 0.0f);
}

TEST_F(WorldMap, TheShopButtonOpensTheShopAndTheTownButtonGoesHome) {
    progress({{Territory{}}});
    openMap();
    play("tap GameScene/UI Root/StageSelectMapUI/resorceCharge\nwait 2\n");
    EXPECT_TRUE(shown("UI Root/PopUpUI/Charge"));
    // Closes the shop popup before going on to the town button.
    shell::PublicPopup::My()->close();
    // The way home passes the tip screen's loader.
    static std::vector<std::string> throughTips;
    // The list is static so that the lambda, which captures nothing, can reach it; it is cleared
    // because a static keeps its contents if the test runs again in the same process.
    throughTips.clear();
    // Replaces the loader with a recorder, so the first town touch notes the scene name without
    // loading it. The real loader has to be put back before the tap below, which does change the
    // scene.
    shell::HandOver::installTipLoading([](const std::string& scene) { throughTips.push_back(scene); });
    under(kHud)->getComponent<StageSelectMapUI>()->iconTouch(under(std::string(kHud) + "/Button_Town"));
    shell::HandOver::installTipLoading(cutscenes::RN_Mgr::LoadLevel);
    EXPECT_EQ(throughTips, std::vector<std::string>{"11010002"});
    play("tap GameScene/UI Root/StageSelectMapUI/Button_Town\n");
    // Waits for the scene itself, up to 1200 frames, rather than for a fixed time.
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 1200));
    // Any other button is only logged.
    under(kHud)->getComponent<StageSelectMapUI>()->iconTouch(under(std::string(kHud) + "/left"));
    loop.step(5);
    EXPECT_EQ(scene(), "11010002");
}

// The handler compares the touched object with its own button: an object from the map leaves the
// panel open, while a tap on "BackButton" hides it and loads home.
TEST_F(WorldMap, TheBackButtonPanelGoesHomeOnlyFromItsButton) {
    progress({{Territory{}}});
    openMap();
    engine::GameObject* panel = under("UI Root/VelUI/SlavelyUI");
    panel->setActive(true);
    auto* back = panel->getComponent<worldmap::SlavelyUI>();
    back->BackButtonTouch(map("OM_WM_ALL"));
    EXPECT_TRUE(panel->activeSelf());
    play("tap GameScene/UI Root/VelUI/SlavelyUI/BackButton\nwait 2\n");
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 1200));
}

// The developers' test map: the model copies on "CharPos" and the stage-data check.
struct TestMap : WorldMap {
    // Returns a reference to the shared sheet, so writing through it changes what the code under
    // test reads. A sheet is a set of named columns, and equal positions in them form one row.
    shell::Sheet& sheet(const char* name) { return shell::AutoXmlParser::Instance->xmlData[name]; }
    // The texts of the floating labels shown under "UI Root".
    std::vector<std::string> floating() {
        std::vector<std::string> out;
        engine::Transform* ui = under("UI Root")->transform();
        for (int i = 0; i < ui->childCount(); ++i) {
            auto* label = ui->child(i)->gameObject()->getComponent<shell::PublicUILabel>();
            if (label && ui->child(i)->gameObject()->activeSelf()) out.push_back(label->Label()->text());
        }
        return out;
    }
    void SetUp() override {
        WorldMap::SetUp();
        if (HasFatalFailure()) return;
        // Stage 111001's unnumbered round list and the boss rounds, which the demo does not carry.
        auto& stages = sheet("morvanestagesetup");
        const size_t rows = stages["istageindex"].size();
        // The new column is as long as "istageindex", so each stage row has an entry. Row 0
        // belongs to stage 111001 and gets two rounds parted by "/".
        stages["icamproundsetup"] = std::vector<std::string>(rows, "1110011");
        stages["icamproundsetup"][0] = "1110011/1110021";
        // Two boss rounds, paired by position: the scene named for 51100191 is found, the one for
        // 51100192 is not. That lets the stage check be tried with a listed round whose scene is
        // missing.
        sheet("morvanebossround") = {{"iroundindex", {"51100191", "51100192"}},
                                     {"imapimageindex", {"BossRound51100191", "NoSuchScene"}}};
    }
};

// Registers two small models and shows a test map with two places. Each place must get one copy in
// order, at its own origin, at scale 2 and without the NavMeshAgent that the template carries.
TEST_F(TestMap, ShowingItStandsAModelCopyOnEachPlace) {
    auto& dic = models::bremto::QDManager::my->prefabDic;
    for (const char* name : {"05011001", "05011002"}) {
        auto json = engine::parseJson(std::string(R"({"name": ")") + name +
                                      R"(", "components": [{"type": "NavMeshAgent"}], "children": [{"name": "Body"}]})");
        ASSERT_TRUE(json);
        dic.prefabCache.push_back({name, std::make_shared<engine::Template>(
                                             engine::Template{name, std::make_shared<engine::Json>(*json)})});
    }
    under(kHud)->setActive(false);
    engine::GameObject* testMap = loop.create("TestMap");
    engine::GameObject* places = loop.create("CharPos", testMap->transform());
    for (float x : {-2.0f, 3.0f}) loop.create("Place", places->transform())->transform()->setLocalPosition({x, 0, 0});
    // Hidden while the component is added, so its work on being shown runs at the later
    // setActive(true), with both places already there.
    testMap->setActive(false);
    testMap->addComponent<StageSelectMap>();
    testMap->setActive(true);
    EXPECT_TRUE(shown(kHud));
    for (int k = 0; k < 2; ++k) {
        engine::Transform* place = places->transform()->child(k);
        ASSERT_EQ(place->childCount(), 1) << k;
        engine::GameObject* copy = place->child(0)->gameObject();
        // Finding the id at position 0 is a prefix test, which allows the copy's name to have
        // something added after it.
        EXPECT_EQ(copy->name().rfind(k == 0 ? "05011001" : "05011002", 0), 0u) << copy->name();
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_EQ(copy->getComponent("NavMeshAgent"), nullptr);
        EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 2.0f);
        EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, 0.0f);
    }
    testMap->getComponent<StageSelectMap>()->close();
    EXPECT_FALSE(testMap->activeSelf());
}

TEST_F(TestMap, TheStageCheckNamesMissingRoundsBeforeMissingScenes) {
    // The story rounds come first and the boss round last; "-1" stands in the last place because
    // the stage has no boss round listed.
    EXPECT_EQ(StageSelectMap::roundsOf("111001"), (std::vector<std::string>{"1110011", "1110021", "-1"}));
    struct Case {
        std::vector<std::string> rounds;
        const char* text;
    };
    // The last entry is checked as a boss round and those before it as story rounds. Missing data
    // wins over a missing scene: 9999999 with 51100192 has both problems and gives kNoDataText. An
    // empty text means the list passed.
    const Case cases[] = {
        {{"1110011", "1110021", "51100191"}, ""},
        {{"1110011", "51100192"}, StageSelectMap::kNoSceneText},
        {{"9999999", "51100192"}, StageSelectMap::kNoDataText},
        {{"1110011", "-1"}, StageSelectMap::kNoDataText},
        {{"51100191", "51100191"}, StageSelectMap::kNoDataText},  // a boss round is not a story round
    };
    for (const auto& c : cases) EXPECT_EQ(StageSelectMap::checkRounds(c.rounds), c.text) << ::testing::PrintToString(c.rounds);
}

// The touched object's name is the stage id. The touch stores the stage's round list and then
// floats the text of the check, if there is one.
TEST_F(TestMap, ATouchSetsTheRoundListAndFloatsTheProblem) {
    engine::GameObject* testMap = loop.create("TestMap");
    auto* check = testMap->addComponent<StageSelectMap>();
    check->touchStage(loop.create("111001", testMap->transform()));
    EXPECT_EQ(check->roundList, (std::vector<std::string>{"1110011", "1110021", "-1"}));
    EXPECT_EQ(floating(), std::vector<std::string>{StageSelectMap::kNoDataText});
    // 300 frames later the label must be gone, which also leaves the list empty for the second
    // touch.
    loop.step(60 * 5);
    EXPECT_TRUE(floating().empty());
    // With its boss round listed the stage passes: nothing floats.
    sheet("morvanestagesetup")["isiegewarfare"][0] = "51100191";
    check->touchStage(loop.create("111001", testMap->transform()));
    EXPECT_EQ(check->roundList.back(), "51100191");
    EXPECT_TRUE(floating().empty());
    // The check starts no launch.
    EXPECT_TRUE(StageSelect::hudRoundList().empty());
}

}  // namespace
