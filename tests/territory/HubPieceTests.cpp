// The hub menu's pieces on their own: the review reward's choice on a return and the event
// draw history's match by whole number.
#include "../../territory/src/EventOffer.h"
#include "../../territory/src/ReviewReward.h"

#include <gtest/gtest.h>

namespace {

using territory::EventOffer;
using territory::ReviewReward;

TEST(HubPieces, AReturnGrantsAfterALongAbsenceOrAMarkedOneAndElseOnlyMarks) {
    using Step = ReviewReward::Step;
    // The rows sit on both sides of the limit: an unmarked absence of 49,999,999 only marks and
    // 50,000,000 already grants, while a mark grants even at an absence of 0.
    struct Case {
        int64_t absence;
        bool marked;
        Step step;
    } cases[] = {
        {49'999'999, false, Step::Mark}, {50'000'000, false, Step::Grant}, {0, false, Step::Mark},
        {0, true, Step::Grant},          {49'999'999, true, Step::Grant},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReviewReward::onReturn(c.absence, c.marked), c.step) << c.absence << " marked " << c.marked;
}

TEST(HubPieces, AnEventIsDrawnWhenAHistoryEntryEqualsItsIndexAsAWholeNumber) {
    // Text that is not wholly a number matches nothing, not even itself: "abc" and "" stay undrawn
    // though the history holds both, and "12 " with its trailing blank does not count as 12, while
    // "007" equals "7".
    const std::vector<std::string> history = {"abc", "007", "", "12 "};
    struct Case {
        const char* index;
        bool drawn;
    } cases[] = {
        {"7", true}, {"007", true}, {"8", false}, {"12", false}, {"", false}, {"abc", false}, {"x7", false},
    };
    for (const auto& c : cases) EXPECT_EQ(EventOffer::drawn(c.index, history), c.drawn) << c.index;
    EXPECT_FALSE(EventOffer::drawn("7", {}));
}

}  // namespace
