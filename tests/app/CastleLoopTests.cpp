// The castle scene on the demo content in the game loop: the screen drawn from the player state
// and the building sheets, the upgrade frame counted on the clock, its buttons and ways out, the
// granted level-ups, repair and territory steps, the upgrade checks, the level table and the
// content it lacks.
#include "support/DemoRoad.h"

#include "engine/Json.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/LevelLoader.h"
#include "shell/Mine.h"
#include "shell/ResourcesName.h"
#include "shell/VelLib.h"
#include "territory/Castle.h"
#include "territory/CastleUpdatePopup.h"
#include "tutorials/TutorialManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using shell::ResourcesName;
using territory::Castle;

namespace {

// Runs the castle screen in the stepped game loop. Each case puts values into the player record or
// the table store, loads the scene, calls the Castle component or sends "OnClick" to an object,
// then reads labels, sprites and the record back. Values set before `open()` are there for the
// scene's first drawing; later ones need `UpdateCastle()` or another redrawing call before the
// labels show them. The fixture's helpers look objects up by path on every call, so they keep no
// pointer across a scene change. Times are in milliseconds, and texts are compared exactly, spaces
// included.
constexpr int64_t kMinute = 60000;

// The starting numbers recur in the expectations: 100 build points less a cost of 20 leave 80,
// gate health 50 of 200 fills a quarter of the bar, and 5000 gold less a repair of 300 leaves
// 4700. Changing one here means changing those results too.
struct CastleLoop : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the code below would go on and use a player record that may not be there.
        if (HasFatalFailure()) return;
        shell::UserInfo& u = user();
        u.myTerritoryIndex = "99010002";
        u.fieldLevel = u.castleGateLevel = u.rampartLevel = u.mineLevel = 1;
        u.castleGateHp = 50;
        u.fameRatings = 120;
        u.plunderCount = 1;
        u.resourcesSet(ResourcesName::buildPoint, 100);
        u.resourcesSet(ResourcesName::gold, 5000);
        tutorials::TutorialManager::My()->curTutorialName = tutorials::TutorialManager::kEnd;
    }
    shell::UserInfo& user() { return *shell::UserData::userInfo; }
    // Returns void because gtest's ASSERT macros can only be used in functions that do. It can be
    // called again within one test after the game has moved to another scene.
    void open() {
        shell::LevelLoader::My()->LoadLevel("Castle");
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == "Castle"; }, 30));
        // Two more steps run after the name matches, so that the checks do not look at the scene
        // on the very step it changed.
        loop.step(2);
        ASSERT_NE(castle(), nullptr);
    }
    Castle* castle() {
        auto* go = engine::GameObject::find("Castle UI Root/Castle");
        return go ? go->getComponent<Castle>() : nullptr;
    }
    // Paths are relative to "Castle UI Root", so "Castle/Tap_A" means "Castle UI
    // Root/Castle/Tap_A". The search goes through the transform and also reaches hidden objects,
    // which the tests need when they switch one on by hand. Null when the root or the path is
    // missing.
    engine::GameObject* at(const std::string& path) {
        auto* root = engine::GameObject::find("Castle UI Root");
        auto* t = root ? root->transform()->find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // A missing object or label gives a marker holding the path, so the comparison fails with a
    // readable text instead of a null access.
    std::string text(const std::string& path) {
        auto* go = at(path);
        auto* label = go ? go->getComponent<engine::ui::Label>() : nullptr;
        return label ? label->text() : "(no label " + path + ")";
    }
    // Looks at the object's own flag and not at its parents: a button under a hidden frame can
    // still count as shown. A missing object counts as hidden, so a false result does not prove
    // that the path exists.
    bool shown(const std::string& path) {
        auto* go = at(path);
        return go && go->activeSelf();
    }
    // Has no null checks: the path must lead to an object with a Sprite.
    float fill(const std::string& path) { return at(path)->getComponent<engine::ui::Sprite>()->fillAmount(); }
    // An absent popup and a hidden one both give "", which the tests read as "no message". A shown
    // message stays until it is closed, so close it before checking the next one.
    std::string dialog() {
        auto* panel = under("UI Root/PopUpUI/TextPopup21000");
        if (!panel || !panel->activeSelf()) return "";
        return panel->transform()->find("Label")->gameObject()->getComponent<engine::ui::Label>()->text();
    }
    // The popup object must exist by now, though it may already be hidden, as it is after an
    // upgrade check that passed.
    void closeDialog() { under("UI Root/PopUpUI/TextPopup21000")->setActive(false); }
    // Sends the message straight to the object, with no pointer position involved, so whatever is
    // drawn over the button plays no part.
    void touch(const std::string& path) {
        auto* go = at(path);
        ASSERT_NE(go, nullptr) << path;
        go->sendMessage("OnClick");
    }
    // The row of the demo's table store whose "idataindex" is the key (the sheet's size when none).
    static size_t rowOf(shell::Sheet& s, const std::string& key) {
        auto& keys = s["idataindex"];
        return static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    }
    // A cell of the table store, replaced for one test.
    static void setCell(const std::string& sheet, const std::string& key, const std::string& column, const std::string& value) {
        // A reference into the live store, so the next `UpdateCastle()` reads the replaced cell
        // without a reload.
        shell::Sheet& s = shell::AutoXmlParser::Instance->xmlData[sheet];
        const size_t row = rowOf(s, key);
        // For an unknown key `rowOf` returns the column's size, one past the last cell; this stops
        // before the write below would use it as an index.
        ASSERT_LT(row, s["idataindex"].size()) << sheet << " " << key;
        s[column][row] = value;
    }
    // Takes the row out of every column of the sheet.
    static void dropRow(const std::string& sheet, const std::string& key) {
        shell::Sheet& s = shell::AutoXmlParser::Instance->xmlData[sheet];
        const size_t row = rowOf(s, key);
        ASSERT_LT(row, s["idataindex"].size()) << sheet << " " << key;
        // The columns are parallel lists joined by the row number, so all must lose the same
        // position or later rows would mix cells. The row is found before the loop because the key
        // column itself is shortened too.
        for (auto& [column, cells] : s) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(row));
    }
};

}  // namespace

