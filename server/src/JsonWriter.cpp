/*
 * Builds JSON text piece by piece in one string, without a document tree. Values and openings
 * first call separate, which decides about the comma from two pieces of state: a flag for a key
 * just written, and a stack with one entry per open object or array. Begin and end calls must pair
 * up, and inside an object each value must follow its key, as neither is checked here.
 */
#include "server/JsonWriter.h"

#include "server/JsonFields.h"
#include "engine/Json.h"

#include <charconv>
#include <cmath>

namespace server {

void JsonWriter::separate() {
    // A value right after its key takes no comma; the key has already written the one for the
    // pair.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        // For {"a":1,"b":2} the entry is true at "a", so no comma is written and it turns false;
        // at "b" it is false and the comma comes first.
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::beginObject() {
    separate();
    out_ += '{';
    first_.push_back(true);
}

void JsonWriter::endObject() {
    out_ += '}';
    first_.pop_back();
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
    first_.push_back(true);
}

void JsonWriter::endArray() {
    out_ += ']';
    first_.pop_back();
}

JsonWriter& JsonWriter::key(std::string_view k) {
    // The key is written as an ordinary string value, which brings its comma and escaping. The
    // flag must be set after this call, because separate would clear it.
    value(k);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

namespace {
template <class T>
void appendNumber(std::string& out, T v) {
    // Long enough for the longest int64_t, which takes 20 characters with its sign.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

bool plain(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) return false;
    return true;
}
}  // namespace

void JsonWriter::value(int v) {
    separate();
    appendNumber(out_, v);
}

void JsonWriter::value(int64_t v) {
    separate();
    appendNumber(out_, v);
}

void JsonWriter::value(bool v) {
    separate();
    out_ += v ? "true" : "false";
}

void JsonWriter::value(float v) {
    separate();
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(v)) {
        out_ += "null";
        return;
    }
    // The shortest text that reads back as the same float; whole numbers keep a ".0".
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
    out_ += text;
    // 3 is written as 3.0, while 0.5 and 1e+20 stay as they are.
    if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void JsonWriter::value(std::string_view v) {
    separate();
    if (plain(v)) {
        out_ += '"';
        out_ += v;
        out_ += '"';
    } else {
        out_ += jsonf::render(engine::Json(std::string(v)));
    }
}

void JsonWriter::null() {
    separate();
    out_ += "null";
}

void JsonWriter::value(const std::vector<int>& list) {
    beginArray();
    for (int v : list) value(v);
    endArray();
}

}  // namespace server
