#pragma once
// How wide characters are and how high lines are, as fractions of the font size. The same
// numbers drive label wrapping everywhere, so tests (and headless runs) get exact layouts:
// with both advances and the line height at 1, a label of font size s, width w and height h is
// a grid of w / s columns and h / s lines.
#include <cstdint>

namespace engine::ui {

struct FontMetrics {
    float narrowAdvance = 0.5f;  // Latin letters, digits, punctuation, space
    float wideAdvance = 1.0f;    // Hangul, CJK and other wide characters
    float lineHeight = 1.2f;

    float advance(char32_t c, int fontSize) const;
    float lineHeightFor(int fontSize) const { return lineHeight * static_cast<float>(fontSize); }

    static const FontMetrics& current();
    // Labels lay out their text again with the new metrics.
    static void set(const FontMetrics& m);
    static void reset() { set(FontMetrics{}); }
    // Rises with every set(), so labels know their layout is stale.
    static uint64_t version();
};

bool isWideCharacter(char32_t c);

}  // namespace engine::ui
