/*
 * Runs short JSON texts through the three readers and the writer and checks what comes back. One
 * reader expects an object at the top and gives null for empty text; the other two expect an array
 * of rows, and the string one turns every cell into text. Input that cannot be read, or has the
 * wrong shape, has to end in std::invalid_argument, so callers need to catch one type.
 */
#include "shell/JsonParser.h"

#include <gtest/gtest.h>

TEST(JsonParser, ReadersAndWriter) {
    EXPECT_TRUE(shell::JsonParser::jsonReader("").is_null());
    EXPECT_TRUE(shell::JsonParser::jsonReader("null").is_null());
    auto ob = shell::JsonParser::jsonReader(R"({"z": 1, "a": {"b": [1, "x"]}})");
    EXPECT_EQ(ob["z"], 1);
    EXPECT_EQ(ob["a"]["b"][1], "x");
    EXPECT_EQ(shell::JsonParser::jsonWriter(ob), R"({"z":1,"a":{"b":[1,"x"]}})");  // key order kept

    auto rows = shell::JsonParser::jsonArrayStringReader(R"([{"s": "t", "i": 3, "n": null, "f": 1.5}])");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["s"], "t");
    EXPECT_EQ(rows[0]["i"], "3");
    EXPECT_EQ(rows[0]["n"], "null");
    EXPECT_EQ(rows[0]["f"], "1.5");
    EXPECT_EQ(shell::JsonParser::jsonArrayReader(R"([{"a": 1}, {"a": 2}])")[1]["a"], 2);
}

TEST(JsonParser, UnreadableOrWrongShapedTextThrowsOneKindOfError) {
    // Both texts are balanced, so they test depth and not a missing bracket. The 300 levels of
    // deepCell sit in one cell of a well-formed row.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepCell = "[{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}]";
    EXPECT_THROW(shell::JsonParser::jsonReader("{\"a\":"), std::invalid_argument);
    EXPECT_THROW(shell::JsonParser::jsonReader("[1]"), std::invalid_argument);
    EXPECT_THROW(shell::JsonParser::jsonReader("{\"a\": 1e388}"), std::invalid_argument);  // out of range
    EXPECT_THROW(shell::JsonParser::jsonReader(deep), std::invalid_argument);
    EXPECT_THROW(shell::JsonParser::jsonArrayReader("{}"), std::invalid_argument);
    EXPECT_THROW(shell::JsonParser::jsonArrayReader("[{\"a\": -1e400}]"), std::invalid_argument);
    EXPECT_THROW(shell::JsonParser::jsonArrayStringReader("[1]"), std::invalid_argument);
    EXPECT_THROW(shell::JsonParser::jsonArrayStringReader(deepCell), std::invalid_argument);
}
