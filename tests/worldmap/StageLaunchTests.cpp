// The stage launch on the demo root scene: the story and tribute round lists, the entry checks in
// their order, the start forms, the start reply and what a failed attempt leaves; the server is a
// script that writes every request down, except in the last test, where the local server starts
// the first stage of a new account.
#include "PanelRoad.h"

#include "engine/Clock.h"
#include "engine/World.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "server/CLogicClients.h"
#include "shell/ActionPoints.h"
#include "shell/AutoXmlParser.h"
#include "shell/Dominion.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/MorVane.h"
#include "shell/PublicPopup.h"
#include "shell/ResourcesName.h"
#include "shell/Stage.h"
#include "shell/StageSelectMapUI.h"
#include "worldmap/StageSelect.h"

#include <algorithm>
#include <optional>

using worldmap::StageSelect;

namespace {

constexpr const char* kNoPoint = "행동력이 0인 캐릭터는 전투에 참여할수 없습니다";
// The doubled backslash puts a backslash and the letter n into the text, not a line break, so the
// expected dialog is compared with the two characters as they stand.
constexpr const char* kItemFull = "아이템 인벤토리가 부족합니다\\n아이템 인벤토리를 확장하시겠습니까?\\n(다이아 x 5 소모)";
constexpr const char* kFollowerFull = "추종자 인벤토리가 부족합니다\\n추종자 인벤토리를 확장하시겠습니까?\\n(다이아 x 5 소모)";
constexpr const char* kFailed = "통신 실패";
// An accepted story reply, for the tests that need a start to succeed but do not check the gold
// itself.
constexpr const char* kStoryReply = R"({"stageRoundRate":[12,-1,-1,-1,-1]})";

// A file variable, because the hook set in SetUp captures nothing. SetUp puts it back to zero for
// each test.
int leadHomeCalls = 0;

// Gives every test a launch that would succeed: two heroes with 5 points each, both in the
// formation, and free slots in both inventories. A test then spoils just the condition it is
// about. Inside these tests the plain name Launch is the fixture, so the struct handed over has to
// be written worldmap::Launch.
struct Launch : testsupport::PanelRoad {
    void SetUp() override {
        PanelRoad::SetUp();
        // A fatal assertion in the base SetUp only leaves that function. Without this return the
        // lines below would go on with a panel that may not have been set up.
        if (HasFatalFailure()) return;
        auto info = shell::UserInfo::Create();
        info->charList.resize(2);
        for (int i = 0; i < 2; ++i) {
            // Number and list position agree here: position 0 holds hero 1.
            // TheChecksAndTheSpendingNameTheHeroAtTheEntrysListPosition breaks this on purpose.
            info->charList[static_cast<size_t>(i)].charIndex = i + 1;
            info->charList[static_cast<size_t>(i)].actionPoint = 5;
        }
        // The new entries are null pointers, and a null entry counts as a free slot, so four slots
        // are free in each inventory.
        info->hasItem.resize(4);
        info->hasMonster.resize(4);
        // Nine places; 0 is an empty place and n is the hero at position n - 1 of charList. Here
        // heroes 1 and 2 stand in the first and fifth place.
        info->battlePosition = {1, 0, 0, 0, 2, 0, 0, 0, 0};
        info->resources[static_cast<size_t>(shell::ResourcesName::diamond)] = 500;
        shell::UserData::userInfo = info;
        // The realm counts from 0 while the territory below counts from 1. Realm 0 with territory
        // 1 is sent as k_idx 12010001 and d_idx 12011001.
        shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
        panel->territory = 1;
        panel->storyTabOn = true;
        // The hook now only counts, so a test can check that a failed start asked to go home
        // without the scene being changed by it.
        StageSelect::leadHome = [] { ++leadHomeCalls; };
        leadHomeCalls = 0;
        // A successful start switches the panel off, which is why tests that start several stages
        // in a loop switch it on again before each one.
        panelObject()->setActive(true);
    }
    shell::UserInfo& info() { return *shell::UserData::userInfo; }
    engine::GameObject* panelObject() { return under(StageSelect::kPath); }
    shell::Sheet& sheet(const char* name) { return shell::AutoXmlParser::Instance->xmlData[name]; }
    // Narrows the recorded requests to the start routes, so a count of starts is not disturbed by
    // other requests.
    std::vector<std::string> starts() {
        std::vector<std::string> out;
        for (auto& a : asked)
            if (a.find("/start/") != std::string::npos) out.push_back(a);
        return out;
    }
    // Replaces the sheet's rows: each row a list of (column, cell).
    void setRows(const char* name, const std::vector<std::vector<std::pair<std::string, std::string>>>& rows) {
        // A sheet is stored by column, and row i is the i-th cell of each column. Every row passed
        // in must therefore name the same columns, or later cells would slip into the wrong row.
        // Clearing also drops the columns the new rows do not name.
        shell::Sheet& s = sheet(name);
        s.clear();
        for (auto& row : rows)
            for (auto& [column, value] : row) s[column].push_back(value);
    }
};

}  // namespace

