#include "engine/JsonText.h"
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <string>

using engine::parseJson;

TEST(JsonText, MalformedOverflowingAndTooDeepTextIsAnErrorNotAnException) {
    struct Case {
        std::string text;
        const char* what;
    };
    const Case cases[] = {
        {"{\"a\":", "truncated"},
        {"[1e388]", "number overflow"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested deeper"},
        {std::string(257, '{'), "nested deeper"},
        {"", "empty"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseJson(c.text, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(JsonText, NestingCountsBracketsOutsideStringsOnly) {
    EXPECT_EQ(engine::jsonNestingDepth(R"({"a": "[[[[\"[[", "b": [[1]]})"), 3);
    std::string deep = std::string(256, '[') + std::string(256, ']');
    auto j = parseJson(deep);
    ASSERT_TRUE(j);
    EXPECT_TRUE(j->is_array());
    EXPECT_FALSE(parseJson("[" + deep + "]"));
}
