/*
 * Feeds short texts to the three sheet readers and compares the columns they fill. A sheet maps a
 * column name to its cells in the order read, so the tests ask for whole columns. Where a read
 * must succeed, a helper in the first namespace runs the reader and returns the sheet. Where it
 * must fail, the test calls the reader itself and looks for a fragment of the error text. The last
 * two tests bracket the nesting limit of 256 from both sides.
 */
#include "shell/SheetReader.h"

#include <gtest/gtest.h>

using namespace shell::sheetreader;

namespace {
// EXPECT is used because an ASSERT cannot stand in a function that returns a value. After a failed
// read the test therefore goes on with whatever the sheet holds, and the reader's message is
// printed beside the failure.
shell::Sheet xml(const std::string& text) {
    shell::Sheet s;
    std::string err;
    EXPECT_TRUE(readXml(text, s, err)) << err;
    return s;
}
// Works as xml() does, for a text whose top level is the array of row objects.
shell::Sheet rows(const std::string& text) {
    shell::Sheet s;
    std::string err;
    EXPECT_TRUE(readJsonRows(text, s, err)) << err;
    return s;
}
// Works as xml() does, for a text whose top level is an object with the rows under its last key.
shell::Sheet wrapped(const std::string& text) {
    shell::Sheet s;
    std::string err;
    EXPECT_TRUE(readWrappedJson(text, s, err)) << err;
    return s;
}
}  // namespace

TEST(XmlSheet, RowsAreChildrenAndCellsTheirInnerText) {
    // The first name is split by a child element, and its three pieces must join to one text with
    // the inner space kept. The CDATA cell must come through as the literal characters, not as
    // markup.
    shell::Sheet s = xml(R"(<?xml version="1.0" encoding="utf-8"?>
<sheet kind="ignored">
  <row id="1"><iindex>1</iindex><sname a="x">검<b>은</b> 기사</sname></row>
  <!-- a comment is no row -->
  <row><iindex>2</iindex><sname><![CDATA[<b>]]></sname><iextra/></row>
</sheet>)");
    EXPECT_EQ(s["iindex"], (shell::SheetColumn{"1", "2"}));
    EXPECT_EQ(s["sname"], (shell::SheetColumn{"검은 기사", "<b>"}));
    EXPECT_EQ(s["iextra"], (shell::SheetColumn{""}));  // an extra cell adds to that column only
    // Attributes of a row or a cell make no column. The check uses contains because indexing with
    // [] would add the column it asks about.
    EXPECT_FALSE(s.contains("id"));
    EXPECT_FALSE(s.contains("a"));
}

TEST(XmlSheet, MissingCellShiftsTheColumnUp) {
    // The second row has no b, so the z of the third row lands at index 1 of that column while its
    // a stands at index 2. An index names the same row in two columns only if no row leaves out a
    // cell. The third row also shows that cell order within a row is free.
    shell::Sheet s = xml("<s><r><a>1</a><b>x</b></r><r><a>2</a></r><r><b>z</b><a>3</a></r></s>");
    EXPECT_EQ(s["a"], (shell::SheetColumn{"1", "2", "3"}));
    EXPECT_EQ(s["b"], (shell::SheetColumn{"x", "z"}));
}

TEST(XmlSheet, MalformedTextIsReported) {
    shell::Sheet s;
    std::string err;
    // The row is closed while its cell is still open.
    EXPECT_FALSE(readXml("<s><r><a>1</r></s>", s, err));
    EXPECT_NE(err.find("malformed XML"), std::string::npos) << err;
    // Here the return value alone counts, since err may still hold the message of the call above.
    EXPECT_FALSE(readXml("", s, err));
}

TEST(JsonSheet, ColumnsComeFromTheFirstRow) {
    // Cells keep the spelling of the source, so 1.50 does not become 1.5, and null turns into the
    // text "null". A key first met in the second row is dropped without an error.
    shell::Sheet s = rows(R"([{"iindex": "1", "sname": null, "f": 1.50, "n": 7, "b": true},
                       {"iindex": "2", "sname": "two", "f": 2, "n": -3, "b": false, "later": "x"}])");
    EXPECT_EQ(s["iindex"], (shell::SheetColumn{"1", "2"}));
    EXPECT_EQ(s["sname"], (shell::SheetColumn{"null", "two"}));
    EXPECT_EQ(s["f"], (shell::SheetColumn{"1.50", "2"}));
    EXPECT_EQ(s["n"], (shell::SheetColumn{"7", "-3"}));
    EXPECT_EQ(s["b"], (shell::SheetColumn{"true", "false"}));
    EXPECT_FALSE(s.contains("later"));
}