// The number shown is the last digits of the territory less 2, but at least 1: 99010005 gives 3
// and 99010012 gives 10, while 99010001 and 99010002 both give 1.
TEST_F(CastleLoop, TheTitleAndCastlePictureFollowTheTerritoryNumber) {
    struct Case {
        const char* territory;
        int shown;
        const char* material;
    };
    // The material name puts a fixed "0" before the number instead of padding to two digits, so
    // level 10 is "Castle_Level_010".
    const Case cases[] = {{"99010001", 1, "Castle_Level_01"}, {"99010002", 1, "Castle_Level_01"},
                          {"99010005", 3, "Castle_Level_03"}, {"99010012", 10, "Castle_Level_010"}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.territory);
        user().myTerritoryIndex = c.territory;
        castle()->UpdateCastle();
        EXPECT_EQ(castle()->nTerritoryIndex, c.shown);
        EXPECT_EQ(text("Title/Label"), "LV" + std::to_string(c.shown) + " 영지");
        auto* picture = at("Castle_Level")->getComponent<engine::Renderer>();
        ASSERT_TRUE(picture->sharedMaterial());
        EXPECT_EQ(picture->sharedMaterial()->name(), c.material);
    }
}

// Each tab: the next level's cost, the level against the territory's cap and its effect now and
// at the next level (the rampart's rates as whole percents, the mine's lines against those
// allowed); its button shows only below the cap.
TEST_F(CastleLoop, TheTabsShowTheirLevelsCostsAndEffects) {
    user().fieldLevel = 2;
    // Two mines against the one allowed at mine level 1, so the last tab must read "2/1" and then
    // "2/2": the count held is shown as it is, even above the allowance.
    user().mineList = {std::make_shared<shell::Mine>(), std::make_shared<shell::Mine>()};
    open();
    struct Tab {
        const char* tab;
        const char* cost;
        const char* level;
        const char* now;
        const char* next;
    };
    // The cost belongs to the next level: field level 2 shows the 30 of level 3, and the tabs
    // still at level 1 show the 20 of level 2. The uneven spacing in the texts is part of what is
    // compared.
    const Tab tabs[] = {{"Tap_A", "30", "Lv2/10", "병기코스트 8", "▶병기코스트 10"},
                        {"Tap_B", "20", "Lv1/10", "내구도 200", "▶내구도400"},
                        {"Tap_C", "20", "Lv1/10", "공격0%,방어0%", "▶공격5%,방어3%"},
                        {"Tap_D", "20", "Lv1/10", "광산 2/1", "▶광산 2/2"}};
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.tab);
        const std::string p = std::string(t.tab) + "/";
        EXPECT_EQ(text("Castle/" + p + "CostLabel"), t.cost);
        EXPECT_EQ(text("Castle/" + p + "LVLabel"), t.level);
        EXPECT_EQ(text("Castle/" + p + "NextLabel"), t.now);
        EXPECT_EQ(text("Castle/" + p + "RequireLabel"), t.next);
        EXPECT_TRUE(shown("Castle/" + p + t.tab + "_Button_ON"));
    }
    EXPECT_EQ(castle()->nTapAMaxLevel, 10);
    EXPECT_EQ(castle()->nTapDMaxLevel, 10);
}

