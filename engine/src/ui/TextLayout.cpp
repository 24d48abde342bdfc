/*
 * Turns a text request into wrapped lines, a joined string and a printed size. layoutText()
 * replaces typed "\n" pairs by real breaks, decodes the UTF-8 to code points so that widths are
 * measured per character, wraps each paragraph, drops lines beyond the height or line limit, and
 * encodes the rest again. The widths and the line height come from the current FontMetrics.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace utf8 {

std::u32string decode(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte tell how many bytes follow: 0xE2 >> 4 is 0xE, so two
        // more. A stray continuation byte matches no case and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);  // a broken sequence shows as one replacement character
            ++i;
            continue;
        }
        // Strips the length marker from the lead byte. For E2 82 AC the value grows from 0x2 to
        // 0x82 to 0x20AC as each further byte adds six bits.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips just the lead byte, so the byte that broke the sequence is decoded afresh and
            // a valid character there survives.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string encode(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Counts code points, not bytes; each byte that fails to decode counts as one.
size_t length(const std::string& s) { return decode(s).size(); }

}  // namespace utf8

std::string convertLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Matches a backslash followed by the letter n, two characters in the source text. A
        // backslash at the very end has no partner and is kept.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

namespace {

float lineWidth(const std::u32string& line, int fontSize) {
    float w = 0;
    for (char32_t c : line) w += FontMetrics::current().advance(c, fontSize);
    return w;
}

// Wraps one paragraph (no line breaks inside) to maxWidth.
void wrapParagraph(const std::u32string& para, int fontSize, float maxWidth, std::vector<std::u32string>& out) {
    const auto& m = FontMetrics::current();
    std::u32string line;
    float w = 0;
    for (char32_t c : para) {
        float adv = m.advance(c, fontSize);
        // A limit of 0 or less turns wrapping off. The small tolerance absorbs float rounding in
        // the summed widths, a space may hang over the edge instead of starting a line, and a
        // non-empty line is required so that a character wider than the limit still gets placed.
        if (maxWidth > 0 && !line.empty() && w + adv > maxWidth + 1e-3f && c != U' ') {
            size_t space = line.find_last_of(U' ');
            // Breaks at the last space and drops it: with a limit of 50 and 10 per character, "ab
            // cdef" overflows at 'e', emits "ab" and carries "cd" on with w = 20. Without a usable
            // space the word itself is split.
            if (space != std::u32string::npos && space > 0) {
                out.push_back(line.substr(0, space));
                line = line.substr(space + 1);
            } else {
                out.push_back(line);
                line.clear();
            }
            w = lineWidth(line, fontSize);
        }
        line.push_back(c);
        w += adv;
    }
    // Runs for an empty paragraph too, which keeps blank lines in the result.
    out.push_back(line);
}

}  // namespace

TextLayoutResult layoutText(const TextLayoutRequest& r) {
    std::u32string text = utf8::decode(convertLineBreaks(r.text));
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find(U'\n', start);
        wrapParagraph(text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start), r.fontSize,
                      r.maxWidth, lines);
        if (nl == std::u32string::npos) break;
        // A break at the very end leaves start equal to the size, which substr accepts; it yields
        // one last empty line.
        start = nl + 1;
    }
    TextLayoutResult res;
    float lh = FontMetrics::current().lineHeightFor(r.fontSize);
    size_t keep = lines.size();
    // Height 50 with line height 20 keeps 2 lines. At least one line stays even if the height is
    // too small for it, and the 1e-4 stops an exact fit from rounding down.
    if (r.maxHeight > 0 && lh > 0)
        keep = std::min(keep, std::max<size_t>(1, static_cast<size_t>(std::floor(r.maxHeight / lh + 1e-4f))));
    if (r.maxLines > 0) keep = std::min(keep, static_cast<size_t>(r.maxLines));
    res.cut = keep < lines.size();
    lines.resize(keep);
    float width = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        width = std::max(width, lineWidth(lines[i], r.fontSize));
        res.lines.push_back(utf8::encode(lines[i]));
        // Breaks go between lines, so processed has none at its end.
        if (i) res.processed.push_back('\n');
        res.processed += res.lines.back();
    }
    res.printedSize = {width, lh * static_cast<float>(lines.size())};
    return res;
}

}  // namespace engine::ui
