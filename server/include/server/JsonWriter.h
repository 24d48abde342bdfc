#pragma once
// Writes compact one-line JSON straight into a string, for the records rewritten on every
// request. Keys and values come out in the order they are written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The next member's key (inside an object).
    JsonWriter& key(std::string_view k);

    void value(int v);
    void value(int64_t v);
    void value(bool v);
    void value(float v);
    // Invalid UTF-8 is replaced, as the other save-file writers do.
    void value(std::string_view v);
    void value(const char* v) { value(std::string_view(v)); }
    void value(const std::string& v) { value(std::string_view(v)); }
    void null();
    void value(const std::vector<int>& list);

    const std::string& text() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void separate();
    std::string out_;
    std::vector<bool> first_;  // per open container: nothing written in it yet
    bool afterKey_ = false;
};

}  // namespace server