TEST_F(CastleLoop, TheRampartRatesShowAsWholePercentsInSinglePrecision) {
    struct Case {
        const char* rate;
        const char* shown;
    };
    // The expected values match taking (rate - 1) * 100 in float, cutting it to a whole number and
    // adding one, with exactly 1.0 shown as 0. 1.05f lies just under 1.05, giving 4.99999 and so
    // 5; 1.1f lies just over, giving 10.000002 and so 11; 1.25 is exact, giving 25 and so 26; 0.5
    // gives -50 and so -49. A trailing "%" is ignored. Computing in double could change the first
    // of these.
    const Case cases[] = {{"1.05", "5"}, {"1.1", "11"}, {"1.0", "0"}, {"1.1%", "11"}, {"1.25", "26"}, {"0.5", "-49"}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // Row 99012501 is the rampart's level 1, the level the player has, so the change appears
        // in the "now" line. Only the attack rate is replaced, which is why the defence part stays
        // at 0%.
        setCell("rampartbuild", "99012501", "pattbuff", c.rate);
        castle()->UpdateCastle();
        EXPECT_EQ(text("Castle/Tap_C/NextLabel"), std::string("공격") + c.shown + "%,방어0%");
    }
}

TEST_F(CastleLoop, ATabAtItsCapHidesItsButton) {
    struct Case {
        int level;
        bool button;
    };
    // One below the cap of 10, at it and above it: the level 11 case catches a test for equality
    // where "below the cap" is needed.
    const Case cases[] = {{9, true}, {10, false}, {11, false}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        user().fieldLevel = user().castleGateLevel = user().rampartLevel = user().mineLevel = c.level;
        castle()->UpdateCastle();
        for (const char* tab : {"Tap_A", "Tap_B", "Tap_C", "Tap_D"})
            EXPECT_EQ(shown(std::string("Castle/") + tab + "/" + tab + "_Button_ON"), c.button) << tab;
        // The level is not cut down to the cap in the label: level 11 reads "Lv11/10".
        EXPECT_EQ(text("Castle/Tap_B/LVLabel"), "Lv" + std::to_string(c.level) + "/10");
    }
}

TEST_F(CastleLoop, TheNextLevelsNeedsTheCountersAndTheGateAreShown) {
    open();
    EXPECT_EQ(text("Castle/BuildPoint/PointLabel"), "x100");
    // The player is on row 3's doorstep at 99010002, so this 300 and the 2 plunders below are the
    // needs of 99010003, while the fame of 120 and the single plunder further down are what the
    // player has.
    EXPECT_EQ(text("Castle/Info/ResourceTab/Honor/Label"), "300");
    EXPECT_EQ(text("Castle/Info/ResourceTab/Plunder/Label"), "2회");
    EXPECT_EQ(text("Castle/Fame/PointLabel"), "120");
    EXPECT_EQ(text("Castle/MyPlunderCount/PointLabel"), "1");
    EXPECT_EQ(text("Castle/ResourceTap/ResourceTap/Gold/GLabel"), "5000");
    EXPECT_EQ(text("Castle/Bar_Back/HPLabel"), "HP:50/200");
    EXPECT_FLOAT_EQ(fill("Castle/Bar_Back/HP_Bar"), 0.25f);
    // The limit is kept in milliseconds: 30 minutes are 1 800 000.
    EXPECT_EQ(castle()->nMaxTerritoryUpgradeTime, 30 * kMinute);
    EXPECT_FALSE(shown("WaitFilter"));
}

