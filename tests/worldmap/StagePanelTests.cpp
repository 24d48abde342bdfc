// The stage panel on the demo root scene: its header and tabs, the story list (selection, scroll,
// marks and locks), the tribute list, entry touches and side panels, and the reopening after a
// battle. The player state is built here, one realm of seven territories whose stage records
// follow "territoryinfo"; the server is the road's script.
#include "PanelRoad.h"

#include "battle_hud/DeveloperLaunch.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/Dominion.h"
#include "shell/MorVane.h"
#include "shell/PublicPopup.h"
#include "shell/Stage.h"
#include "shell/StageSelectMapUI.h"
#include "shell/TributeStage.h"
#include "tutorials/CharRoomTutorialControll.h"
#include "tutorials/TutorialManager.h"
#include "worldmap/StageSelect.h"

#include <cmath>
#include <string>
#include <vector>

using worldmap::StageSelect;

namespace {

constexpr const char* kList = "Stage_Scroll/Scroll View";
constexpr const char* kLockedStory = "이전 지역을 클리어해야 진행이 가능합니다.";
constexpr const char* kLockedTribute = "해당 스테이지를 클리어해야 해금됩니다";

// Fixture for the stage panel tests. SetUp puts a fresh player with one realm behind the shared
// statics and switches the map screen on. The helpers then read the panel's children by path, edit
// sheet cells in place and send touches by calling the panel's own handlers. Player, sheets and
// flags are shared objects, so a test has to change them before the open, tab or touch that is
// meant to pick the change up.
struct Panel : testsupport::PanelRoad {
    void SetUp() override {
        PanelRoad::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the lines below would go on to use a scene and panel that never came up.
        if (HasFatalFailure()) return;
        auto info = shell::UserInfo::Create();
        info->morvaneData.push_back(realm(0));
        shell::UserData::userInfo = info;
        shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
        // No realm has this index, so a later write by resultNextStageSelect can be told from the
        // starting state.
        shell::StageSelectMapUI::tempSelectMorvaneIndex = -1;
        under("UI Root/StageSelectMapUI")->setActive(true);
    }
    void TearDown() override {
        // Both flags outlast the fixture. Left on, this one would hold the story list at its start
        // in later tests, and the developer flag would unlock stages that they expect to be
        // locked.
        tutorials::CharRoomTutorialControll::isCharRoomTutorial = false;
        if (shell::UserData::my) shell::UserData::my->bIsCheatMode = false;
        PanelRoad::TearDown();
    }
    // Realm `r`'s seven territories with one record per stage of their "territoryinfo" rows, the
    // first stage of each open.
    static std::shared_ptr<shell::MorVane> realm(int r) {
        auto m = std::make_shared<shell::MorVane>();
        for (int t = 1; t <= 7; ++t) {
            auto d = std::make_shared<shell::Dominion>();
            d->progressStage = 1;
            // Sheet rows count from 0 and a realm takes seven of them, so realm 0 uses rows 0 to 6
            // and realm 1 rows 7 to 13. Territory 2 of realm 1 gives 2 + 7 - 1 = row 8.
            const int row = t + 7 * r - 1;
            const int min = std::stoi(cellOf("territoryinfo", "istagemin", row));
            const int max = std::stoi(cellOf("territoryinfo", "istagemax", row));
            // Both ends are included: 111006 to 111010 makes five records, and a maximum below the
            // minimum makes none. The numbers are copied at this moment, so a later edit of the
            // sheet does not change records already built.
            for (int i = min; i <= max; ++i) {
                auto s = std::make_shared<shell::Stage>();
                s->stageIndex = std::to_string(i);
                d->morvaneStageList.push_back(s);
            }
            m->dominionList.push_back(d);
        }
        return m;
    }
    static const std::string& cellOf(const char* sheet, const char* column, int row) {
        return shell::AutoXmlParser::Instance->getXmlAttributeIndexItem(sheet, column, row);
    }
    shell::Sheet& sheet(const char* name) { return shell::AutoXmlParser::Instance->xmlData[name]; }
    // The cell of the row whose `key` is `value`.
    std::string& cell(const char* name, const char* key, const std::string& value, const char* column) {
        const int row = shell::AutoXmlParser::Instance->sheetAttributeFind(name, key, value);
        EXPECT_GE(row, 0) << name << " " << value;
        // The result is a reference into the sheet, so assigning to it changes what the panel will
        // read. EXPECT_GE records a failure but does not stop the function; a negative row becomes
        // a huge index in the cast, and at() throws instead of handing back some other cell.
        return sheet(name)[column].at(static_cast<size_t>(row));
    }
    shell::Dominion& territory(int t, int realmIndex = 0) {
        // Territories are numbered from 1 and the list from 0, hence t - 1. A number or realm that
        // was not built makes at() throw.
        return *shell::UserData::userInfo->morvaneData.at(static_cast<size_t>(realmIndex))->dominionList.at(static_cast<size_t>(t - 1));
    }
    // Clears of the territory's stages in order (clear count, stars), progress one past them.
    void played(int t, const std::vector<std::pair<int, int>>& records) {
        // Writes just the stages it has records for. Later stages keep what they had, so a test
        // that goes from many records to fewer must reset the counts itself. Two records leave
        // progressStage at 3; five records in a territory of five stages leave it at 6, one past
        // the last stage.
        auto& d = territory(t);
        for (size_t i = 0; i < records.size(); ++i) {
            d.morvaneStageList.at(i)->stageClearCount = records[i].first;
            d.morvaneStageList.at(i)->stageClearStar = records[i].second;
        }
        d.progressStage = static_cast<int>(records.size()) + 1;
    }
    engine::Transform* self() { return panel->transform(); }
    // The result is null for a path that is not there. Some tests check for exactly that; a caller
    // that goes straight on with -> needs the path to exist.
    engine::Transform* at(const std::string& path) { return self()->find(path); }
    engine::Transform* list() { return at(kList); }
    // The entries in the list (the copies taken out wait, nameless, for the frame's end).
    std::vector<std::string> entries() {
        std::vector<std::string> out;
        for (int i = 0; i < list()->childCount(); ++i)
            if (!list()->child(i)->gameObject()->name().empty()) out.push_back(list()->child(i)->gameObject()->name());
        return out;
    }
    bool shown(const std::string& path) { return shownBelow(self(), path); }
    std::string sprite(const std::string& path) { return spriteBelow(self(), path); }
    std::string label(const std::string& path) { return labelBelow(self(), path); }
    std::string entry(const std::string& name, const std::string& child = "") {
        // Without a child this is the path of the entry itself, whose own sprite carries the
        // selection frame. With "Order" it ends in /Button_Story111001/Order.
        return std::string(kList) + "/" + name + (child.empty() ? "" : "/" + child);
    }
    void tab(const char* name) { panel->smTapSelect(at(std::string("SelectTap/") + name)->gameObject()); }
    void touch(const std::string& name) { panel->touchStage(at(entry(name))->gameObject()); }
    // How far the list stands above where its scroll view starts, in world units.
    float scrolled() {
        auto* view = list()->gameObject()->getComponent<engine::ui::ScrollView>();
        const float now = list()->position().y;
        const engine::Vec3 local = list()->localPosition();
        // The start is found by measuring. The view is sent to its start, the world height is read
        // there, and moveRelative then adds back the local offset the reset took away, so the list
        // ends where it stood. The move needs local units while the result is in world units,
        // which is why both positions are read.
        view->resetPosition();
        const float start = list()->position().y;
        view->moveRelative(local - list()->localPosition());
        return now - start;
    }
};

}  // namespace

