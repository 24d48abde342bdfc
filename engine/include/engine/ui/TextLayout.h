#pragma once
// Breaks a label's text into the lines it shows: a literal backslash-n is a line break, lines
// wrap to the width (after the last space when the line has one, else before the character that
// does not fit; the space becomes the line break), and lines beyond the height or the line limit
// are cut.
#include "engine/Math.h"

#include <string>
#include <vector>

namespace engine::ui {

struct TextLayoutRequest {
    std::string text;
    int fontSize = 20;
    float maxWidth = 0;   // 0: no wrapping
    float maxHeight = 0;  // 0: no cutting by height
    int maxLines = 0;     // 0: no line limit
};

struct TextLayoutResult {
    std::vector<std::string> lines;
    std::string processed;  // the lines joined by line breaks
    Vec2 printedSize;
    bool cut = false;       // some text did not fit
};

TextLayoutResult layoutText(const TextLayoutRequest& r);
// A literal backslash followed by "n" becomes a line break.
std::string convertLineBreaks(const std::string& text);

namespace utf8 {
std::u32string decode(const std::string& s);
std::string encode(const std::u32string& s);
// Number of characters (code points).
size_t length(const std::string& s);
}  // namespace utf8

}  // namespace engine::ui