// The upgrade frame by the time since the stored start (the next row's upgrade takes 30 minutes).
TEST_F(CastleLoop, TheUpgradeFrameCountsTheTimeSinceItsStart) {
    struct Case {
        const char* what;
        int64_t sinceStart;
        const char* state;
        const char* time;
        float bar;
        bool complete, quickBuild, gate;
    };
    // With 29 min 30 s of 30 min gone the bar is 59/60, and the 30 s left are cut to "0분" while
    // the state is still running. Exactly 30 min already counts as finished. A start five minutes
    // ahead of the clock is treated as no time gone, so it shows the full 30 minutes and an empty
    // bar, not 35 minutes.
    const Case cases[] = {
        {"just started", 0, "업그레이드 중...", "30분", 0, false, true, true},
        {"29 min 30 s ago", 29 * kMinute + 30000, "업그레이드 중...", "0분", 59.0f / 60, false, true, true},
        {"30 min ago", 30 * kMinute, "업그레이드 완료", "0분", 1, true, false, false},
        {"an hour ago", 60 * kMinute, "업그레이드 완료", "0분", 1, true, false, false},
        {"the clock behind the start", -5 * kMinute, "업그레이드 중...", "30분", 0, false, true, true},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        castle()->SetUpgradeState(shell::VelLib::getNowTime() - c.sinceStart);
        EXPECT_TRUE(shown("Castle/Castle_InfoFrame"));
        EXPECT_FALSE(shown("Castle/Info"));
        EXPECT_EQ(text("Castle/Castle_InfoFrame/TextLabel"), c.state);
        EXPECT_EQ(text("Castle/Castle_InfoFrame/TimeLabel"), c.time);
        EXPECT_NEAR(fill("Castle/Castle_InfoFrame/Up_Bar"), c.bar, 1e-4);
        EXPECT_EQ(shown("Castle/Castle_InfoFrame/Button_Complite"), c.complete);
        EXPECT_EQ(shown("Castle/Castle_InfoFrame/QuickBuildDia"), c.quickBuild);
        if (c.quickBuild) {
            // The number stays at 30 in every running case, with half a minute left as with
            // thirty, so it does not follow the remaining time.
            EXPECT_EQ(text("Castle/Castle_InfoFrame/QuickBuildDia/DLabel"), "30");
        }
        EXPECT_EQ(shown("Castle/Bar_Back"), c.gate);
    }
    // No upgrade: the frame hides and the requirements stay as they are.
    at("Castle/Info")->setActive(true);
    castle()->SetUpgradeState(0);
    EXPECT_FALSE(shown("Castle/Castle_InfoFrame"));
    EXPECT_TRUE(shown("Castle/Info"));
    // The requirements panel is tried both on and off, so a call that forced either state would be
    // caught. The -1 shows that a negative start counts as no upgrade, like 0.
    at("Castle/Info")->setActive(false);
    castle()->SetUpgradeState(-1);
    EXPECT_FALSE(shown("Castle/Info"));
}

// The stored upgrade is followed once a second from the scene start: a running one reaches its
// end on the clock without anything else being called.
TEST_F(CastleLoop, ARunningUpgradeIsFollowedFrameByFrameToItsEnd) {
    // Set 30 minutes less 3 seconds back, so three seconds of the upgrade remain when the scene
    // opens.
    const int64_t start = shell::VelLib::getNowTime() - 30 * kMinute + 3000;
    user().territoryUpgradeTime = start;
    open();
    EXPECT_TRUE(shown("Castle/Castle_InfoFrame"));
    EXPECT_EQ(text("Castle/Castle_InfoFrame/TextLabel"), "업그레이드 중...");
    EXPECT_FALSE(shown("Castle/Castle_InfoFrame/Button_Complite"));
    loop.step(60);  // a second later: still running
    EXPECT_EQ(text("Castle/Castle_InfoFrame/TextLabel"), "업그레이드 중...");
    // The limit leaves ample room beyond the remaining time, since the screen is refreshed only
    // once a second and may show the end a little after it is reached.
    ASSERT_TRUE(loop.stepUntil([&] { return text("Castle/Castle_InfoFrame/TextLabel") == "업그레이드 완료"; }, 60 * 5));
    EXPECT_TRUE(shown("Castle/Castle_InfoFrame/Button_Complite"));
    EXPECT_FLOAT_EQ(fill("Castle/Castle_InfoFrame/Up_Bar"), 1.0f);
    EXPECT_FALSE(shown("Castle/Bar_Back"));
    EXPECT_EQ(user().territoryUpgradeTime, start);  // finished, and kept until the level is reached
}