// Opens one territory in each of two realms, coming from the tribute tab, and checks that open
// returns to the story tab. The numbered sprites follow the territory's place within its realm,
// but the name follows the sheet row: territory 2 of the second realm shows number 02 and the name
// of row 8, the ninth territory.
TEST_F(Panel, OpeningBuildsTheTerritorysHeaderAndListOnTheStoryTab) {
    // The second realm: rows 7..13 of "territoryinfo" name it; its second territory borrows the
    // first realm's stages 111006..111010, since the demo sets up no second-realm stage.
    auto& info = sheet("territoryinfo");
    // Row 8 is territory 2 of the second realm. The copy has to come before realm(1), which reads
    // these two cells to build the stage records; the other way round the records would carry the
    // old stage numbers.
    for (const char* column : {"istagemin", "istagemax"}) info[column].at(8) = info[column].at(1);
    shell::UserData::userInfo->morvaneData.push_back(realm(1));
    struct Case {
        int realm, territory;
        const char* number;
        std::string name;
        std::string firstEntry;
    };
    const Case cases[] = {{0, 3, "03", "영토 3", "Button_Story111011"}, {1, 2, "02", "영토 9", "Button_Story111006"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        shell::StageSelectMapUI::CurSelectMorvneIndex = c.realm;
        tab("Mission");  // the last visit ended on the tribute tab
        ASSERT_FALSE(panel->storyTabOn);
        panel->open(c.territory);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        EXPECT_EQ(panel->territory, c.territory);
        EXPECT_EQ(sprite("KDChange/TopSprite"), std::string("StageTap_") + c.number);
        EXPECT_EQ(label("KDChange/Label"), c.name);
        EXPECT_EQ(sprite("Story/Map"), std::string("Minimap_Stage_") + c.number);
        EXPECT_EQ(sprite("Stage_Scroll/Button_Story/Back"), std::string("Stage_Nomal_") + c.number);
        EXPECT_EQ(sprite("Stage_Scroll/Button_Mission/Back"), std::string("Stage_Nomal_") + c.number);
        EXPECT_TRUE(panel->storyTabOn);
        EXPECT_EQ(sprite("SelectTap/Story"), "Button_StoryOn");
        // The comparison is exact, capitals included: opening leaves the tribute tab on a name
        // ending in OFF, while the story tab's name ends in Off when the other tab is touched.
        EXPECT_EQ(sprite("SelectTap/Mission"), "Button_MissionOFF");
        EXPECT_TRUE(shown("Story"));
        EXPECT_FALSE(shown("ContinentInfo"));
        const auto names = entries();
        ASSERT_EQ(names.size(), 5u);
        EXPECT_EQ(names.front(), c.firstEntry);
        for (size_t n = 0; n < names.size(); ++n) {
            engine::Transform* e = at(entry(names[n]));
            // Entries hang 90 units apart from 130 downwards, so the five stand at 130, 40, -50,
            // -140 and -230.
            EXPECT_EQ(e->localPosition(), (engine::Vec3{0, 130 - 90.0f * static_cast<float>(n), -65})) << names[n];
            EXPECT_EQ(e->localScale(), (engine::Vec3{1, 1, 1}));
            EXPECT_TRUE(e->gameObject()->activeSelf());
        }
        // "Button_Story" is 12 characters long, so substr(12) leaves the stage number, 111011 in
        // the first case, which is the key of the setup row.
        EXPECT_EQ(label(entry(c.firstEntry, "StageName")),
                  cell("morvanestagesetup", "istageindex", c.firstEntry.substr(12), "sstagename"));
    }
}

// Checks that touching the active tab does no work and that touching the other one swaps the list,
// the tab sprites and the side panels both ways.
TEST_F(Panel, ATabAlreadyOnIgnoresItsTouchAndTheOtherSwitchesTheSidePanels) {
    panel->open(1);
    touch("Button_Story111001");
    // The renamed child is a probe. A rebuilt list would hold a new entry whose child is called
    // StageName again, so finding "Marked" after the touch proves that this very entry survived.
    at(entry("Button_Story111001", "StageName"))->gameObject()->setName("Marked");
    tab("Story");  // already on: the list is not rebuilt
    EXPECT_NE(at(entry("Button_Story111001", "Marked")), nullptr);

    // Switched on by hand so that the check after the tab change shows the tab hiding it, and not
    // a count that was hidden all along.
    at("ContinentInfo/Reward_Icon/Reward_2/Count")->gameObject()->setActive(true);
    tab("Mission");
    EXPECT_FALSE(panel->storyTabOn);
    EXPECT_EQ(sprite("SelectTap/Mission"), "Button_MissionOn");
    EXPECT_EQ(sprite("SelectTap/Story"), "Button_StoryOff");
    EXPECT_FALSE(shown("Story"));
    EXPECT_TRUE(shown("ContinentInfo"));
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(shown("ContinentInfo/Reward_Icon/Reward_" + std::to_string(k) + "/Count"));
    EXPECT_EQ(entries().front(), "Button_Continent511001");
    // The tribute tab selects nothing: the story selection stays.
    EXPECT_EQ(panel->curSelectStageName, "Button_Story111001");
    // A second touch on the active tribute tab must leave it on; the handler selects a tab and
    // does not toggle it.
    tab("Mission");
    EXPECT_EQ(sprite("SelectTap/Mission"), "Button_MissionOn");
    tab("Story");
    EXPECT_TRUE(panel->storyTabOn);
    EXPECT_TRUE(shown("Story"));
    EXPECT_FALSE(shown("ContinentInfo"));
    EXPECT_EQ(entries().front(), "Button_Story111001");
}

// The first stage not yet cleared is selected on opening, or the last stage once all five are
// cleared. The scroll saturates sooner than the selection: it is one row up from two cleared
// stages onwards, because five entries exceed the visible four by one.
TEST_F(Panel, TheDefaultSelectionAndTheScrollFollowTheClearedStages) {
    struct Case {
        int cleared;
        const char* selected;
        int rows;  // the scroll, in rows up
    };
    // Five stages: r is the selection, or 2 once it passes 1; the list moves r - 1 rows.
    const Case cases[] = {{0, "Button_Story111001", 0},
                          {1, "Button_Story111002", 0},
                          {2, "Button_Story111003", 1},
                          {4, "Button_Story111005", 1},
                          {5, "Button_Story111005", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cleared);
        // The cases run upwards in cleared stages, so the records written by an earlier case never
        // exceed the current one and need no reset. With five records progressStage is 6, which no
        // entry matches, and the selection stays on 111005.
        played(1, std::vector<std::pair<int, int>>(static_cast<size_t>(c.cleared), {1, 1}));
        panel->open(1);
        EXPECT_EQ(panel->curSelectStageName, c.selected);
        engine::ui::Sprite* selected = at(entry(c.selected))->gameObject()->getComponent<engine::ui::Sprite>();
        EXPECT_EQ(selected->spriteName(), "World_StageSelect");
        EXPECT_EQ(selected->atlasName(), "Light");
        // The panel keeps the selected entry both by name and by sprite. The two have to agree on
        // the entry that is in the list now, or moving the selection would clear the frame of the
        // wrong one.
        EXPECT_EQ(panel->curSelectStageSprite.get(), selected);
        EXPECT_EQ(sprite("ButtonStart"), "World_StartBattle");
        for (const auto& name : entries()) {
            if (name != c.selected) {
                EXPECT_EQ(sprite(entry(name)), "") << name;
            }
        }
        // One row is 0.283 world units, although the entries are 90 local units apart; scrolled()
        // measures in world units.
        EXPECT_NEAR(scrolled(), 0.283f * static_cast<float>(c.rows), 1e-3f);
    }
    // The hero-room chain keeps the list where it starts.
    tutorials::CharRoomTutorialControll::isCharRoomTutorial = true;
    // All five stages are still cleared from the last case, which scrolled one row without the
    // flag. A scroll of 0 here is therefore the flag's doing, while the selection is unaffected by
    // it.
    panel->open(1);
    EXPECT_EQ(panel->curSelectStageName, "Button_Story111005");
    EXPECT_NEAR(scrolled(), 0.0f, 1e-4f);
}

// Sets up four cleared stages with different medals, star counts and siege cells, then compares
// the marks on their entries. The cells are written before open, which fills the entries from
// them.
TEST_F(Panel, StarsMedalAndSiegeMarksOfAStoryEntry) {
    cell("morvanestagesetup", "istageindex", "111001", "imedalindex") = "91100101";
    cell("morvanestagesetup", "istageindex", "111002", "imedalindex") = "91100201";
    cell("morvanestagesetup", "istageindex", "111003", "imedalindex") = "91100301";
    cell("medalofhonor", "idataindex", "91100301", "iiconindex") = "Medal_3";  // 7 characters
    cell("morvanestagesetup", "istageindex", "111004", "imedalindex") = "-1";
    cell("morvanestagesetup", "istageindex", "111004", "isiegewarfare") = "5110019";
    cell("morvanestagesetup", "istageindex", "111002", "isiegewarfare") = "-1";
    played(1, {{1, 3}, {1, 2}, {2, 3}, {1, 3}});
    panel->open(1);
    struct Case {
        const char* entry;
        int stars;
        bool medal;
        const char* order;
    };
    // Stage 111002 has a medal but two stars, and its medal stays hidden. Stage 111003 has three
    // stars and a seven-character icon name, one shorter than Medal_01, and is hidden too. Stage
    // 111004 has no medal, and its sprite name is then the bare "-1".
    const Case cases[] = {{"Button_Story111001", 3, true, "Medal_01"},
                          {"Button_Story111002", 2, false, "Medal_02"},
                          {"Button_Story111003", 3, false, "Medal_3"},
                          {"Button_Story111004", 3, false, "-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // Star marks fill from the left: with two stars, marks 1 and 2 are on and 3 is off.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(shown(entry(c.entry, "Star" + std::to_string(k) + "/Star_Mark")), k <= c.stars) << k;
        EXPECT_EQ(shown(entry(c.entry, "Order")), c.medal);
        EXPECT_EQ(sprite(entry(c.entry, "Order")), c.order);
    }
    // A siege cell other than "-1" gives the entry its boss mark and the boss version of the lock
    // filter. The filter's sprite name is set even on an entry that is not locked, so it can be
    // read here while the filter itself is hidden.
    EXPECT_TRUE(shown(entry("Button_Story111004", "Back/Boss")));
    EXPECT_EQ(sprite(entry("Button_Story111004", "filter")), "Stage_FilterBoss");
    EXPECT_FALSE(shown(entry("Button_Story111002", "Back/Boss")));
    EXPECT_EQ(sprite(entry("Button_Story111002", "filter")), "Stage_Filter");
    EXPECT_EQ(label(entry("Button_Story111002", "GoldCostLabel")), cell("morvanestagesetup", "istageindex", "111002", "iconsumgold"));
    EXPECT_EQ(label(entry("Button_Story111002", "HonorCostLabel")), cell("morvanestagesetup", "istageindex", "111002", "iconsumhonor"));
    EXPECT_EQ(sprite(entry("Button_Story111002", "Back")), cell("morvanestagesetup", "istageindex", "111002", "istagebanner"));
}

// An entry is locked when its number in the territory is above progressStage. Developer mode lifts
// the locks and shows the clear mark on all five entries even though nothing was cleared, but a
// running tutorial takes both effects away again.
TEST_F(Panel, LocksFollowTheProgressExceptInDeveloperModeOutsideATutorial) {
    auto* tutorialsNow = tutorials::TutorialManager::My();
    ASSERT_NE(tutorialsNow, nullptr);
    // The tutorial manager is shared, so its current tutorial is kept here and put back after the
    // cases.
    const std::string tutorialBefore = tutorialsNow->curTutorialName;
    struct Case {
        const char* what;
        int progress;
        bool developer;
        bool tutorial;
        std::vector<bool> locked;  // five entries
        std::vector<bool> clear;
    };
    const Case cases[] = {
        {"new player", 1, false, false, {false, true, true, true, true}, {false, false, false, false, false}},
        {"two cleared", 3, false, false, {false, false, false, true, true}, {true, true, false, false, false}},
        {"developer", 1, true, false, {false, false, false, false, false}, {true, true, true, true, true}},
        {"developer in a tutorial", 1, true, true, {false, true, true, true, true}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases do not build on each other: the counts are zeroed first, then the stages before
        // the progress are marked cleared. Progress 3 marks the first two, leaves the third open
        // and locks the last two.
        for (auto& s : territory(1).morvaneStageList) s->stageClearCount = 0;
        for (int i = 0; i < c.progress - 1; ++i) territory(1).morvaneStageList[static_cast<size_t>(i)]->stageClearCount = 1;
        territory(1).progressStage = c.progress;
        shell::UserData::my->bIsCheatMode = c.developer;
        // kEnd stands for no tutorial running, so developer mode can take effect; a tutorial
        // number such as "30000" suppresses it.
        tutorialsNow->curTutorialName = c.tutorial ? "30000" : tutorials::TutorialManager::kEnd;
        panel->open(1);
        const auto names = entries();
        ASSERT_EQ(names.size(), 5u);
        for (size_t n = 0; n < 5; ++n) {
            EXPECT_EQ(shown(entry(names[n], "filter")), c.locked[n]) << names[n];
            EXPECT_EQ(shown(entry(names[n], "ClearSprite")), c.clear[n]) << names[n];
        }
    }
    tutorialsNow->curTutorialName = tutorialBefore;
}

// Rewrites the end of territory 2's stage range to get lists of five, four and no entries. The
// stage records from SetUp stay at five throughout, so the list's length follows the sheet and not
// the records.
TEST_F(Panel, TheListScrollsOnlyBeyondFourEntriesAndAnEmptyListShowsTheNotice) {
    auto& max = cell("territoryinfo", "iterritoryindex", "12011002", "istagemax");
    struct Case {
        const char* max;
        size_t entries;
        bool scrolls;
    };
    // The territory starts at 111006, so 111010 gives five entries and 111009 gives four. 111005
    // lies below the start and gives none.
    const Case cases[] = {{"111010", 5, true}, {"111009", 4, false}, {"111005", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max);
        max = c.max;
        panel->open(2);
        EXPECT_EQ(entries().size(), c.entries);
        EXPECT_EQ(list()->gameObject()->getComponent<engine::ui::ScrollView>()->scrollEnabled(), c.scrolls);
        // The start button and the description go together with the entries, and the notice is
        // their opposite. The list object itself stays active even when it is empty.
        const bool any = c.entries > 0;
        EXPECT_TRUE(list()->gameObject()->activeSelf());
        EXPECT_EQ(shown("ButtonStart"), any);
        EXPECT_EQ(shown("Mission/Scroll View/Label"), any);
        EXPECT_EQ(shown("Mission/Popup_label14"), !any);
    }
    // This runs after the last case, so it checks what the empty list leaves behind: three blank
    // item icons.
    for (const char* icon : {"Item_A", "Item_B", "Item_C"}) EXPECT_EQ(sprite(std::string("Mission/Item_icon/") + icon), "IconEl_1");
}

// The tribute list takes its length from the rows of "continent" and ends before the first empty
// name.
TEST_F(Panel, TributeRowsFollowTheRowsOfContinentUpToAnEmptyName) {
    // Six rows, more than the sheet's four columns; the sixth has no name.
    auto& continent = sheet("continent");
    // Drops the sheet's own rows and columns. The pushes below then give four columns of equal
    // length, so one row index reads matching values from all of them.
    continent.clear();
    const char* names[] = {"A", "B", "C", "D", "E", ""};
    for (int k = 0; k < 6; ++k) {
        continent["Continentname"].push_back(names[k]);
        continent["Gold_2"].push_back(std::to_string(100 + k));
        continent["Honor_3"].push_back(std::to_string(10 + k));
        continent["Dia_1"].push_back(std::to_string(k));
    }
    panel->open(1);
    tab("Mission");
    EXPECT_EQ(entries(), (std::vector<std::string>{"Button_Continent511001", "Button_Continent511002", "Button_Continent511003",
                                                   "Button_Continent511004", "Button_Continent511005"}));
    EXPECT_EQ(label(entry("Button_Continent511005", "StageName")), "E");
    // The fourth entry stands three steps of 90 below 130, at -140, the same spacing as in the
    // story list.
    EXPECT_EQ(at(entry("Button_Continent511004"))->localPosition(), (engine::Vec3{0, 130 - 270, -65}));
    EXPECT_EQ(sprite(entry("Button_Continent511002", "Back")), cell("tributestagesetup", "imissionindex", "511002", "istagebanner"));
    EXPECT_EQ(panel->curSelectStageName, "Button_Story111001");  // nothing selected on this tab
}

// Row n opens when at least n territories of the first realm are finished and the n - 1 tributes
// before it are cleared. With two finished and none cleared only the first row opens; with two
// finished and one cleared the second opens as well. Cleared tributes without a finished territory
// open nothing.
TEST_F(Panel, ATributeRowOpensWithClearedTributesAndFinishedFirstRealmTerritories) {
    struct Case {
        int finished;  // first-realm territories whose last stage is cleared
        int cleared;   // cleared tributes, from the first
        std::vector<bool> open;
    };
    const Case cases[] = {{0, 0, {false, false, false}}, {0, 3, {false, false, false}}, {1, 0, {true, false, false}},
                          {1, 2, {true, false, false}},  {2, 0, {true, false, false}},  {2, 1, {true, true, false}},
                          {3, 3, {true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.finished << " finished, " << c.cleared << " cleared");
        // The last stage alone decides whether a territory is finished; the stages before it stay
        // uncleared here. Writing all seven territories also wipes the previous case.
        for (int t = 1; t <= 7; ++t) territory(t).morvaneStageList.back()->stageClearCount = t <= c.finished ? 1 : 0;
        auto& tributes = shell::UserData::userInfo->tributes;
        tributes.clear();
        for (int k = 0; k < 3; ++k) {
            auto r = std::make_shared<shell::TributeStage>();
            r->tributeIndex = 511001 + k;
            // Tributes are cleared from the first on, so two cleared means 511001 and 511002.
            // Records exist for all three in each case, and the clear count is what tells them
            // apart.
            r->tributeClearCount = k < c.cleared ? 1 : 0;
            r->tributeClearStar = k < c.cleared ? 2 : 0;
            tributes.push_back(r);
        }
        panel->open(1);
        tab("Mission");
        for (int k = 0; k < 3; ++k) {
            const std::string name = "Button_Continent" + std::to_string(511001 + k);
            // A visible filter means locked, so its absence is compared with the expected open
            // state.
            EXPECT_EQ(!shown(entry(name, "filter")), c.open[static_cast<size_t>(k)]) << name;
        }
    }
}

// The panel corrects the record as well as the display. The player holds the same shared object as
// r, so the star written back while the list is built can be read from r afterwards. The row is
// still locked, as no territory is finished, and shows its star all the same.
TEST_F(Panel, AClearedTributeWithoutStarsShowsAndKeepsOne) {
    auto r = std::make_shared<shell::TributeStage>();
    r->tributeIndex = 511001;
    r->tributeClearCount = 1;
    shell::UserData::userInfo->tributes = {r};
    panel->open(1);
    tab("Mission");
    EXPECT_TRUE(shown(entry("Button_Continent511001", "Star1/Star_Mark")));
    EXPECT_FALSE(shown(entry("Button_Continent511001", "Star2/Star_Mark")));
    EXPECT_EQ(r->tributeClearStar, 1);
}

// With progress 1 the third stage is locked, and with no finished territory so is the first
// tribute. A touch on either gives the dialog of its own tab and leaves selection and frame alone.
TEST_F(Panel, ALockedEntryAnswersWithItsTabsDialogAndChangesNothing) {
    panel->open(1);
    touch("Button_Story111003");
    EXPECT_EQ(dialog(), kLockedStory);
    EXPECT_EQ(panel->curSelectStageName, "Button_Story111001");
    // The first dialog is closed so that the next check reads the tribute tab's own text.
    closeDialog();
    tab("Mission");
    touch("Button_Continent511001");
    EXPECT_EQ(dialog(), kLockedTribute);
    EXPECT_EQ(panel->curSelectStageName, "Button_Story111001");
    EXPECT_EQ(sprite(entry("Button_Continent511001")), "");
}

// Follows one touch through the story side panel: the selection frame moves, then enemy icons,
// star times and medal are filled from the stage's row. The cells are changed first, since the
// touch reads them.
TEST_F(Panel, TouchingAnEntryMovesTheSelectionAndFillsTheStorySidePanel) {
    // The three enemy cells cover three outcomes: a unit number takes the icon of its normalmob
    // row, "0" gives IconEl_1D, and "-1" gives the blank IconEl_1.
    cell("morvanestagesetup", "istageindex", "111002", "imobinfo1") = "10019001";
    cell("morvanestagesetup", "istageindex", "111002", "imobinfo2") = "0";
    cell("morvanestagesetup", "istageindex", "111002", "imobinfo3") = "-1";
    cell("morvanestagesetup", "istageindex", "111002", "itime1") = "45";
    cell("morvanestagesetup", "istageindex", "111002", "itime2") = "60";
    cell("morvanestagesetup", "istageindex", "111002", "itime3") = "125";
    cell("morvanestagesetup", "istageindex", "111002", "imedalindex") = "91100201";
    played(1, {{1, 3}, {1, 3}});
    panel->open(1);
    // Two cleared stages put the selection on the third, so the touch below really changes it. Had
    // 111002 been selected already, the touch would have refilled nothing.
    ASSERT_EQ(panel->curSelectStageName, "Button_Story111003");
    touch("Button_Story111002");
    EXPECT_EQ(panel->curSelectStageName, "Button_Story111002");
    EXPECT_EQ(sprite(entry("Button_Story111002")), "World_StageSelect");
    EXPECT_EQ(sprite(entry("Button_Story111003")), "");
    EXPECT_EQ(sprite("Story/Monster_icon/Mon_A"), cell("normalmob", "idataindex", "10019001", "iiconindex"));
    EXPECT_EQ(sprite("Story/Monster_icon/Mon_B"), "IconEl_1D");
    EXPECT_EQ(sprite("Story/Monster_icon/Mon_C"), "IconEl_1");
    EXPECT_EQ(panel->monIndex[0], "10019001");
    EXPECT_EQ(label("Story/Map/timeLabel1"), "45초");
    // Seconds become minutes and seconds once they reach 60: 45 stays as seconds, 60 becomes 1
    // minute 0 seconds, and 125 = 2 * 60 + 5 becomes 2 minutes 5 seconds.
    EXPECT_EQ(label("Story/Map/timeLabel2"), "1분 0초");
    EXPECT_EQ(label("Story/Map/timeLabel3"), "2분 5초");
    EXPECT_EQ(sprite("Story/Map/Order"), "Medal_02");

    // The selected entry touched again refills nothing.
    at("Story/Map/timeLabel1")->gameObject()->getComponent<engine::ui::Label>()->setText("kept");
    touch("Button_Story111002");
    EXPECT_EQ(label("Story/Map/timeLabel1"), "kept");
}

TEST_F(Panel, TouchingATributeFillsItsRewardCounts) {
    // Finishing territory 1 is what opens the first tribute; without it the touch would end in the
    // locked dialog and fill nothing.
    territory(1).morvaneStageList.back()->stageClearCount = 1;
    panel->open(1);
    tab("Mission");
    touch("Button_Continent511001");
    EXPECT_EQ(panel->curSelectStageName, "Button_Continent511001");
    EXPECT_EQ(sprite(entry("Button_Continent511001")), "World_StageSelect");
    EXPECT_TRUE(shown("ContinentInfo"));
    // The reward slots do not follow the sheet's suffixes: slot 1 shows Honor_3, slot 2 Gold_2 and
    // slot 3 Dia_1. Tribute 511001 reads row 0.
    EXPECT_EQ(label("ContinentInfo/Reward_Icon/Reward_1/Count"), cellOf("continent", "Honor_3", 0));
    EXPECT_EQ(label("ContinentInfo/Reward_Icon/Reward_2/Count"), cellOf("continent", "Gold_2", 0));
    EXPECT_EQ(label("ContinentInfo/Reward_Icon/Reward_3/Count"), cellOf("continent", "Dia_1", 0));
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(shown("ContinentInfo/Reward_Icon/Reward_" + std::to_string(k) + "/Count"));
}

// Enemy icons and item icons each have a handler that finds the touched slot and opens a popup for
// it. Popups are hidden by hand between touches, so that a check cannot pass on one left open by
// the touch before.
TEST_F(Panel, IconTouchesOpenTheEnemyFollowerOrItemPopup) {
    panel->open(1);
    ASSERT_EQ(panel->monIndex[0], cell("morvanestagesetup", "istageindex", "111001", "imobinfo1"));
    auto popup = [&](const char* name) { return under(std::string("UI Root/PopUpUI/") + name); };
    ASSERT_NE(popup("Mon_Popup_Cha"), nullptr);
    panel->monTouch(at("Story/Monster_icon/Mon_A")->gameObject());
    EXPECT_TRUE(popup("Mon_Popup_Cha")->activeSelf());
    popup("Mon_Popup_Cha")->setActive(false);
    // An empty slot opens nothing.
    at("Story/Monster_icon/Mon_C")->gameObject()->getComponent<engine::ui::Sprite>()->setSpriteName("IconEl_1");
    panel->monTouch(at("Story/Monster_icon/Mon_C")->gameObject());
    EXPECT_FALSE(popup("Mon_Popup_Cha")->activeSelf());

    // The mission side panel names a follower and a weapon.
    const std::string follower = cellOf("follower", "idataindex", 0);
    const std::string weapon = cellOf("arms", "iitemdataindex", 0);
    // The follower number has to begin with 9905 for this test; rfind with position 0 is a plain
    // prefix check. The weapon's number goes to the item popup instead.
    ASSERT_EQ(follower.rfind("9905", 0), 0u);
    cell("missionstagesetup", "imissionindex", "511002", "ifollower2") = follower;
    cell("missionstagesetup", "imissionindex", "511002", "iweapon2") = weapon;
    // "-1" leaves a kind of reward out. With armor and assist equipment gone, follower and weapon
    // take slots 0 and 1, and the icons Item_A and Item_B follow that order.
    cell("missionstagesetup", "imissionindex", "511002", "parmor2") = "-1";
    cell("missionstagesetup", "imissionindex", "511002", "passistequip2") = "-1";
    panel->missionSideInfo("511002");
    EXPECT_EQ(label("Mission/Scroll View/Label"), cell("missionstagesetup", "imissionindex", "511002", "sdescription"));
    EXPECT_EQ(panel->rewordIndex[0], follower);
    EXPECT_EQ(panel->rewordIndex[1], weapon);
    EXPECT_EQ(sprite("Mission/Item_icon/Item_A"), cellOf("follower", "iiconindex", 0));
    EXPECT_EQ(sprite("Mission/Item_icon/Item_B"), cellOf("arms", "iiconindex", 0));
    panel->itemTouch(at("Mission/Item_icon/Item_A")->gameObject());
    EXPECT_TRUE(popup("Fallower_Popup_Cha")->activeSelf());
    EXPECT_FALSE(popup("Item_Popup")->activeSelf());
    popup("Fallower_Popup_Cha")->setActive(false);
    panel->itemTouch(at("Mission/Item_icon/Item_B")->gameObject());
    EXPECT_TRUE(popup("Item_Popup")->activeSelf());
}

// Calls the panel's return from a battle directly, with records as they stand after the win. A
// clear count of 1 on the played stage means a first clear and 2 a repeat; the next stage is
// selected in both cases, and the last stage, having none after it, selects itself.
TEST_F(Panel, AfterABattleThePanelReopensOnTheNextStageWithItsOpeningEffectOnAFirstClear) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> records;  // after the battle
        const char* played;
        const char* touched;
        bool effect;
        int rows;  // the list's scroll afterwards, in rows up
    };
    // The reopening scrolls one row (r = 2); the played row then takes it back to its own: row 1
    // keeps the top, row 4 (of five) stands one row up.
    const Case cases[] = {
        {"first clear", {{2, 3}, {1, 2}}, "Button_Story111002", "Button_Story111003", true, 0},
        {"repeat clear", {{2, 3}, {2, 2}}, "Button_Story111002", "Button_Story111003", false, 0},
        {"first clear of the last stage", {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, "Button_Story111005", "Button_Story111005", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // played() leaves stages beyond its records untouched, so the counts are zeroed to keep
        // the cases independent.
        for (auto& s : territory(1).morvaneStageList) s->stageClearCount = 0;
        played(1, c.records);
        // No battle runs here. Territory, tab and played stage are set by hand to what the panel
        // would still hold on the return.
        panel->territory = 1;
        panel->storyTabOn = true;
        panel->curSelectStageName = c.played;
        shell::StageSelectMapUI::tempSelectMorvaneIndex = -1;
        engine::log::clearCaptured();
        panel->resultNextStageSelect(0);
        EXPECT_EQ(shell::StageSelectMapUI::tempSelectMorvaneIndex, 0);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        EXPECT_EQ(panel->curSelectStageName, c.touched);
        EXPECT_EQ(sprite(entry(c.touched)), "World_StageSelect");
        EXPECT_EQ(shown(entry(c.touched, "OpenEffect")), c.effect);
        EXPECT_NEAR(scrolled(), 0.283f * static_cast<float>(c.rows), 1e-3f);
        // The sound goes with any first clear, including the last stage, where there is no next
        // entry to show the opening effect. This is why it is checked apart from c.effect. The log
        // was emptied before the call, so a match belongs to this case.
        const bool firstClear = std::string(c.what).rfind("first", 0) == 0;
        EXPECT_EQ(engine::log::capturedContains("Audio/EffectSound/stageopen"), firstClear);
    }
}

// On the tribute tab the return stores the realm index and stops there. The player has a single
// realm, so index 2 also shows that the value is kept without the list being built from it.
TEST_F(Panel, AfterATributeOnlyTheRealmIsKept) {
    panel->open(1);
    tab("Mission");
    panel->curSelectStageName = "Button_Continent511001";
    const auto before = entries();
    panel->resultNextStageSelect(2);
    EXPECT_EQ(shell::StageSelectMapUI::tempSelectMorvaneIndex, 2);
    EXPECT_FALSE(panel->storyTabOn);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(panel->curSelectStageName, "Button_Continent511001");
}

// Switching to the tribute tab keeps the story selection, so the start button can be touched with
// a stage that is not a tribute. The panel then logs a message and stops before any request or
// launch; asked being empty shows that opening and switching sent nothing either.
TEST_F(Panel, StartOnTheTributeTabWithAStorySelectionSendsNothing) {
    panel->open(1);
    ASSERT_EQ(panel->curSelectStageName, "Button_Story111001");
    tab("Mission");
    engine::log::clearCaptured();
    panel->stagePopupOpen(at("ButtonStart")->gameObject());
    EXPECT_TRUE(asked.empty()) << ::testing::PrintToString(asked);
    EXPECT_TRUE(handed().empty());
    EXPECT_TRUE(StageSelect::hudRoundList().empty());
    EXPECT_TRUE(engine::log::capturedContains("no tribute is selected"));
    EXPECT_EQ(dialog(), "");
}

TEST_F(Panel, CloseClearsTheSelectionAndHides) {
    panel->open(1);
    ASSERT_FALSE(panel->curSelectStageName.empty());
    // Name and sprite are cleared together, so no later touch can act on an entry from before the
    // close.
    panel->close();
    EXPECT_EQ(panel->curSelectStageName, "");
    EXPECT_EQ(panel->curSelectStageSprite.get(), nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// The launch goes from a stage number to its territory, opens the panel there and selects the
// stage past the lock check that a touch would meet.
TEST_F(Panel, TheDevelopersLaunchOpensTheStagesTerritoryAndSelectsEvenALockedStage) {
    struct Case {
        const char* stage;
        const char* selected;
        const char* header;
    };
    // 111001 is open, 111008 (territory 2) locked behind its first stage.
    const Case cases[] = {{"111001", "Button_Story111001", "StageTap_01"}, {"111008", "Button_Story111008", "StageTap_02"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        ASSERT_TRUE(battle_hud::DeveloperLaunch::open(c.stage));
        EXPECT_EQ(sprite("KDChange/TopSprite"), c.header);
        EXPECT_TRUE(panel->storyTabOn);
        EXPECT_EQ(panel->curSelectStageName, c.selected);
        EXPECT_EQ(dialog(), "");
    }
    // Selecting the stage did not unlock it: the filter is still on the entry, so the lock was
    // passed over and not removed.
    EXPECT_TRUE(shown(entry("Button_Story111008", "filter")));
}
