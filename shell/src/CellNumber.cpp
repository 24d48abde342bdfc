/*
 * Reads numbers from the text of table cells and formats numbers as eight-digit keys. Blanks
 * around a cell are ignored, and text that is not a number gives nullopt instead of a default.
 */
#include "shell/CellNumber.h"

#include "engine/Text.h"

#include <charconv>
#include <cstdio>

namespace shell {

namespace {

std::string_view trimmed(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // std::from_chars takes no leading plus, so one is removed here. "+-5" keeps its plus and is
    // therefore refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> parse(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    T out{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole cell must be used up: "1.5x" is refused, not read as 1.5.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

}  // namespace

// Whole numbers are the shared parser's, on the cell without its spaces.
std::optional<int> CellNumber::toInt(std::string_view text) { return engine::text::parseInt(trimmed(text)); }
std::optional<float> CellNumber::toFloat(std::string_view text) { return parse<float>(text); }
std::optional<double> CellNumber::toDouble(std::string_view text) { return parse<double>(text); }

// 42 becomes "00000042". A minus sign counts towards the width, so -42 becomes "-0000042".
std::string CellNumber::eightDigits(int n) {
    char key[16];
    std::snprintf(key, sizeof key, "%08d", n);
    return key;
}

}  // namespace shell
