#pragma once
// Small text helpers every folder shares: whole numbers, prefixes, replacing, splitting and the
// "(Clone)" mark of copied objects' names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// A whole number written as an optional sign ('+' or '-') and at least one decimal digit, with
// nothing before or after (no spaces) and within the type's range; none otherwise. Leading zeros
// are fine ("007" is 7, "-0" is 0).
std::optional<int> parseInt(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);
// The same with a value for text that is no such number.
int toInt(std::string_view text, int fallback = 0);

bool startsWith(std::string_view text, std::string_view prefix);
// Every occurrence of `from` (left to right, not overlapping; what was put in is not searched
// again) becomes `to`. An empty `from` changes nothing.
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
// The parts between the separators, empty ones included: n separators give n + 1 parts ("" gives
// one empty part).
std::vector<std::string> split(std::string_view text, char sep);
// The name without any "(Clone)" (a copy of a copy carries two).
std::string withoutClone(std::string name);

}  // namespace engine::text