TEST_F(CastleLoop, TheButtonsLeadToTheDefenceMapHomeAndTheLevelTable) {
    open();
    touch("Title/UpgradeInfo");
    EXPECT_TRUE(shown("CastleUpdatePopup"));
    // The table has two ways out, its background filter and its back button, so it is opened twice
    // to try each.
    touch("CastleUpdatePopup/Fillter");
    EXPECT_FALSE(shown("CastleUpdatePopup"));
    touch("Title/UpgradeInfo");
    touch("CastleUpdatePopup/Button_Back");
    EXPECT_FALSE(shown("CastleUpdatePopup"));
    // The server keeps no building levels: the level-ups, the quick build and the completion say so.
    at("Castle/Castle_InfoFrame")->setActive(true);
    at("Castle/Castle_InfoFrame/Button_Complite")->setActive(true);
    for (const char* button : {"Castle/Tap_A/Tap_A_Button_ON", "Castle/Tap_D/Tap_D_Button_ON", "Castle/Castle_InfoFrame/QuickBuildDia",
                               "Castle/Castle_InfoFrame/Button_Complite"}) {
        SCOPED_TRACE(button);
        touch(button);
        EXPECT_EQ(dialog(), "준비중입니다.");
        // Closed after each button, so that the next message read is that button's own and not one
        // left over.
        closeDialog();
    }
    EXPECT_EQ(user().fieldLevel, 1);
    touch("Castle/Button_DEF");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "Posmap"; }, 30));
    loop.step(2);
    // Looked up by its full path because `at()` searches only under the castle's root.
    engine::GameObject::find("Posmap/PosmapUI/BackButton")->sendMessage("OnClick");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 30));
    // Leaving the defence map leads to scene 11010002 and not back to the castle, so the castle is
    // opened again to try its own back button.
    open();
    touch("Castle/Button_Back");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 30));
}

// A granted level-up of each tab: its effects restarted, the level up by one, the new level's build
// points taken and the tab redrawn; with fewer points than the cost nothing changes.
TEST_F(CastleLoop, ALevelUpTakesItsBuildPointsOnlyWhenTheyAreThere) {
    // Pointers to members let one body serve all four tabs: `step` is the Castle method to call
    // and `level` the field of the player record it must raise.
    struct Case {
        const char* tab;
        void (Castle::*step)();
        int shell::UserInfo::*level;
    };
    const Case cases[] = {{"Tap_A", &Castle::FieldLevelUp, &shell::UserInfo::fieldLevel},
                          {"Tap_B", &Castle::GateLevelUp, &shell::UserInfo::castleGateLevel},
                          {"Tap_C", &Castle::RampartLevelUp, &shell::UserInfo::rampartLevel},
                          {"Tap_D", &Castle::MineLevelUp, &shell::UserInfo::mineLevel}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        const std::string tab = std::string("Castle/") + c.tab + "/";
        // 15 points against a cost of 20: refused.
        user().resourcesSet(ResourcesName::buildPoint, 15);
        // Raised by hand so that finding it hidden further down proves that the step took it down.
        // It is not raised again between the refused call and the granted one.
        at("WaitFilter")->setActive(true);
        (castle()->*c.step)();
        EXPECT_EQ(dialog(), "빌드코스트가 부족합니다.");
        EXPECT_EQ(user().*c.level, 1);
        EXPECT_EQ(user().resourcesGet(ResourcesName::buildPoint), 15);
        // A refusal must not start the level-up effect either; the object is still hidden at this
        // point, so its later showing comes from the granted call.
        EXPECT_FALSE(shown(tab + c.tab + "_Levelup"));
        closeDialog();
        // 100 points: level 2 for 20.
        user().resourcesSet(ResourcesName::buildPoint, 100);
        (castle()->*c.step)();
        EXPECT_EQ(dialog(), "");
        EXPECT_EQ(user().*c.level, 2);
        EXPECT_EQ(user().resourcesGet(ResourcesName::buildPoint), 80);
        EXPECT_EQ(text(tab + "LVLabel"), "Lv2/10");
        // The label has already moved on to the cost of level 3, while the 20 just paid was the
        // cost of level 2.
        EXPECT_EQ(text(tab + "CostLabel"), "30");
        EXPECT_EQ(text("Castle/BuildPoint/PointLabel"), "x80");
        EXPECT_FALSE(shown("WaitFilter"));
        ASSERT_TRUE(shown(tab + c.tab + "_Levelup"));
        EXPECT_TRUE(at(tab + c.tab + "_Levelup")->getComponent<engine::Animation>()->isPlaying());
        EXPECT_TRUE(shown(tab + c.tab + "_Button_ON/Effect01"));
    }
    // Raising the gate lifts its maximum from 200 to 400 but does not repair it: the 50 stays.
    EXPECT_EQ(text("Castle/Bar_Back/HPLabel"), "HP:50/400");  // the gate's new maximum
}

