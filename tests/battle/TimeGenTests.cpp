// Pending enemy waves: release strictly after their time, in slot order, and bringing the
// earliest wave forward when the field is cleared early.
#include "battle/CharUnitTimeGenData.h"

#include <gtest/gtest.h>

#include <vector>

using battle::CharUnitTimeGenData;

namespace {

std::vector<int> slots(const std::vector<CharUnitTimeGenData>& list) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(e.IntPos());
    return out;
}

std::vector<int> times(const std::vector<CharUnitTimeGenData>& list) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(e.MonGenTime());
    return out;
}

TEST(TimeGen, AWaveIsDueOnlyOnceTheClockPassesItsTime) {
    struct Case {
        double t;
        std::vector<int> released;
    };
    // The comparison is strict: at 5.0 the waves set for 5 still wait, and at 5.0001 slots 1 and 3
    // go. At 10.5 the result is 1, 2, 3 and not 1, 3, 2, so released waves keep their list order
    // instead of being sorted by time.
    for (const Case& c : std::vector<Case>{{0.0, {}}, {5.0, {}}, {5.0001, {1, 3}}, {10.5, {1, 2, 3}}}) {
        SCOPED_TRACE(c.t);
        std::vector<CharUnitTimeGenData> pending{{1, "12000001", 0, 5}, {2, "12000001", 2, 10}, {3, "12000002", 0, 5}};
        auto due = CharUnitTimeGenData::takeDue(pending, c.t);
        EXPECT_EQ(slots(due), c.released);
        // Released waves must leave the pending list, so the two sizes add up to three whatever
        // the clock says.
        EXPECT_EQ(due.size() + pending.size(), 3u);
    }
}

TEST(TimeGen, AZeroTimeIsDueAtTheNextRunningCheck) {
    std::vector<CharUnitTimeGenData> pending{{4, "12000001", 0, 0}};
    // A clock standing at 0 has not passed 0, so even a wave with time 0 waits.
    EXPECT_TRUE(CharUnitTimeGenData::takeDue(pending, 0.0).empty());
    EXPECT_EQ(slots(CharUnitTimeGenData::takeDue(pending, 0.02)), std::vector<int>{4});
}

TEST(TimeGen, TheEarliestWaveIsBroughtForwardOnlyWhenNoneIsDue) {
    std::vector<CharUnitTimeGenData> pending{{1, "a", 0, 20}, {2, "b", 0, 35}, {3, "c", 0, 20}};
    CharUnitTimeGenData::bringNextForward(pending);
    // The smallest time is 20 and slots 1 and 3 share it, so both drop to 0 while 35 stays.
    EXPECT_EQ(times(pending), (std::vector<int>{0, 35, 0}));
    CharUnitTimeGenData::bringNextForward(pending);  // a wave at 0 is still waiting
    EXPECT_EQ(times(pending), (std::vector<int>{0, 35, 0}));
    auto due = CharUnitTimeGenData::takeDue(pending, 0.1);
    EXPECT_EQ(slots(due), (std::vector<int>{1, 3}));
    // With the two waves at 0 gone, 35 is the smallest time left and is now brought forward.
    CharUnitTimeGenData::bringNextForward(pending);
    EXPECT_EQ(times(pending), std::vector<int>{0});
    std::vector<CharUnitTimeGenData> none;
    CharUnitTimeGenData::bringNextForward(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
