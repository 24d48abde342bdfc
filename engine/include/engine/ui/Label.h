#pragma once
// A text widget. A literal backslash-n in the text is a line break. What the label really
// shows (line breaks converted, wrapped to its width, cut to its height) is its processed text.
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace engine::ui {

enum class Overflow {
    ShrinkContent,  // wrap to the width; a smaller font until the text fits the height
    ClampContent,   // wrap to the width; cut at the height
    ResizeFreely,   // no wrapping; the size follows the text
    ResizeHeight,   // wrap to the width; the height follows the text
};

enum class TextAlignment { Left, Center, Right };

class Label : public Widget {
public:
    static void describe(TypeInfo<Label>& t);

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    int fontSize() const { return fontSize_; }
    void setFontSize(int s);
    Overflow overflow() const { return overflow_; }
    void setOverflow(Overflow o);
    int maxLineCount() const { return maxLineCount_; }
    void setMaxLineCount(int n);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { alignment_ = a; }

    bool applyGradient() const { return applyGradient_; }
    void setApplyGradient(bool g) { applyGradient_ = g; }
    Color gradientTop() const { return gradientTop_; }
    void setGradientTop(Color c) { gradientTop_ = c; }
    Color gradientBottom() const { return gradientBottom_; }
    void setGradientBottom(Color c) { gradientBottom_ = c; }

    // What the label shows: lines joined by line breaks.
    const std::string& processedText() const;
    const std::vector<std::string>& processedLines() const;
    // Size of the shown text in UI units.
    Vec2 printedSize() const;
    // The font size the text is shown at (smaller than fontSize when shrunk to fit).
    int finalFontSize() const;
    // The text did not fit and was cut.
    bool isCut() const;

    // Fits the widget to the text (ResizeFreely behaviour, whatever the overflow).
    void makePixelPerfect() override;

private:
    void update(bool force = false) const;
    void invalidate() { layoutVersion_ = 0; }

    std::string text_;
    int fontSize_ = 20;
    Overflow overflow_ = Overflow::ShrinkContent;
    int maxLineCount_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    bool applyGradient_ = false;
    Color gradientTop_ = Color::white();
    Color gradientBottom_{0.7f, 0.7f, 0.7f, 1};

    // Layout cache, keyed by what it depends on.
    mutable TextLayoutResult layout_;
    mutable int finalFontSize_ = 0;
    mutable uint64_t layoutVersion_ = 0;
    mutable int laidWidth_ = -1, laidHeight_ = -1;
    mutable std::string laidText_;
};

}  // namespace engine::ui
