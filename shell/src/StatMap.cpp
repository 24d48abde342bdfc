/*
 * Stores name and text pairs in a plain list, searched from the front, with helpers that turn
 * numbers into text.
 */
#include "shell/StatMap.h"

#include <cstdio>

namespace shell {

void StatMap::put(std::string_view name, std::string value) {
    for (auto& [n, v] : entries_)
        if (n == name) {
            // The entry keeps its place, so names() stays in order of first insertion.
            v = std::move(value);
            return;
        }
    entries_.emplace_back(std::string(name), std::move(value));
}

std::optional<std::string> StatMap::get(std::string_view name) const {
    for (const auto& [n, v] : entries_)
        if (n == name) return v;
    return std::nullopt;
}

std::vector<std::string> StatMap::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

std::string StatMap::ofInt(long long v) { return std::to_string(v); }

std::string StatMap::ofFloat(float v) {
    char buf[32];
    // Seven significant digits hide float rounding: 0.1f gives "0.1", but 1234567890 becomes
    // "1.234568e+09".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

std::string StatMap::ofDouble(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

}  // namespace shell
