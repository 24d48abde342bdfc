#pragma once
// A hero's final stats: stat name to its text, in the order the formula puts them.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

class StatMap {
public:
    using Entry = std::pair<std::string, std::string>;

    // Sets a stat; a new name goes last, a known one keeps its place.
    void put(std::string_view name, std::string value);
    // The text of a stat, or nullopt when the map has none of that name.
    std::optional<std::string> get(std::string_view name) const;
    bool contains(std::string_view name) const { return get(name).has_value(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    std::vector<std::string> names() const;
    const std::vector<Entry>& entries() const { return entries_; }

    // The texts numbers are written as: integers in decimal, floats with up to 7 significant
    // digits, doubles with up to 15 (the shortest general form, "1.5", "0.1", "1e-05").
    static std::string ofInt(long long v);
    static std::string ofFloat(float v);
    static std::string ofDouble(double v);

private:
    std::vector<Entry> entries_;
};

}  // namespace shell
