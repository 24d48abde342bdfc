/*
 * Lays out a label's text on demand. The getters for layout results call update(), which does the
 * work only if the text, the size or the font metrics version differs from the last layout, or if
 * it is forced. The overflow mode decides which limits the layout gets and which dimensions are
 * written back to the widget.
 */
#include "engine/ui/Label.h"

#include "engine/ui/FontMetrics.h"
#include "engine/Describe.h"

#include <cmath>

namespace engine::ui {

void Label::describe(TypeInfo<Label>& t) {
    t.base<Widget>();
    t.field("text", &Label::text_);
    t.field("fontSize", &Label::fontSize_);
    t.field("overflow", &Label::overflow_);
    t.field("maxLineCount", &Label::maxLineCount_);
    t.field("alignment", &Label::alignment_);
    t.field("applyGradient", &Label::applyGradient_);
    t.field("gradientTop", &Label::gradientTop_);
    t.field("gradientBottom", &Label::gradientBottom_);
}

// Needs no invalidate(), since update() compares the text with the one last laid out.
void Label::setText(const std::string& t) { text_ = t; }

void Label::setFontSize(int s) {
    fontSize_ = s < 1 ? 1 : s;
    invalidate();
}

void Label::setOverflow(Overflow o) {
    overflow_ = o;
    invalidate();
}

void Label::setMaxLineCount(int n) {
    maxLineCount_ = n < 0 ? 0 : n;
    invalidate();
}

void Label::update(bool force) const {
    // Resizing labels change their own size, so compare against the size they produced.
    bool stale = force || layoutVersion_ != FontMetrics::version() || laidText_ != text_ ||
                 laidWidth_ != width_ || laidHeight_ != height_;
    if (!stale) return;
    TextLayoutRequest r;
    r.text = text_;
    r.fontSize = fontSize_;
    r.maxLines = maxLineCount_;
    // The getters are const, yet the resizing modes must change the widget's own width and height.
    auto* self = const_cast<Label*>(this);
    switch (overflow_) {
    case Overflow::ResizeFreely: {
        layout_ = layoutText(r);
        // Rounded up so the box is never narrower than the text: 40.2 becomes 41.
        self->width_ = static_cast<int>(std::ceil(layout_.printedSize.x));
        self->height_ = static_cast<int>(std::ceil(layout_.printedSize.y));
        break;
    }
    case Overflow::ResizeHeight: {
        // The width stays as a limit, and just the height follows the text.
        r.maxWidth = static_cast<float>(width_);
        layout_ = layoutText(r);
        self->height_ = static_cast<int>(std::ceil(layout_.printedSize.y));
        break;
    }
    case Overflow::ClampContent: {
        r.maxWidth = static_cast<float>(width_);
        r.maxHeight = static_cast<float>(height_);
        layout_ = layoutText(r);
        break;
    }
    case Overflow::ShrinkContent: {
        r.maxWidth = static_cast<float>(width_);
        r.maxHeight = static_cast<float>(height_);
        // Goes down one size at a time until nothing is cut, and stops at size 1 whatever the
        // text. From 20, with 18 the first size to fit, it lays out three times. fontSize_ keeps
        // 20, and finalFontSize_ becomes 18.
        for (;;) {
            layout_ = layoutText(r);
            if (!layout_.cut || r.fontSize <= 1) break;
            --r.fontSize;
        }
        break;
    }
    }
    finalFontSize_ = r.fontSize;
    layoutVersion_ = FontMetrics::version();
    laidText_ = text_;
    // Must come after the switch, or the size a resizing mode has just written would look like a
    // change on the next call.
    laidWidth_ = width_;
    laidHeight_ = height_;
}

const std::string& Label::processedText() const {
    update();
    return layout_.processed;
}

const std::vector<std::string>& Label::processedLines() const {
    update();
    return layout_.lines;
}

Vec2 Label::printedSize() const {
    update();
    return layout_.printedSize;
}

int Label::finalFontSize() const {
    update();
    return finalFontSize_;
}

bool Label::isCut() const {
    update();
    return layout_.cut;
}

// Measures at the set font size with no width or height in the request, so the current box, and
// any shrinking done for it, has no influence on the new one.
void Label::makePixelPerfect() {
    TextLayoutRequest r;
    r.text = text_;
    r.fontSize = fontSize_;
    r.maxLines = maxLineCount_;
    auto res = layoutText(r);
    width_ = static_cast<int>(std::ceil(res.printedSize.x));
    height_ = static_cast<int>(std::ceil(res.printedSize.y));
    invalidate();
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::Label)
