/*
 * Small text helpers: strict whole-number parsing, which takes the entire text or nothing, and
 * plain replacing and splitting.
 */
#include "engine/Text.h"

#include <charconv>

namespace engine::text {

namespace {

template <typename Int>
std::optional<Int> parseWhole(std::string_view text) {
    // One sign at most: from_chars takes a '-' itself, a '+' is taken off here; a digit follows.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    const size_t digitsAt = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
    // "+-5" has become "-5" with digitsAt 0 here, so its '-' fails the digit test.
    if (text.size() <= digitsAt || text[digitsAt] < '0' || text[digitsAt] > '9') return std::nullopt;
    Int value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" stops before the end and a number too large for Int sets ec; both count as no number.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<int64_t> parseInt64(std::string_view text) { return parseWhole<int64_t>(text); }

int toInt(std::string_view text, int fallback) { return parseInt(text).value_or(fallback); }

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" comes to an end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t at = text.find(sep, from);
        // Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty
        // part.
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

std::string withoutClone(std::string name) { return replaceAll(std::move(name), "(Clone)", ""); }

}  // namespace engine::text