TEST(JsonSheet, NestedValuesReadAsTheirJsonText) {
    // The text is written again without spaces, but the keys stay in source order, z before a.
    shell::Sheet s = rows(R"([{"a": [3, 10], "o": {"z": 1, "a": [null]}}])");
    EXPECT_EQ(s["a"], (shell::SheetColumn{"[3,10]"}));
    EXPECT_EQ(s["o"], (shell::SheetColumn{R"({"z":1,"a":[null]})"}));
}

TEST(JsonSheet, BrokenSheetsAreReported) {
    // The fragment in `why` is searched for within the message, so the wording around it may
    // change. Rows are counted from 0: in the first case the second object is the one that lacks
    // b, and the message calls it row 1.
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {R"([{"a": "1", "b": "2"}, {"a": "3"}])", "row 1 lacks the key \"b\""},
        {R"([])", "no rows"},
        {R"({"a": "1"})", "not an array of objects"},
        {R"([{"a": "1"}, 5])", "element 1 is not an object"},
        {R"([{"a": "1"},)", "malformed JSON"},
    };
    // Each case gets a fresh sheet and message, so an earlier error cannot satisfy a later check.
    for (auto& c : cases) {
        shell::Sheet s;
        std::string err;
        EXPECT_FALSE(readJsonRows(c.text, s, err)) << c.text;
        EXPECT_NE(err.find(c.why), std::string::npos) << c.text << " gave: " << err;
    }
}

TEST(WrappedJsonSheet, RowsComeFromTheLastKey) {
    // Reading the first key instead of the last would give the single cell "old".
    shell::Sheet s = wrapped(R"({"activeskill": [{"iindex": "old"}],
                          "meta": {"x": [1, 2]},
                          "rows": [{"iindex": "99060001", "ilevel": [3, 10, 25], "ivalues": [], "snote": null,
                                    "smixed": [1, "a"], "fdelay": 0.5},
                                   {"iindex": "99060002", "ilevel": [7], "ivalues": [-1, 2], "snote": "x",
                                    "smixed": "t", "fdelay": 1}]})");
    EXPECT_EQ(s["iindex"], (shell::SheetColumn{"99060001", "99060002"}));
    // An array of numbers is joined with slashes: [3, 10, 25] gives "3/10/25", [7] gives "7" and
    // an empty array gives an empty cell.
    EXPECT_EQ(s["ilevel"], (shell::SheetColumn{"3/10/25", "7"}));
    EXPECT_EQ(s["ivalues"], (shell::SheetColumn{"", "-1/2"}));
    EXPECT_EQ(s["snote"], (shell::SheetColumn{"null", "x"}));
    // An array that mixes a number with a text is not joined and keeps its JSON text.
    EXPECT_EQ(s["smixed"], (shell::SheetColumn{R"([1,"a"])", "t"}));
    EXPECT_EQ(s["fdelay"], (shell::SheetColumn{"0.5", "1"}));
}

TEST(WrappedJsonSheet, OnlyTheLastKeyMustHoldRows) {
    // An earlier key that holds something else does not matter...
    shell::Sheet s = wrapped(R"({"version": 3, "bad": [1, [2]], "rows": [{"a": "1"}]})");
    EXPECT_EQ(s["a"], (shell::SheetColumn{"1"}));
    // ...but the last one must hold an array of objects.
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"rows": [{"a": "1"}], "version": 3})", "does not hold an array of objects"},
        {R"({"rows": [{"a": "1"}], "more": {"a": "1"}})", "does not hold an array of objects"},
        {R"({"rows": [{"a": "1"}, [2]]})", "not an object"},
        {R"({"rows": [{"a": "1", "b": "1"}, {"a": "2"}]})", "lacks the key \"b\""},
        {R"({"rows": []})", "no rows"},
        {R"({})", "no keys"},
        {R"([{"a": "1"}])", "not an object"},
    };
    for (auto& c : cases) {
        shell::Sheet bad;
        std::string err;
        EXPECT_FALSE(readWrappedJson(c.text, bad, err)) << c.text;
        EXPECT_NE(err.find(c.why), std::string::npos) << c.text << " gave: " << err;
    }
}

