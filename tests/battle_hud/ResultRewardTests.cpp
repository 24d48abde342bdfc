// The result screen's reward reading on its own: which drops the box step gives, the reply's
// values as text and numbers, and the experience per hero.
#include "../../battle_hud/src/ResultRewards.h"
#include "engine/Json.h"
#include "engine/JsonText.h"

#include <gtest/gtest.h>

namespace {

using battle_hud::ResultRewards;

// Dereferences the parse result unchecked, so callers must pass text that is valid JSON.
engine::Json parsed(const char* text) { return *engine::parseJson(text); }

// The index must be exactly eight digits, so "9902100" with seven and "990210030" with nine both
// fail, as does a letter in the last place. A good index with an empty key is no drop either.
TEST(ResultRewards, ADropNeedsAnEightDigitIndexAndAKey) {
    struct Case {
        const char* index;
        const char* key;
        bool drop;
    } cases[] = {
        {"99021003", "item:7", true},  {"99050011", "flwr:9", true}, {"-1", "", false},
        {"99021003", "", false},       {"9902100", "item:7", false}, {"990210030", "item:7", false},
        {"9902100x", "item:7", false}, {"", "item:7", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ResultRewards::isDrop(c.index, c.key), c.drop) << c.index << " / " << c.key;
}

TEST(ResultRewards, ValuesReadAsTextAndAsNumbers) {
    const engine::Json j = parsed(R"({"n": 99021003, "s": "item:7", "neg": -1, "f": 1.5, "b": true})");
    EXPECT_EQ(ResultRewards::asText(j, "n"), "99021003");
    EXPECT_EQ(ResultRewards::asText(j, "s"), "item:7");
    EXPECT_EQ(ResultRewards::asText(j, "neg"), "-1");
    EXPECT_EQ(ResultRewards::asText(j, "b"), "true");
    EXPECT_EQ(ResultRewards::asText(j, "missing"), "");
    EXPECT_EQ(ResultRewards::asInt(j, "n"), 99021003);
    // Text that is no number and a missing key both give 0, so a caller cannot tell either from a
    // stored 0.
    EXPECT_EQ(ResultRewards::asInt(j, "s"), 0);
    EXPECT_EQ(ResultRewards::asInt(j, "missing"), 0);
}

TEST(ResultRewards, TheExperienceIsKeptPerHeroAndAReplyThatIsNoRecordReadsEmpty) {
    // Hero 9 is there beforehand to show that readExp adds to the map without clearing it.
    std::map<int, int> exp{{9, 1}};
    ResultRewards::readExp(parsed(R"({"herosExp": [{"heroIndex": 0, "obtainExp": 40}, {"heroIndex": 2, "obtainExp": 7}]})"), exp);
    EXPECT_EQ(exp, (std::map<int, int>{{0, 40}, {2, 7}, {9, 1}}));

    // "[1, 2]" and "5" are valid JSON yet no objects; they too become an empty object.
    for (const char* reply : {"", "not json", "[1, 2]", "5"}) {
        const engine::Json r = ResultRewards::record(reply);
        EXPECT_TRUE(r.is_object()) << reply;
        EXPECT_TRUE(r.empty()) << reply;
    }
    EXPECT_EQ(ResultRewards::asText(ResultRewards::record(R"({"rewardKey": "k"})"), "rewardKey"), "k");
}

}  // namespace