TEST_F(CastleLoop, AGateRepairTakesItsGoldAndRestoresTheGate) {
    open();
    at("WaitFilter")->setActive(true);
    // The price comes from the reply and is not worked out by the screen: 5000 - 300 = 4700.
    // Health goes to the maximum of the gate's level, here 200.
    castle()->GateRePair(engine::Json{{"consumeGold", 300}});
    EXPECT_EQ(user().resourcesGet(ResourcesName::gold), 4700);
    EXPECT_EQ(text("Castle/ResourceTap/ResourceTap/Gold/GLabel"), "4700");
    EXPECT_EQ(dialog(), "성문이 수리되었습니다.");
    EXPECT_FALSE(shown("WaitFilter"));
    EXPECT_EQ(user().castleGateHp, 200);
    EXPECT_EQ(text("Castle/Bar_Back/HPLabel"), "HP:200/200");
    EXPECT_FLOAT_EQ(fill("Castle/Bar_Back/HP_Bar"), 1.0f);
    // Closed so that the empty message expected after the second reply shows that it said nothing.
    closeDialog();
    // A reply without the gold changes nothing.
    user().castleGateHp = 20;
    // Emptied so that the "consumeGold" found below can only come from the reply that lacks that
    // key.
    engine::log::clearCaptured();
    castle()->GateRePair(engine::Json{{"gold", 300}});
    EXPECT_EQ(user().resourcesGet(ResourcesName::gold), 4700);
    EXPECT_EQ(user().castleGateHp, 20);
    EXPECT_EQ(dialog(), "");
    EXPECT_TRUE(engine::log::capturedContains("consumeGold"));
}

TEST_F(CastleLoop, ATerritoryUpgradeStartsAtTheRepliedTimeAndEndsAtTheRepliedLevel) {
    open();
    at("WaitFilter")->setActive(true);
    // A reply with no start time begins no upgrade, yet the wait filter must still come down, or
    // the screen would stay covered.
    castle()->TerritoryLevelUp(engine::Json::object());
    EXPECT_EQ(user().territoryUpgradeTime, 0);
    EXPECT_FALSE(shown("WaitFilter"));
    const int64_t start = shell::VelLib::getNowTime() - 10 * kMinute;
    // The start is the replied one and not the moment of the reply: ten of the thirty minutes are
    // already gone, so 20 are left.
    castle()->TerritoryLevelUp(engine::Json{{"upgradeTime", start}});
    EXPECT_EQ(user().territoryUpgradeTime, start);
    EXPECT_TRUE(shown("Castle/Castle_InfoFrame"));
    EXPECT_EQ(text("Castle/Castle_InfoFrame/TimeLabel"), "20분");

    // The reply's level is the number of the territory row, so 3 leads to 99010003, although the
    // title shows that row as level 1.
    castle()->TerritoryLevelUpTemp(engine::Json{{"level", 3}});
    EXPECT_TRUE(at("Castle Upgrade")->getComponent<engine::Animation>()->isPlaying("Castle Upgrade"));
    // The new level is applied in the course of the animation and not at the call: at 2.6 s the
    // record is still the old one, and by 2.8 s it has changed. Moving that moment means moving
    // both of these steps.
    loop.stepSeconds(2.6);
    EXPECT_EQ(user().myTerritoryIndex, "99010002");
    EXPECT_EQ(user().territoryUpgradeTime, start);
    loop.stepSeconds(0.2);
    EXPECT_EQ(user().myTerritoryIndex, "99010003");
    EXPECT_EQ(user().territoryUpgradeTime, 0);
    // Three build points come with the new level: 100 + 3.
    EXPECT_EQ(user().resourcesGet(ResourcesName::buildPoint), 103);
    EXPECT_EQ(text("Castle/BuildPoint/PointLabel"), "x103");
    EXPECT_TRUE(shown("Castle/Info"));
    EXPECT_EQ(text("Castle/Info/ResourceTab/Honor/Label"), "400");  // the next level's now
    // The requirements return together with the new level, but the upgrade frame goes later: it is
    // checked as hidden 3.9 s after the call.
    loop.stepSeconds(1.1);
    EXPECT_FALSE(shown("Castle/Castle_InfoFrame"));
}