// The round list is the set-up row's five round cells without the -1 ones, followed by the
// "isiegewarfare" cell if that is not -1. That last cell also decides the kind: filled means
// kBoss, -1 means kStory.
TEST_F(Launch, StoryPreparationBuildsTheRoundListAndTheKindFromTheSetUpRow) {
    struct Case {
        const char* stage;
        std::vector<std::string> cells;  // rounds 1 to 5, then "isiegewarfare"
        std::vector<std::string> rounds;
        int kind;
    };
    // Stage 900003 has a gap: 9000031, 9000032, -1, 9000034, -1 becomes three rounds in the same
    // order, so reading must not stop at the first -1. Stage 900002 has one round plus 5110019 and
    // becomes a boss stage of two rounds. Stage 900004 fills all six cells.
    const Case cases[] = {
        {"900001", {"9000011", "-1", "-1", "-1", "-1", "-1"}, {"9000011"}, StageSelect::kStory},
        {"900002", {"9000021", "-1", "-1", "-1", "-1", "5110019"}, {"9000021", "5110019"}, StageSelect::kBoss},
        {"900003", {"9000031", "9000032", "-1", "9000034", "-1", "-1"}, {"9000031", "9000032", "9000034"}, StageSelect::kStory},
        {"900004", {"1", "2", "3", "4", "5", "5110019"}, {"1", "2", "3", "4", "5", "5110019"}, StageSelect::kBoss},
    };
    std::vector<std::vector<std::pair<std::string, std::string>>> rows;
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> row{{"istageindex", c.stage}};
        // Column names count from 1 and the cells from 0, so "icamproundsetup1" takes cells[0] and
        // "icamproundsetup5" takes cells[4].
        for (int n = 1; n <= 5; ++n) row.emplace_back("icamproundsetup" + std::to_string(n), c.cells[static_cast<size_t>(n - 1)]);
        row.emplace_back("isiegewarfare", c.cells[5]);
        rows.push_back(row);
    }
    setRows("morvanestagesetup", rows);
    replies["user/morvane/stage/start/"] = kStoryReply;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // Emptied for each case, so the size of 1 checked below can only come from this case's
        // start.
        handed().clear();
        panelObject()->setActive(true);
        panel->stageopen(c.stage);
        ASSERT_EQ(handed().size(), 1u);
        const worldmap::Launch& launch = handed()[0];
        EXPECT_EQ(launch.rounds, c.rounds);
        EXPECT_EQ(launch.stageType, c.kind);
        EXPECT_EQ(launch.stageName, c.stage);
        EXPECT_EQ(launch.setupSheet, "morvanestagesetup");
        EXPECT_EQ(launch.keyColumn, "istageindex");
        EXPECT_TRUE(launch.storyTab);
        EXPECT_EQ(launch.territory, 1);
        // The views show the launch handed over.
        EXPECT_EQ(StageSelect::hudRoundList(), c.rounds);
        EXPECT_EQ(StageSelect::hudStageType, c.kind);
        EXPECT_EQ(StageSelect::StageName, c.stage);
    }
}

