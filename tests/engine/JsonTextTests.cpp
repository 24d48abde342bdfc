/*
 * Holds parseJson to engine::Json::parse as the reference: a text that is accepted must give the
 * same tree, and one that is refused must give an empty result with a message. Nesting has a
 * limit, with 256 levels accepted and 257 refused. Trees are compared through sameTree, because
 * plain equality lets numbers of different kinds pass. The last test repeats the comparison on the
 * JSON files of the content folder.
 */
#include "engine/JsonText.h"
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using engine::parseJson;

TEST(JsonText, MalformedOverflowingAndTooDeepTextIsAnErrorNotAnException) {
    struct Case {
        std::string text;
        const char* what;
    };
    // The second member only labels a failing case; the wording of the error is not compared with
    // it.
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
    // The object is level 1 and the two arrays under "b" make 3. The six brackets inside the
    // string do not count, not even the two after the escaped quote.
    EXPECT_EQ(engine::jsonNestingDepth(R"({"a": "[[[[\"[[", "b": [[1]]})"), 3);
    std::string deep = std::string(256, '[') + std::string(256, ']');
    auto j = parseJson(deep);
    ASSERT_TRUE(j);
    EXPECT_TRUE(j->is_array());
    EXPECT_FALSE(parseJson("[" + deep + "]"));
}

namespace {

// The same values of the same kinds (a signed, an unsigned and a floating-point 5 compare equal).
bool sameTree(const engine::Json& a, const engine::Json& b) {
    if (a.type() != b.type() || a != b) return false;
    // The trees already compared equal, so both arrays have the same size and b[i] exists. The
    // recursion is there to compare the number kinds further down.
    if (a.is_array())
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameTree(a[i], b[i])) return false;
    if (a.is_object()) {
        // Equal objects have equally many members, so x cannot run past its end while y is still
        // valid.
        auto x = a.begin();
        for (auto y = b.begin(); y != b.end(); ++x, ++y)
            if (x.key() != y.key() || !sameTree(*x, *y)) return false;
    }
    return true;
}

engine::Json fullParse(const std::string& text) { return engine::Json::parse(text.begin(), text.end()); }

}  // namespace

TEST(JsonText, TheTreeIsTheFullParsersForEveryKindOfValue) {
    // The number row holds the largest unsigned and smallest signed 64-bit integers, then the
    // values one past each, which the reference turns into floating point. Among the fractions,
    // 1e-400 is too small for a double and 5e-324 is the smallest one above zero.
    const char* cases[] = {
        R"({"b": 1, "a": [true, false, null], "c": {"d": "e"}})",
        R"([0, -0, 7, -7, 18446744073709551615, -9223372036854775808, 18446744073709551616, -9223372036854775809])",
        R"([1.0, -2.5e3, 1E-2, 0.1, 123456789.123456789, 1e-400, 5e-324])",
        R"(["plain", "tab\tquote\"slash\/back\\", "\b\f\n\r", "\u00e9\ud83d\ude00", "한국어 텍스트 ✓ 😀"])",
        R"({"k": 1, "k": 2, "j": 3})",
        " \t\r\n {} ",
        "[[], {}, [[]], \"\"]",
        "\"alone\"",
        "42",
    };
    for (const char* text : cases) {
        auto tree = parseJson(text);
        ASSERT_TRUE(tree) << text;
        EXPECT_TRUE(sameTree(*tree, fullParse(text))) << text << " gave " << tree->dump();
    }
}

TEST(JsonText, TextTheFullParserRefusesIsRefused) {
    const char* cases[] = {
        "[01]", "[1.]", "[.5]", "[+1]", "[-]", "[1e]", "{\"a\" 1}", "{\"a\": 1,}", "[1,]", "[1 2]",
        "{a: 1}", "[tru]", "[nul]", "\"open", "\"bad \\x escape\"", "\"raw\ttab\"", "\"\xff\xfe\"",
        "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xe2\x82\"", "\"\\ud800\"", "{} {}", "[1]x",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(parseJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonText, EveryContentFileParsesToTheFullParsersTree) {
    int files = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(MORVANE_SOURCE_DIR "/content")) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode avoids line-end translation, so the parser sees the bytes on disk.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        auto tree = parseJson(text.str());
        ASSERT_TRUE(tree) << entry.path();
        EXPECT_TRUE(sameTree(*tree, fullParse(text.str()))) << entry.path();
        ++files;
    }
    // Without this a folder with no JSON files would pass, as the loop would check nothing.
    EXPECT_GT(files, 50);
}