// The checks in their order, each the first to fail (territory 3: the next level needs fame 400,
// 3 plunders, 200 honour points and 4000 gold).
TEST_F(CastleLoop, TheUpgradeChecksStopAtTheFirstUnmetNeed) {
    struct Case {
        const char* territory;
        int fame, plunders, honour, gold;
        const char* message;
    };
    // Each refused row from 99010003 on is one short in a single need, with those before it met
    // exactly: 399 against 400 fame, then 2 against 3 plunders, and so on. The last row holds
    // every need exactly, so equal is enough. The first two rows show that territory is checked
    // before wealth.
    const Case cases[] = {
        {"99010002", 9999, 99, 9999, 99999, Castle::kTooEarly},
        {"99010001", 9999, 99, 9999, 99999, Castle::kTooEarly},
        {"99010003", 399, 99, 9999, 99999, Castle::kPoorFame},
        {"99010003", 400, 2, 9999, 99999, Castle::kPoorPlunder},
        {"99010003", 400, 3, 199, 99999, Castle::kPoorHonour},
        {"99010003", 400, 3, 200, 3999, Castle::kPoorGold},
        {"99010003", 400, 3, 200, 4000, ""},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.territory) + " " + c.message);
        user().myTerritoryIndex = c.territory;
        user().fameRatings = c.fame;
        user().plunderCount = c.plunders;
        // `famePoind` holds the honour points that are spent, apart from `fameRatings`, which is
        // the fame compared with the 400.
        user().resourcesSet(ResourcesName::famePoind, c.honour);
        user().resourcesSet(ResourcesName::gold, c.gold);
        // Needed before the check, which takes the fame and plunder needs from the labels; without
        // it they would still be those of the previous territory.
        castle()->UpdateCastle();
        // A non-empty message means a refusal is expected, and `CheckUpgradeError()` returns true
        // for a refusal.
        EXPECT_EQ(castle()->CheckUpgradeError(), *c.message != 0);
        EXPECT_EQ(dialog(), c.message);
        closeDialog();
    }
    // The fame and plunder needs are read back from their labels.
    user().fameRatings = 0;
    user().plunderCount = 0;
    // Honour points and gold still hold the passing values of the last case, so only these two
    // labels decide. `UpdateCastle()` must not be called here, as it would write the real needs
    // over them. The plunder text keeps its suffix to show that the number is read from in front
    // of it.
    at("Castle/Info/ResourceTab/Honor/Label")->getComponent<engine::ui::Label>()->setText("0");
    at("Castle/Info/ResourceTab/Plunder/Label")->getComponent<engine::ui::Label>()->setText("0회");
    EXPECT_FALSE(castle()->CheckUpgradeError());
}

