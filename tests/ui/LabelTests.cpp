/*
 * Checks how a label wraps, cuts, resizes or shrinks its text. The fixture swaps in simple font
 * metrics, so the expected breaks can be counted by hand: at font size 10, a width of 50 holds
 * five characters. Tests set a text and then read the processed text and, where it matters, the
 * resulting size.
 */
#include "engine/TestLoop.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

// A grid: every character one font size wide, every line one font size high.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { FontMetrics::set({1.0f, 1.0f, 1.0f}); }
    // The metrics are shared by all labels, so without this reset later tests in the same program
    // would measure with the grid.
    void TearDown() override { FontMetrics::reset(); }
    TestLoop loop;
    Label* label(int width, int height, Overflow o = Overflow::ClampContent) {
        auto* l = loop.create("L")->addComponent<Label>();
        l->setFontSize(10);
        l->setOverflow(o);
        l->setDimensions(width, height);
        return l;
    }
};

}  // namespace

TEST_F(LabelTest, ProcessedTextWrapsAndCuts) {
    // A maxLines of 0 sets no line limit. As an example of a cut, 50 by 20 holds two lines of five
    // characters, so "klmno" is dropped and isCut() becomes true.
    struct Case {
        const char* text;
        int width, height, maxLines;
        const char* shown;
        bool cut;
    } cases[] = {
        {"ab\\ncd", 100, 100, 0, "ab\ncd", false},                    // literal backslash-n
        {"abcdefghij", 50, 100, 0, "abcde\nfghij", false},           // wraps before the character
        {"hello world foo", 80, 100, 0, "hello\nworld\nfoo", false},  // wraps at the last space
        {"abcdefghijklmno", 50, 20, 0, "abcde\nfghij", true},        // cut at the height
        {"abcdefghijklmno", 50, 100, 1, "abcde", true},              // line limit
        {"가나다라마바", 30, 100, 0, "가나다\n라마바", false},
        {"a\\n\\nb", 50, 100, 0, "a\n\nb", false},
        {"back\\slash", 100, 100, 0, "back\\slash", false},
    };
    for (auto& c : cases) {
        auto* l = label(c.width, c.height);
        l->setMaxLineCount(c.maxLines);
        l->setText(c.text);
        EXPECT_EQ(l->processedText(), c.shown) << c.text;
        EXPECT_EQ(l->isCut(), c.cut) << c.text;
    }
}

TEST_F(LabelTest, AFullLabelIgnoresFurtherCharacters) {
    // What a typewriter relies on: once the label is full, adding text changes nothing shown.
    auto* l = label(30, 20);
    l->setText("abcdef");
    EXPECT_EQ(l->processedText(), "abc\ndef");
    l->setText("abcdefg");
    EXPECT_EQ(l->processedText(), "abc\ndef");
    EXPECT_EQ(l->processedLines(), (std::vector<std::string>{"abc", "def"}));
}

TEST_F(LabelTest, OverflowModes) {
    // The 1 by 1 size gives way to the text's own: the longest line has three characters, so 30
    // wide, and two lines make 20 high.
    auto* free = label(1, 1, Overflow::ResizeFreely);
    free->setText("ab\\ncde");
    EXPECT_EQ(free->processedText(), "ab\ncde");
    EXPECT_EQ(free->width(), 30);
    EXPECT_EQ(free->height(), 20);

    // The width of 30 is kept and wraps seven characters into three lines, so the height grows to
    // 30.
    auto* tall = label(30, 1, Overflow::ResizeHeight);
    tall->setText("abcdefg");
    EXPECT_EQ(tall->processedText(), "abc\ndef\ng");
    EXPECT_EQ(tall->height(), 30);

    // Ten characters at size 10 need a width of 100, twice what is there, so the font is halved to
    // 5.
    auto* shrink = label(50, 10, Overflow::ShrinkContent);
    shrink->setText("abcdefghij");
    EXPECT_EQ(shrink->processedText(), "abcdefghij");
    EXPECT_EQ(shrink->finalFontSize(), 5);
    EXPECT_FALSE(shrink->isCut());
}

TEST_F(LabelTest, MetricsAndSizeChangesLayOutAgain) {
    auto* l = label(40, 100);
    l->setText("abcdefgh");
    EXPECT_EQ(l->processedText(), "abcd\nefgh");
    l->setWidth(80);
    EXPECT_EQ(l->processedText(), "abcdefgh");
    // Nothing on the label itself changes here, so it has to pick up the new metrics by itself.
    // Characters are now 20 wide, and 80 holds four.
    FontMetrics::set({2.0f, 2.0f, 1.0f});  // twice as wide
    EXPECT_EQ(l->processedText(), "abcd\nefgh");
    EXPECT_EQ(l->printedSize(), Vec2(80, 20));
}

TEST_F(LabelTest, DefaultMetricsMakeHangulWiderThanLatin) {
    FontMetrics::reset();
    auto* l = label(60, 100);
    l->setText("abcdef가나다라");
    // 6 Latin letters at 5 units fill 30; each Hangul syllable takes 10.
    EXPECT_EQ(l->processedText(), "abcdef가나다\n라");
}
