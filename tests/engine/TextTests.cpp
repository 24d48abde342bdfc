// The shared text helpers: whole numbers, prefixes, replacing, splitting, "(Clone)".
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <optional>

namespace text = engine::text;

TEST(TextNumbers, AWholeNumberIsASignAndDigitsOnlyWithinRange) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int. The last entry holds digits that are not ASCII, and they are refused too.
    const Case cases[] = {
        {"", std::nullopt},          {"+", std::nullopt},           {"-", std::nullopt},
        {"-0", 0},                   {"+12", 12},                   {"-12", -12},
        {"007", 7},                  {"12abc", std::nullopt},       {" 12", std::nullopt},
        {"12 ", std::nullopt},       {"1.5", std::nullopt},         {"+-1", std::nullopt},
        {"--1", std::nullopt},       {"2147483647", 2147483647},    {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"99999999999", std::nullopt},
        {"0x10", std::nullopt},      {"١٢", std::nullopt},
    };
    // The quotes in the failure message make leading and trailing blanks visible.
    for (const Case& c : cases) EXPECT_EQ(text::parseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextNumbers, TheWideParserTakesTheWideRangeAndTheDefaultStandsForFailures) {
    // One above the largest int, so a parser that went through int would fail here.
    EXPECT_EQ(text::parseInt64("2147483648"), 2147483648LL);
    EXPECT_EQ(text::parseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(text::parseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(text::parseInt64("+"), std::nullopt);
    EXPECT_EQ(text::toInt("12abc", -1), -1);
    // Without a second argument the default is 0; this text is out of range for int, so it gives
    // that default.
    EXPECT_EQ(text::toInt("2147483648"), 0);
    EXPECT_EQ(text::toInt("+41", -1), 41);
}

TEST(TextParts, PrefixReplaceSplitAndClone) {
    EXPECT_TRUE(text::startsWith("9902001", "9902"));
    EXPECT_TRUE(text::startsWith("abc", ""));
    EXPECT_FALSE(text::startsWith("99", "9902"));
    EXPECT_FALSE(text::startsWith("x9902", "9902"));

    // Each row is input, searched text, replacement, result. In the third, the match starts at the
    // second character: "1" stays and "0001" becomes "1001". An empty searched text leaves the
    // input as it is.
    const std::tuple<const char*, const char*, const char*, const char*> replaced[] = {
        {"a#$b#$", "#$", "Nick", "aNickbNick"},
        {"aaa", "a", "aa", "aaaaaa"},  // what was put in is not searched again
        {"10001", "0001", "1001", "11001"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
    };
    for (auto [in, from, to, out] : replaced) EXPECT_EQ(text::replaceAll(in, from, to), out) << in;

    using Parts = std::vector<std::string>;
    // There is always one part more than there are separators: "a//b/" has three slashes and gives
    // four parts, and empty text gives one empty part.
    const std::pair<const char*, Parts> splits[] = {
        {"1/2/3", {"1", "2", "3"}}, {"", {""}}, {"/", {"", ""}}, {"a//b/", {"a", "", "b", ""}}, {"abc", {"abc"}},
    };
    for (const auto& [in, parts] : splits) EXPECT_EQ(text::split(in, '/'), parts) << in;

    // Every complete "(Clone)" goes, also in the middle of a name; an unfinished one stays.
    EXPECT_EQ(text::withoutClone("Hero(Clone)(Clone)"), "Hero");
    EXPECT_EQ(text::withoutClone("Hero(Clone) 2"), "Hero 2");
    EXPECT_EQ(text::withoutClone("(Clone"), "(Clone");
}