// A tribute has six round columns and no boss cell. A gap is dropped from the rounds and from the
// gold alike, so the two lists stay in step; a story launch keeps the -1 entries of its gold list.
TEST_F(Launch, ATributeHandsItsRealRoundsWithTheGoldAtTheirPositions) {
    struct Case {
        const char* tribute;
        std::vector<std::string> cells;
        const char* reply;
        std::vector<std::string> rounds;
        std::vector<int> coins;
    };
    // Tribute 900012 has gaps at positions 2 and 4: cells 21, -1, 23, -1, 25, 26 with gold 40, -1,
    // 42, -1, 44, 45 give 21 with 40, 23 with 42, 25 with 44 and 26 with 45. Dropping gaps from
    // one list alone would pair round 23 with -1.
    const Case cases[] = {
        {"900011", {"11", "12", "13", "14", "-1", "-1"}, R"({"tributeRoundRate":[30,31,32,33,-1,-1]})",
         {"11", "12", "13", "14"}, {30, 31, 32, 33}},
        {"900012", {"21", "-1", "23", "-1", "25", "26"}, R"({"tributeRoundRate":[40,-1,42,-1,44,45]})",
         {"21", "23", "25", "26"}, {40, 42, 44, 45}},
        {"900013", {"31", "32", "33", "34", "35", "36"}, R"({"tributeRoundRate":[1,2,3,4,5,6]})",
         {"31", "32", "33", "34", "35", "36"}, {1, 2, 3, 4, 5, 6}},
    };
    std::vector<std::vector<std::pair<std::string, std::string>>> rows;
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> row{{"imissionindex", c.tribute}};
        for (int n = 1; n <= 6; ++n) row.emplace_back("icamproundsetup" + std::to_string(n), c.cells[static_cast<size_t>(n - 1)]);
        rows.push_back(row);
    }
    setRows("tributestagesetup", rows);
    // With the story tab off, the start button takes the tribute route and the tribute set-up
    // sheet.
    panel->storyTabOn = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tribute);
        panelObject()->setActive(true);
        replies["user/morvane/tribute/start/"] = c.reply;
        // The selection is a button name; the launch has to cut off the text in front and keep the
        // number, as the StageName check below shows.
        panel->curSelectStageName = std::string("Button_Continent") + c.tribute;
        panel->stagePopupOpen(under(std::string(StageSelect::kPath) + "/ButtonStart"));
        EXPECT_EQ(dialog(), "");
        EXPECT_EQ(StageSelect::hudRoundList(), c.rounds);
        EXPECT_EQ(StageSelect::hudRoundCoin(), c.coins);
        EXPECT_EQ(StageSelect::hudStageType, StageSelect::kTribute);
        EXPECT_EQ(StageSelect::StageName, c.tribute);
        EXPECT_EQ(StageSelect::stageSetupSheetName, "tributestagesetup");
    }
    // A refused start hands nothing over: the last started tribute stays on show.
    handed().clear();
    // The reply "0" is a refusal. The attempt is for 900011, while 900013 was started last, so the
    // checks below can tell a leftover of the attempt from the launch that should stay.
    replies["user/morvane/tribute/start/"] = "0";
    panelObject()->setActive(true);
    panel->curSelectStageName = "Button_Continent900011";
    panel->stagePopupOpen(under(std::string(StageSelect::kPath) + "/ButtonStart"));
    EXPECT_EQ(dialog(), kFailed);
    EXPECT_TRUE(handed().empty());
    EXPECT_EQ(StageSelect::StageName, "900013");
    EXPECT_EQ(StageSelect::hudRoundList(), (std::vector<std::string>{"31", "32", "33", "34", "35", "36"}));
    EXPECT_EQ(StageSelect::hudRoundCoin(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(StageSelect::TempMapForm(), (std::map<std::string, std::string>{{"s_idx", "900013"}}));
}

// The order is points, then item slots, then follower slots, and one dialog is shown for the first
// that fails. One free slot of each is enough, except on a hero stage not yet cleared, which needs
// three of each.
TEST_F(Launch, TheEntryChecksRunInOrderAndTheFirstFailingOneEndsTheAttempt) {
    struct Case {
        const char* what;
        std::vector<int> ap;  // heroes 1 and 2
        std::vector<int> formation;
        int freeItems;
        int freeFollowers;
        bool heroStage;
        bool cleared;
        const char* dialog;  // "" = the stage starts
    };
    // Rows that fail two checks at once fix the order: no points with both inventories full gives
    // the points dialog, and both inventories full gives the item dialog. The rows with 2 and 3
    // free slots mark the hero stage's limit from both sides. An empty formation passes the points
    // check, having no hero to fail it.
    const Case cases[] = {
        {"a formation hero without points", {5, 0}, {1, 0, 0, 0, 2, 0, 0, 0, 0}, 4, 4, false, false, kNoPoint},
        {"points come before full inventories", {0, 5}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, false, false, kNoPoint},
        {"a hero outside the formation has none", {5, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 4, 4, false, false, ""},
        {"one point is enough", {1, 1}, {1, 0, 0, 0, 2, 0, 0, 0, 0}, 1, 1, false, false, ""},
        {"an empty formation", {0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, false, false, ""},
        {"no free item slot", {5, 5}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 4, false, false, kItemFull},
        {"no free follower slot", {5, 5}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 4, 0, false, false, kFollowerFull},
        {"both full: the item dialog", {5, 5}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, false, false, kItemFull},
        {"hero stage, 2 item slots", {5, 5}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 5, true, false, kItemFull},
        {"hero stage, 2 item and 2 follower slots", {5, 5}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 2, true, false, kItemFull},
        {"hero stage, 2 follower slots", {5, 5}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 2, true, false, kFollowerFull},
        {"hero stage, 3 of each", {5, 5}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 3, true, false, ""},
        {"cleared hero stage, 1 of each", {5, 5}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, true, true, ""},
    };
    replies["user/morvane/stage/start/"] = kStoryReply;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        handed().clear();
        panelObject()->setActive(true);
        for (size_t i = 0; i < 2; ++i) {
            info().charList[i].actionPoint = c.ap[i];
            // A started case stamps a time here, which must not carry over into the next case.
            info().charList[i].nextAPTime = 0;
        }
        info().battlePosition = c.formation;
        info().hasItem.assign(6, nullptr);
        info().hasMonster.assign(6, nullptr);
        // Fills the slots from freeItems up to 5 and leaves those before it null. With freeItems
        // 2, slots 2 to 5 are taken and two are free.
        for (int i = c.freeItems; i < 6; ++i) info().hasItem[static_cast<size_t>(i)] = std::make_shared<shell::Item>(i, "k", 0.0f, 0);
        for (int i = c.freeFollowers; i < 6; ++i)
            info().hasMonster[static_cast<size_t>(i)] = std::make_shared<shell::Monster>(i, "m", 0.0f, 0);
        // A stage named in a hero's "istage" cell is a hero stage. The cell is written in every
        // case, also with -1, because the sheet keeps the value of the case before.
        sheet("herodefault")["istage"][0] = c.heroStage ? "111001" : "-1";
        // Emptied first, so the clear recorded for one case does not count for the next.
        info().morvaneData.clear();
        if (c.cleared) {
            // A clear is looked up through realm, territory and stage, so all three levels have to
            // exist. A clear count of 1 makes the stage an ordinary one for the slot check.
            auto stage = std::make_shared<shell::Stage>();
            stage->stageIndex = "111001";
            stage->stageClearCount = 1;
            auto territory = std::make_shared<shell::Dominion>();
            territory->morvaneStageList.push_back(stage);
            info().morvaneData.push_back(std::make_shared<shell::MorVane>());
            info().morvaneData.back()->dominionList.push_back(territory);
        }
        const std::vector<int> before = points();

        panel->stageopen("111001");
        EXPECT_EQ(dialog(), c.dialog);
        // An empty expected text means the stage starts. A refused attempt must stop before the
        // server is asked: no request, no points spent, and the panel still open.
        if (*c.dialog) {
            EXPECT_TRUE(handed().empty());
            EXPECT_TRUE(starts().empty());
            EXPECT_EQ(points(), before);
            EXPECT_TRUE(panelObject()->activeSelf());
        } else {
            EXPECT_EQ(starts().size(), 1u);
            ASSERT_EQ(handed().size(), 1u);
            // A hero stage that was cleared before is handed over as an ordinary stage, matching
            // the lower slot limit it was checked against.
            EXPECT_EQ(handed()[0].heroStage, c.heroStage && !c.cleared);
            EXPECT_EQ(StageSelect::isGetHeroStage, c.heroStage && !c.cleared);
            EXPECT_EQ(handed()[0].formation, c.formation);
            // Works out the expected points from the formation: each entry above 0 costs the hero
            // at position n - 1 one point. Heroes outside keep theirs, and an empty formation
            // costs nothing.
            std::vector<int> spent = before;
            for (int n : c.formation)
                if (n > 0) --spent[static_cast<size_t>(n - 1)];
            EXPECT_EQ(points(), spent);
            EXPECT_FALSE(panelObject()->activeSelf());
        }
        // Closed here so that the next case reads its own dialog and not this one's.
        closeDialog();
    }
}

// The check and the spending read a formation entry as the hero's list position + 1, as the
// battle does: with a hero list out of its numbers' order (hero 3 drawn before hero 2), entry 2 is
// the list's second hero, hero 3.
TEST_F(Launch, TheChecksAndTheSpendingNameTheHeroAtTheEntrysListPosition) {
    struct Case {
        const char* what;
        std::vector<int> ap;  // by list position: heroes 1, 3, 2
        const char* dialog;
        std::vector<int> after;
    };
    // Entry 2 means position 1, which holds hero 3. In the first row that hero has 0 points, so
    // the start is refused although hero number 2 has 5. In the second row hero number 2 has 0
    // points but is not in the formation, so positions 0 and 1 each go from 5 to 4. A lookup by
    // hero number would turn both results round.
    const Case cases[] = {
        {"the second in the list has no point", {5, 0, 5}, kNoPoint, {5, 0, 5}},
        {"hero number 2 has none but stands outside", {5, 5, 0}, "", {4, 4, 0}},
    };
    replies["user/morvane/stage/start/"] = kStoryReply;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        handed().clear();
        panelObject()->setActive(true);
        info().charList.resize(3);
        const int numbers[] = {1, 3, 2};
        for (size_t i = 0; i < 3; ++i) {
            info().charList[i].charIndex = numbers[i];
            info().charList[i].actionPoint = c.ap[i];
        }
        info().battlePosition = {1, 0, 0, 0, 2, 0, 0, 0, 0};
        panel->stageopen("111001");
        EXPECT_EQ(dialog(), c.dialog);
        EXPECT_EQ(handed().size(), *c.dialog ? 0u : 1u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(info().charList[i].actionPoint, c.after[i]) << i;
        // Both entries must be found in the list, so the log line about a hero the player does not
        // have may not appear.
        EXPECT_EQ(engine::log::capturedCount("which the player does not have"), 0u);
        closeDialog();
    }
}

// Yes buys for the inventory the dialog was about. With both full that is the item inventory,
// since its check comes first.
TEST_F(Launch, TheInventoryDialogsYesBuysSlotsOfThatInventory) {
    struct Case {
        int freeItems;
        int freeFollowers;
        const char* bought;
    };
    const Case cases[] = {{0, 4, "user/buyInv/item/"}, {4, 0, "user/buyInv/follower/"}, {0, 0, "user/buyInv/item/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bought);
        info().hasItem.assign(4, nullptr);
        info().hasMonster.assign(4, nullptr);
        for (int i = c.freeItems; i < 4; ++i) info().hasItem[static_cast<size_t>(i)] = std::make_shared<shell::Item>(i, "k", 0.0f, 0);
        for (int i = c.freeFollowers; i < 4; ++i)
            info().hasMonster[static_cast<size_t>(i)] = std::make_shared<shell::Monster>(i, "m", 0.0f, 0);
        asked.clear();
        panel->stageopen("111001");
        // Showing the dialog sends nothing; the purchase goes out on Yes.
        EXPECT_TRUE(asked.empty());
        answer(shell::PublicPopup::kYes);
        // The purchase is the sole request, so Yes does not carry on with the interrupted start.
        // The player has to start the stage again.
        EXPECT_EQ(asked, std::vector<std::string>{c.bought});
        EXPECT_EQ(dialog(), "");
    }
}

// Calls stageStart directly, past the entry checks, so the set-up sheet alone selects the route
// and the form. Each case is run twice, once accepted and once refused, with the same request
// expected both times.
TEST_F(Launch, EachKindSendsItsFormToItsStartRouteAndOnlyAStartedOneKeepsIt) {
    // The demo's second realm: realm 1, territory 3 is row 9 of "territoryinfo".
    ASSERT_EQ(sheet("territoryinfo")["iterritoryindex"][9], "12012003");
    struct Case {
        const char* what;
        const char* sheet;
        int realm;
        int territory;
        // The request as one text, path first and then the fields in the order they are sent. The
        // form below is a sorted map and could not show that order.
        const char* line;
        std::map<std::string, std::string> form;
        const char* rateKey;
    };
    // Realm 1 is sent as 12010002 and realm 0 as 12010001. Story sends the territory as d_idx, a
    // mission sends it as m_idx, and a tribute sends the stage alone.
    const Case cases[] = {
        {"story", "morvanestagesetup", 1, 3, "user/morvane/stage/start/ k_idx=12010002 d_idx=12012003 s_idx=111001",
         {{"k_idx", "12010002"}, {"d_idx", "12012003"}, {"s_idx", "111001"}}, "stageRoundRate"},
        {"story, first territory", "morvanestagesetup", 0, 1, "user/morvane/stage/start/ k_idx=12010001 d_idx=12011001 s_idx=111001",
         {{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "111001"}}, "stageRoundRate"},
        {"tribute", "tributestagesetup", 1, 3, "user/morvane/tribute/start/ s_idx=111001", {{"s_idx", "111001"}}, "tributeRoundRate"},
        {"mission", "missionstagesetup", 0, 3, "user/morvane/mission/start/ k_idx=12010001 m_idx=12011003 s_idx=111001",
         {{"k_idx", "12010001"}, {"m_idx", "12011003"}, {"s_idx", "111001"}}, "missionRoundRate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        worldmap::Launch attempt;
        attempt.setupSheet = c.sheet;
        attempt.stageName = "111001";
        attempt.realm = c.realm;
        attempt.territory = c.territory;
        // A leftover field that must not reach the request or the kept form: stageStart builds the
        // form anew.
        attempt.form = {{"stale", "1"}};
        // The part before the first space is the route, which is also the key under which the
        // script looks up its reply.
        const std::string path = std::string(c.line).substr(0, std::string(c.line).find(' '));
        // Accepted: the launch handed over carries the form.
        asked.clear();
        handed().clear();
        panelObject()->setActive(true);
        // For the story cases this gives {"stageRoundRate":[9]}. The key differs for each kind of
        // stage.
        replies[path] = std::string(R"({")") + c.rateKey + R"(":[9]})";
        EXPECT_TRUE(panel->stageStart(attempt));
        EXPECT_EQ(starts(), std::vector<std::string>{c.line});
        ASSERT_EQ(handed().size(), 1u);
        EXPECT_EQ(handed()[0].form, c.form);
        EXPECT_EQ(StageSelect::TempMapForm(), c.form);
        // Refused: the same request, and nothing of it is left.
        StageSelect::keepLaunch({});
        asked.clear();
        handed().clear();
        panelObject()->setActive(true);
        replies[path] = "";
        EXPECT_FALSE(panel->stageStart(attempt));
        // A refusal comes from the server, so the request has gone out all the same; what must not
        // remain is the form in the kept launch.
        EXPECT_EQ(starts(), std::vector<std::string>{c.line});
        EXPECT_TRUE(handed().empty());
        EXPECT_TRUE(StageSelect::TempMapForm().empty());
        EXPECT_EQ(dialog(), kFailed);
        closeDialog();
    }
}

TEST_F(Launch, AShortOrUnreadableReplySpendsNothingAndItsOkLeadsHome) {
    // Five ways to be unusable: no text, a bare 0, an object without the key, a text where the
    // list belongs, and something that is not JSON. All must end in the same dialog.
    const char* bad[] = {"", "0", "{}", R"({"stageRoundRate":"12"})", "not json"};
    for (const char* reply : bad) {
        SCOPED_TRACE(reply);
        replies["user/morvane/stage/start/"] = reply;
        // The launch of an earlier battle.
        worldmap::Launch earlier;
        // Every field differs from what an attempt at 111001 would set, so a partly overwritten
        // launch would show in the checks below.
        earlier.stageName = "111009";
        earlier.form = {{"s_idx", "111009"}};
        earlier.rounds = {"1110091"};
        earlier.roundCoins = {7};
        StageSelect::keepLaunch(earlier);
        handed().clear();
        // The counter keeps growing through the loop, so each case compares with its own starting
        // value.
        const int calls = leadHomeCalls;
        panel->stageopen("111001");
        EXPECT_EQ(dialog(), kFailed);
        EXPECT_EQ(points(), (std::vector<int>{5, 5}));
        // The time would be stamped together with the spending, so a 0 here shows that neither
        // half was done.
        EXPECT_EQ(info().charList[0].nextAPTime, 0);
        EXPECT_TRUE(panelObject()->activeSelf());
        // Nothing of the attempt is left: the earlier launch stays on show.
        EXPECT_TRUE(handed().empty());
        EXPECT_EQ(StageSelect::hudRoundCoin(), std::vector<int>{7});
        EXPECT_EQ(StageSelect::hudRoundList(), std::vector<std::string>{"1110091"});
        EXPECT_EQ(StageSelect::TempMapForm().at("s_idx"), "111009");
        EXPECT_EQ(StageSelect::StageName, "111009");
        answer(shell::PublicPopup::kOk);
        // Going home hangs on the OK of the dialog, once for each failure.
        EXPECT_EQ(leadHomeCalls, calls + 1);
        EXPECT_EQ(dialog(), "");
    }
    // The hook changes no scene, so a few more frames must not bring up the battle either.
    loop.step(5);
    EXPECT_EQ(scene(), "LoginScene");
}

// Gold, points and recharge time are set from the accepted reply, after which the panel closes and
// the next scene loads over the following frames.
TEST_F(Launch, AnAcceptedReplySetsTheGoldSpendsOnePointEachAndLoadsTheRunIn) {
    replies["user/morvane/stage/start/"] = R"({"stageRoundRate":[12,13,-1,-1,-1]})";
    // Hero 2 already has a recharge time, which spending another point must leave alone. Hero 1
    // has 0 and gets the current time.
    info().charList[1].nextAPTime = 123456;
    // Read before the start and compared for equality below, which holds because no frame is run
    // between the two.
    const int64_t now = shell::ActionPoints::now(loop.world().clock());

    panel->stageopen("111001");
    EXPECT_EQ(dialog(), "");
    // The story's gold list is kept at its full length of five, including the -1 entries.
    EXPECT_EQ(StageSelect::hudRoundCoin(), (std::vector<int>{12, 13, -1, -1, -1}));
    EXPECT_EQ(points(), (std::vector<int>{4, 4}));
    EXPECT_EQ(info().charList[0].nextAPTime, now);
    EXPECT_EQ(info().charList[1].nextAPTime, 123456);
    EXPECT_FALSE(panelObject()->activeSelf());
    EXPECT_EQ(leadHomeCalls, 0);
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == StageSelect::kRunViewScene; }, 120));
}

TEST_F(Launch, TheStartButtonStartsTheFirstStageOfANewAccountAtTheLocalServer) {
    // The local server answers; a new account's save files.
    static std::vector<std::string>* log = &asked;
    // Writes each request down in the same text form the script uses, so starts() works here too,
    // and then has the local server answer it.
    shell::ServerLink::install([](const std::string& path, shell::ServerLink::Method method, const shell::ServerLink::Form& form) {
        std::string line = path;
        for (auto& [k, v] : form) line += " " + k + "=" + v;
        log->push_back(line);
        server::Form f;
        for (auto& [k, v] : form) f.add(k, v);
        // The cast carries the method over by its number, so the two enums have to agree in their
        // values.
        return server::CLogicClients::Instance()->simulate(path, static_cast<server::CLogicClients::HTTPMethod>(method), f);
    });
    server::CLogicClients::Instance()->init();
    panel->curSelectStageName = "Button_Story111001";
    // The button can be tapped only if its parents are active too, which the activeInHierarchy
    // check below confirms.
    under("UI Root/StageSelectMapUI")->setActive(true);
    engine::GameObject* start = under(std::string(StageSelect::kPath) + "/ButtonStart");
    ASSERT_TRUE(start->activeInHierarchy());
    std::optional<engine::Vec2> at = engine::input::InputScript::locate(*start);
    ASSERT_TRUE(at);
    // Frames are run for the tap, so the clock may move. The time is taken before and after, and
    // the stamped time has to lie between the two.
    const int64_t before = shell::ActionPoints::now(loop.world().clock());
    // Goes through the input as a player's tap would, so the button's own wiring is tested along
    // with the launch.
    loop.world().input().tap(*at);
    loop.step(2);
    const int64_t after = shell::ActionPoints::now(loop.world().clock());

    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(starts(), std::vector<std::string>{"user/morvane/stage/start/ k_idx=12010001 d_idx=12011001 s_idx=111001"});
    const auto& coins = StageSelect::hudRoundCoin();
    ASSERT_EQ(coins.size(), 5u);
    EXPECT_TRUE(coins[0] >= 11 && coins[0] < 21) << coins[0];  // first-clear gold of the stage's one round
    EXPECT_EQ(std::count(coins.begin(), coins.end(), -1), 4);
    // The gold shown must be the list the server itself keeps for this run, not just one of the
    // right shape.
    EXPECT_EQ(server::CLogicClients::Instance()->roundrate, coins);
    EXPECT_EQ(StageSelect::hudRoundList(), std::vector<std::string>{"1110011"});
    EXPECT_EQ(StageSelect::hudStageType, StageSelect::kStory);
    EXPECT_EQ(points(), (std::vector<int>{4, 4}));
    for (const auto& hero : info().charList) {
        EXPECT_GE(hero.nextAPTime, before);
        EXPECT_LE(hero.nextAPTime, after);
    }
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == StageSelect::kRunViewScene; }, 120));
    EXPECT_EQ(loop.world().contentErrors(), 0);
}

// The sprite on the button decides what a press does: with "World_Reword" it asks about the reward
// instead of starting the selected stage.
TEST_F(Launch, TheRewardSpriteAsksAboutTheRewardAndLaunchesNothing) {
    engine::GameObject* start = under(std::string(StageSelect::kPath) + "/ButtonStart");
    start->getComponent<engine::ui::Sprite>()->setSpriteName("World_Reword");
    panel->curSelectStageName = "Button_Story111001";
    panel->stagePopupOpen(start);
    EXPECT_EQ(dialog(), "보상을 받으시겠습니까?");
    EXPECT_TRUE(handed().empty());
    EXPECT_TRUE(StageSelect::hudRoundList().empty());
    EXPECT_TRUE(asked.empty());
    // Yes sends no request either, so answering the question must not turn into a start or cost
    // points.
    answer(shell::PublicPopup::kYes);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(points(), (std::vector<int>{5, 5}));
}
