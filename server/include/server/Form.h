#pragma once
// The string fields a screen sends with a request, in the order they were added.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace server {

class Form {
public:
    Form() = default;
    Form(std::initializer_list<std::pair<std::string, std::string>> fields) : fields_(fields) {}

    // Adds a field, or replaces the value of a key already present (keeping its place).
    void add(const std::string& key, std::string value);
    const std::string* find(const std::string& key) const;
    bool has(const std::string& key) const { return find(key) != nullptr; }

    // Checked reads; a missing key or a value that is not a decimal integer throws RequestError.
    const std::string& text(const std::string& key) const;
    int integer(const std::string& key) const;

    bool empty() const { return fields_.empty(); }
    size_t size() const { return fields_.size(); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// Strict decimal parsing (`engine::text`): an optional sign, digits, nothing else, within range.
bool parseInt(std::string_view text, int& out);
bool parseInt64(std::string_view text, int64_t& out);
bool parseFloat(std::string_view text, float& out);

}  // namespace server