namespace {
// Repeats `open`, then puts `inner`, then repeats `close`. With an empty `close` it leaves
// elements unclosed, or lays complete fragments side by side without nesting them.
std::string nested(size_t depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string out;
    out.reserve(depth * (open.size() + close.size()) + inner.size());
    for (size_t i = 0; i < depth; ++i) out += open;
    out += inner;
    for (size_t i = 0; i < depth; ++i) out += close;
    return out;
}
}  // namespace

// Each case is a fault once found in the readers: an error that escaped them, or a stack that
// ran out on deep nesting.
TEST(SheetReaders, HostileTextIsAnErrorNeverAnEscapeOrACrash) {
    // Lets one table drive all three readers.
    enum Reader { Xml, Rows, Wrapped };
    struct Case {
        const char* what;
        Reader reader;
        std::string text;
        const char* why;
    };
    // 1e388 and -1e400 lie beyond the range of a double, whose largest value is about 1.8e308.
    // Such a number fails the whole text even under a key that is not read as rows. The unclosed
    // elements must give the depth message, so the limit has to act before the end of the text is
    // reached.
    const Case cases[] = {
        {"overflowing number in a cell", Rows, R"([{"a": 1e388}])", "malformed JSON"},
        {"overflowing number in a nested cell", Rows, R"([{"a": [1, -1e400]}])", "malformed JSON"},
        {"overflowing number in a skill sheet", Wrapped, R"({"rows": [{"a": [1e388]}]})", "malformed JSON"},
        {"overflowing number before the rows", Wrapped, R"({"v": 1e388, "rows": [{"a": "1"}]})", "malformed JSON"},
        {"deep array in a cell", Rows, "[{\"a\": " + nested(100000, "[", "1", "]") + "}]", "nested deeper than 256"},
        {"deep object in a cell", Rows, "[{\"a\": " + nested(100000, "{\"k\":", "1", "}") + "}]",
         "nested deeper than 256"},
        {"deep arrays at the top", Rows, nested(100000, "[", "", "]"), "nested deeper than 256"},
        {"deep skill cell", Wrapped, "{\"rows\": [{\"a\": " + nested(300, "[", "", "]") + "}]}",
         "nested deeper than 256"},
        {"deep elements in a cell", Xml, "<s><r><c>" + nested(100000, "<e>", "t", "</e>") + "</c></r></s>",
         "nested deeper than 256"},
        {"deep elements unclosed", Xml, nested(100000, "<e>", "", ""), "nested deeper than 256"},
    };
    for (auto& c : cases) {
        shell::Sheet s;
        std::string err;
        // The reader has to report by its return value. An exception leaving it would end the test
        // here and skip the remaining cases.
        bool ok = c.reader == Xml ? readXml(c.text, s, err)
                  : c.reader == Rows ? readJsonRows(c.text, s, err)
                                     : readWrappedJson(c.text, s, err);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_NE(err.find(c.why), std::string::npos) << c.what << " gave: " << err;
    }
}

TEST(SheetReaders, NestingUpToTheLimitStillReads) {
    // 256 levels in all, the sheet's own array and row included.
    shell::Sheet js = rows("[{\"a\": " + nested(254, "[", "", "]") + "}]");
    EXPECT_EQ(js["a"][0], nested(254, "[", "", "]"));
    // Brackets inside texts are no nesting.
    shell::Sheet text = rows(R"([{"a": ")" + std::string(1000, '[') + R"("}])");
    EXPECT_EQ(text["a"][0], std::string(1000, '['));
    // The document element, a row, a cell and 253 levels beneath it.
    shell::Sheet xs = xml("<s><r><c>" + nested(253, "<e>", "deep", "</e>") + "</c></r></s>");
    EXPECT_EQ(xs["c"][0], "deep");
    // Self-closing elements, comments, CDATA and declarations open no level.
    shell::Sheet marks = xml("<?xml version=\"1.0\"?><!DOCTYPE s><s>" +
                      nested(300, "<r><c>1</c><x/></r>", "", "") + nested(300, "<!-- <a> -->", "", "") +
                      "<r><c><![CDATA[" + nested(300, "<a>", "", "") + "]]></c></r></s>");
    // 300 cells come from the repeated rows and one from the CDATA row at the end.
    EXPECT_EQ(marks["c"].size(), 301u);
}
