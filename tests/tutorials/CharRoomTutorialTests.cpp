// The first-play chain's order: which step a restart resumes with, and which step follows which.
#include "tutorials/CharRoomTutorialControll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tutorials::CharRoomTutorialControll;

TEST(CharRoomTutorialOrder, ARestartResumesAfterTheLatestRecordedStep) {
    struct Case {
        std::vector<std::string> recorded;
        const char* resume;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{"30000", "150000"}, ""},  // other ids do not count
        {{"151000"}, "tutorial151500"},
        {{"151000", "151500"}, "tutorial152000"},
        {{"152000"}, "tutorial152500"},
        {{"152500"}, "tutorial153000"},
        {{"153000"}, "tutorial153300"},
        {{"153300"}, "tutorial153600"},
        {{"153600"}, "tutorial153900"},
        {{"153900"}, "tutorial154000"},
        {{"154000"}, "tutorial154300"},
        {{"154300"}, "tutorial154600"},
        // the latest step decides, in whatever order the list holds them
        {{"154300", "151000", "153000"}, "tutorial154600"},
        {{"152500", "151000"}, "tutorial153000"},
        {{"154600"}, ""},  // the last step is never recorded; alone it says nothing
    };
    for (const Case& c : cases) EXPECT_EQ(CharRoomTutorialControll::resumeRoutine(c.recorded), c.resume) << ::testing::PrintToString(c.recorded);
}

TEST(CharRoomTutorialOrder, EachStepIsFollowedByTheNextAndAnythingElseByTheFirst) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"151000", "tutorial151500"}, {"151500", "tutorial152000"}, {"152000", "tutorial152500"},
        {"152500", "tutorial153000"}, {"153000", "tutorial153300"}, {"153300", "tutorial153600"},
        {"153600", "tutorial153900"}, {"153900", "tutorial154000"}, {"154000", "tutorial154300"},
        {"154300", "tutorial154600"}, {"154600", "tutorial151000"}, {"", "tutorial151000"},
        {"150000", "tutorial151000"},
    };
    for (const auto& [step, next] : cases) EXPECT_EQ(CharRoomTutorialControll::successor(step), next) << step;
}
