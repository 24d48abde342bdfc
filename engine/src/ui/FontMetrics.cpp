/*
 * Keeps one program-wide set of text metrics and a version number that rises with each set(), so
 * that a stored layout can tell it is out of date. An advance is the wide or narrow factor times
 * the font size.
 */
#include "engine/ui/FontMetrics.h"

namespace engine::ui {

namespace {
FontMetrics g_metrics;
uint64_t g_version = 1;
}  // namespace

bool isWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

float FontMetrics::advance(char32_t c, int fontSize) const {
    return (isWideCharacter(c) ? wideAdvance : narrowAdvance) * static_cast<float>(fontSize);
}

const FontMetrics& FontMetrics::current() { return g_metrics; }

void FontMetrics::set(const FontMetrics& m) {
    g_metrics = m;
    ++g_version;
}

uint64_t FontMetrics::version() { return g_version; }

}  // namespace engine::ui
