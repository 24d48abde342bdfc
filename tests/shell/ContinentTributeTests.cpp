/*
 * Checks which continent row can be collected today: a row is open when its index lies below both
 * the number of cleared territories and the number of cleared tributes and its last take is before
 * today. Each user record is built fresh, mostly through `Player`, and tests that depend on names
 * write the "continent" sheet into the table store. `collectable` is asked about the user alone,
 * while `firstCollectable` also needs the sheet, because the named rows limit its search. Both
 * take the date as a yyyymmdd number, so only the test of `today` sets the clock.
 */
#include "engine/Clock.h"
#include "engine/TestLoop.h"
#include "shell/AutoXmlParser.h"
#include "shell/ContinentTribute.h"
#include "shell/Dominion.h"
#include "shell/MorVane.h"
#include "shell/Stage.h"
#include "shell/TributeStage.h"
#include "shell/UserInfo.h"

#include "SheetFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using shell::ContinentTribute;

namespace {

// A player whose first realm has one territory per entry of `territories` (its last stage cleared
// that often) and one tribute per entry of `tributes` (clear count, last take).
struct Player {
    std::vector<int> territories;
    std::vector<std::pair<int, std::optional<std::string>>> tributes;

    std::shared_ptr<shell::UserInfo> build() const {
        auto u = shell::UserInfo::Create();
        auto realm = std::make_shared<shell::MorVane>();
        for (int clears : territories) {
            auto d = std::make_shared<shell::Dominion>();
            // An uncleared first stage before the last shows that only the last one counts.
            d->morvaneStageList.push_back(std::make_shared<shell::Stage>());
            auto last = std::make_shared<shell::Stage>();
            last->stageClearCount = clears;
            d->morvaneStageList.push_back(last);
            realm->dominionList.push_back(d);
        }
        // The realm is added even when `territories` is empty, so `morvaneData[0]` exists on each
        // built user.
        u->morvaneData.push_back(realm);
        for (auto& [clears, take] : tributes) {
            auto t = std::make_shared<shell::TributeStage>();
            t->tributeClearCount = clears;
            t->lastTakeTime = take;
            u->tributes.push_back(t);
        }
        return u;
    }
};

class Tributes : public ::testing::Test {
protected:
    engine::TestLoop loop;
    shell::AutoXmlParser& store = shelltest::tableStore(loop);
    // Replaces the whole sheet with a single column, one inner list per row, so nothing stays from
    // an earlier call.
    void continents(std::vector<std::vector<std::string>> names) {
        store.xmlData["continent"] = shelltest::sheetOf({"Continentname"}, std::move(names));
    }
};

}  // namespace

TEST_F(Tributes, TheFirstRowBelowBothCountsNotTakenTodayIsCollectable) {
    struct Case {
        const char* what;
        Player player;
        int today;
        const char* rows;  // row i collectable: 'y'
        int first;
    };
    // Traced for "first taken, second not": two territories and two tributes are cleared, so rows
    // 0 and 1 are in range. Row 0 was taken on 20260101, which is today, and row 1 on 20251231, so
    // only row 1 opens and the first index is 1.
    const Case cases[] = {
        {"never taken (empty)", {{1, 1}, {{1, ""}, {1, ""}}}, 20260101, "yy-", 0},
        {"never taken (missing)", {{1}, {{1, std::nullopt}}}, 20260101, "y--", 0},
        {"taken yesterday", {{1}, {{1, "20251231"}}}, 20260101, "y--", 0},
        {"taken today", {{1}, {{1, "20260101"}}}, 20260101, "---", -1},
        {"taken later than today", {{1}, {{1, "20260102"}}}, 20260101, "---", -1},
        {"first taken, second not", {{1, 1}, {{1, "20260101"}, {1, "20251231"}}}, 20260101, "-y-", 1},
        {"row beyond the cleared territories", {{1, 0}, {{1, "20260101"}, {1, ""}}}, 20260101, "---", -1},
        {"row beyond the cleared tributes", {{1, 1}, {{1, "20260101"}, {0, ""}}}, 20260101, "---", -1},
        {"no tribute cleared", {{1, 1}, {{0, ""}, {0, ""}}}, 20260101, "---", -1},
        {"no territory cleared", {{0}, {{1, ""}}}, 20260101, "---", -1},
        // The counts are counts: the second tribute being the cleared one still opens row 0.
        {"counted, not matched", {{0, 1}, {{0, ""}, {1, "20260101"}}}, 20260101, "y--", 0},
        {"not a number counts as never taken", {{1}, {{1, "soon"}}}, 20260101, "y--", 0},
        {"more territories than tribute records", {{1, 1, 1}, {{1, "20260101"}}}, 20260101, "---", -1},
    };
    // Three names stand against at most two tribute records, so row 2 is asked of each player and
    // an index past the records must give false.
    continents({{"North"}, {"East"}, {"South"}});
    for (const auto& c : cases) {
        auto u = c.player.build();
        EXPECT_EQ(ContinentTribute::firstCollectable(*u, store, c.today), c.first) << c.what;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ContinentTribute::collectable(*u, i, c.today), c.rows[i] == 'y') << c.what << " row " << i;
    }
}

TEST_F(Tributes, TheRowsInUseEndAtTheFirstEmptyName) {
    continents({{"North"}, {""}, {"South"}});
    EXPECT_EQ(ContinentTribute::rowCount(store), 1);
    // Row 2 would be collectable, but the empty name of row 1 ends the list before it.
    auto u = Player{{1, 1, 1}, {{1, "20260101"}, {1, "20260101"}, {1, ""}}}.build();
    EXPECT_TRUE(ContinentTribute::collectable(*u, 2, 20260101));
    EXPECT_EQ(ContinentTribute::firstCollectable(*u, store, 20260101), -1);
    // A store without the sheet has to count as one without rows; the absent key is no error.
    store.xmlData.erase("continent");
    EXPECT_EQ(ContinentTribute::rowCount(store), 0);
}

TEST_F(Tributes, CountsReadTheFirstRealmsLastStagesAndTheClearedTributes) {
    // Each cleared entry adds 1 however often it was cleared: 2, 0 and 1 clears make two
    // territories, and the tributes with 3 and 1 clears make two.
    auto u = Player{{2, 0, 1}, {{0, ""}, {3, ""}, {1, ""}, {0, ""}}}.build();
    // This realm shares a cleared territory with the first, so a count over all realms would give
    // 3 instead of 2.
    auto second = std::make_shared<shell::MorVane>();
    second->dominionList.push_back(u->morvaneData[0]->dominionList[0]);
    u->morvaneData.push_back(second);
    u->morvaneData[0]->dominionList.push_back(std::make_shared<shell::Dominion>());  // no stages
    EXPECT_EQ(ContinentTribute::clearedTerritoryCount(*u), 2);
    EXPECT_EQ(ContinentTribute::clearedTributeCount(*u), 2);
    EXPECT_EQ(ContinentTribute::clearedTerritoryCount(*shell::UserInfo::Create()), 0);
}

TEST_F(Tributes, TodayIsTheClocksLocalDate) {
    // The times lie at the start, the end and the middle of a day. Month and day keep two digits
    // each: 2027 × 10000 + 3 × 100 + 5 = 20270305.
    const std::pair<const char*, int> cases[] = {
        {"2026-01-01T00:00:00", 20260101}, {"2027-03-05T23:59:59", 20270305}, {"1999-12-31T12:00:00", 19991231}};
    for (auto [date, today] : cases) {
        ASSERT_TRUE(loop.clock().setStartDate(date));
        EXPECT_EQ(ContinentTribute::today(), today) << date;
    }
}