TEST_F(CastleLoop, TheLevelTableIsBuiltOnceAndThenOnlyRefreshed) {
    // Row 3 is the first with a card of its own, so the player stands on card 0.
    user().myTerritoryIndex = "99010003";
    open();
    touch("Title/UpgradeInfo");
    engine::Transform* list = at("CastleUpdatePopup/ScrollView")->transform();
    ASSERT_EQ(list->childCount(), 10);
    const engine::Vec3 first = list->child(0)->localPosition();
    for (int a = 0; a < 10; ++a) {
        SCOPED_TRACE(a);
        engine::Transform* card = list->child(a);
        if (a > 0) {
            EXPECT_EQ(card->gameObject()->name(), "Castle" + std::to_string(a + 1));
        }
        EXPECT_FLOAT_EQ(card->localPosition().x, first.x + 324.0f * a);
        EXPECT_EQ(card->localScale(), list->child(0)->localScale());
        engine::Transform* info = card->child(0);
        EXPECT_EQ(info->child(0)->gameObject()->getComponent<engine::ui::Label>()->text(), "영지 " + std::to_string(a + 1));
        auto* picture = card->child(1)->gameObject()->getComponent<engine::ui::Sprite>();
        // Here the number is padded to two digits, "Castle_09" and then "Castle_10", unlike the
        // material names of the main picture.
        EXPECT_EQ(picture->spriteName(), (a < 9 ? "Castle_0" : "Castle_") + std::to_string(a + 1));
        EXPECT_EQ(picture->atlasName(), "Castle_Level01");
        // Card 0 is the player's level; the others show what they need.
        EXPECT_EQ(info->child(2)->gameObject()->activeSelf(), a == 0);
        EXPECT_EQ(info->child(3)->gameObject()->activeSelf(), a > 0);
        if (a > 0) {
            // Cards start at row 3, so card 1 is row 4 and shows 4000 gold, 400 fame and 200
            // honour points, the same needs the upgrade checks apply at territory 3.
            const int row = a + 3;
            EXPECT_EQ(info->find("Require/Gold/GLabel")->gameObject()->getComponent<engine::ui::Label>()->text(),
                      std::to_string(1000 * row));
            EXPECT_EQ(info->find("Require/Honor/HLabel")->gameObject()->getComponent<engine::ui::Label>()->text(),
                      std::to_string(100 * row));
            EXPECT_EQ(info->find("Require/HPoint/HPLabel")->gameObject()->getComponent<engine::ui::Label>()->text(),
                      std::to_string(50 * row) + "이상");
        }
    }
    // Every card drags the list along (three show at a time).
    auto* scroll = list->gameObject()->getComponent<engine::ui::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    const float before = list->localPosition().x;
    auto* drag = list->child(9)->gameObject()->getComponent<engine::ui::DragScrollView>();
    ASSERT_NE(drag, nullptr);
    // Press, a drag to the left and release on the last card; the list itself must move, not the
    // card.
    drag->OnPress(true);
    drag->OnDrag({-0.5f, 0});
    drag->OnPress(false);
    EXPECT_LT(list->localPosition().x, before);
    scroll->resetPosition();
    // The doubled backslashes are meant: the label's text holds a backslash and an "n" as two
    // characters, not a line break.
    EXPECT_EQ(list->child(0)->child(0)->child(1)->gameObject()->getComponent<engine::ui::Label>()->text(),
              "체력 :200\\n병기 Lv15확장가능\\n성문 Lv15 업그레이드 가능\\n성벽 Lv15 업그레이드 가능\\n광산 15개 확장가능");
    // A second showing at the twelfth row: every card reached, still ten of them.
    touch("CastleUpdatePopup/Button_Back");
    // Card 9 stands for row 12, so at 99010012 even the last card counts as reached. A refresh
    // that added cards again would show as more than ten.
    user().myTerritoryIndex = "99010012";
    touch("Title/UpgradeInfo");
    ASSERT_EQ(list->childCount(), 10);
    for (int a = 0; a < 10; ++a) {
        EXPECT_TRUE(list->child(a)->child(0)->child(2)->gameObject()->activeSelf()) << a;
        EXPECT_FALSE(list->child(a)->child(0)->child(3)->gameObject()->activeSelf()) << a;
    }
}

// Rows the content lacks: logged with their sheet and key, the labels they fill keep their scene
// text, and the screen still leads home.
TEST_F(CastleLoop, MissingRowsAndMaterialsAreLoggedAndTheScreenStillLeadsHome) {
    // Both are rows for the next level, so the current level can still be drawn. They are dropped
    // before `open()` so that the scene's first drawing meets the gap.
    dropRow("fieldbuild", "99011002");
    dropRow("territory", "99010003");
    engine::log::clearCaptured();
    open();
    EXPECT_TRUE(engine::log::capturedContains("content error: sheet \"fieldbuild\" has no row \"99011002\""));
    EXPECT_TRUE(engine::log::capturedContains("content error: sheet \"territory\" has no row \"99010003\""));
    EXPECT_EQ(text("Castle/Tap_A/CostLabel"), "0");
    EXPECT_EQ(text("Castle/Tap_A/RequireLabel"), "");
    // The current level's row is still there, so this line is filled although the cost and the
    // next effect beside it are not. The gate tab's cost below shows that one missing row does not
    // stop the other tabs.
    EXPECT_EQ(text("Castle/Tap_A/NextLabel"), "병기코스트 6");
    EXPECT_EQ(text("Castle/Info/ResourceTab/Honor/Label"), "0");
    EXPECT_EQ(text("Castle/Tap_B/CostLabel"), "20");
    // A territory beyond the sheet: no cap, no picture.
    user().myTerritoryIndex = "99010050";
    engine::log::clearCaptured();
    castle()->UpdateCastle();
    EXPECT_TRUE(engine::log::capturedContains("content error: sheet \"territory\" has no row \"99010050\""));
    // The picture number follows the same rule as for real rows, 50 - 2 = 48, so the missing
    // material is reported under that name.
    EXPECT_TRUE(engine::log::capturedContains("material \"Castle_Level_048\""));
    user().myTerritoryIndex = "99010002";
    touch("Castle/Button_Back");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 30));
}
