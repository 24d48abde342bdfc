/*
 * Reads typed fields out of JSON objects and renders JSON back to text. The readers throw a
 * FileFormatError naming the key when a field has the wrong type, and also when it is missing
 * unless that reader allows it. The plain readers want the exact JSON type, while the FromText
 * ones take a number or a string and pass its text to the parsers declared in Form.h. Values of
 * the wrong kind are refused, never replaced by a default.
 */
#include "server/JsonFields.h"

#include "server/Form.h"
#include "server/ServerErrors.h"
#include "engine/Json.h"

#include <charconv>
#include <limits>

namespace server {

namespace jsonf {

namespace {
[[noreturn]] void bad(const char* key, const char* want) {
    throw FileFormatError(std::string("\"") + key + "\" is missing or not " + want);
}

const Json& field(const Json& o, const char* key, const char* want) {
    // The lookup needs an object, so other kinds of value are reported the same way as a missing
    // key.
    if (!o.is_object()) bad(key, want);
    auto it = o.find(key);
    if (it == o.end()) bad(key, want);
    return *it;
}

// The text a number or string value is parsed from.
std::string valueText(const Json& v, const char* key, const char* want) {
    if (v.is_string()) return v.get<std::string>();
    // The number is turned back into its text, so 7 and "7" take the same path through the parser.
    if (v.is_number()) return v.dump();
    bad(key, want);
}

int toInt(const Json& v, const char* key) {
    if (!v.is_number_integer()) bad(key, "an integer");
    // The library holds unsigned and signed integers apart, and each has to be compared in its own
    // type. Reading 3000000000 straight as an int would narrow it silently; here it is refused.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) bad(key, "an integer");
        return static_cast<int>(u);
    }
    auto s = v.get<int64_t>();
    if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max()) bad(key, "an integer");
    return static_cast<int>(s);
}
}  // namespace

int integer(const Json& o, const char* key) { return toInt(field(o, key, "an integer"), key); }

int64_t integer64(const Json& o, const char* key) {
    const Json& v = field(o, key, "an integer");
    if (!v.is_number_integer()) bad(key, "an integer");
    // Only the unsigned form can exceed int64_t, so signed values need no check.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        bad(key, "an integer");
    return v.get<int64_t>();
}

bool boolean(const Json& o, const char* key) {
    const Json& v = field(o, key, "a boolean");
    if (!v.is_boolean()) bad(key, "a boolean");
    return v.get<bool>();
}

std::string text(const Json& o, const char* key) {
    const Json& v = field(o, key, "a text");
    if (!v.is_string()) bad(key, "a text");
    return v.get<std::string>();
}

std::optional<std::string> optText(const Json& o, const char* key) {
    if (!o.is_object()) bad(key, "a text");
    auto it = o.find(key);
    // A missing key and an explicit null both mean no text; a value of another type is still an
    // error.
    if (it == o.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) bad(key, "a text");
    return it->get<std::string>();
}

int intFromText(const Json& o, const char* key) {
    int out = 0;
    if (!parseInt(valueText(field(o, key, "a number"), key, "a number"), out)) bad(key, "an integer");
    return out;
}

int64_t int64FromText(const Json& o, const char* key) {
    int64_t out = 0;
    if (!parseInt64(valueText(field(o, key, "a number"), key, "a number"), out)) bad(key, "an integer");
    return out;
}

float floatFromText(const Json& o, const char* key) {
    float out = 0;
    if (!parseFloat(valueText(field(o, key, "a number"), key, "a number"), out)) bad(key, "a number");
    return out;
}

const Json& array(const Json& o, const char* key) {
    // The result refers into the given object, which has to outlive it.
    const Json& v = field(o, key, "an array");
    if (!v.is_array()) bad(key, "an array");
    return v;
}

namespace {
const Json* optionalArray(const Json& o, const char* key, bool required) {
    // A required array goes through array, where missing or null is an error. Otherwise both give
    // a null pointer, which the list readers turn into an empty list.
    if (required) return &array(o, key);
    if (!o.is_object()) bad(key, "an array");
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return nullptr;
    if (!it->is_array()) bad(key, "an array");
    return &*it;
}
}  // namespace

std::vector<int> intList(const Json& o, const char* key, bool required) {
    std::vector<int> out;
    if (const Json* a = optionalArray(o, key, required)) {
        out.reserve(a->size());
        // One bad element refuses the whole list, so no shortened list gets out.
        for (auto& v : *a) out.push_back(toInt(v, key));
    }
    return out;
}

std::vector<std::string> textList(const Json& o, const char* key, bool required) {
    std::vector<std::string> out;
    if (const Json* a = optionalArray(o, key, required)) {
        out.reserve(a->size());
        for (auto& v : *a) {
            if (!v.is_string()) bad(key, "a list of texts");
            out.push_back(v.get<std::string>());
        }
    }
    return out;
}

Json floatValue(float f) {
    char buf[32];
    // Going through the shortest text keeps the digits short: 0.1f widened directly to double
    // would print as 0.10000000149011612, but by way of the text "0.1" it stays 0.1.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return Json(d);
}

// Compact output with non-ASCII characters left as they are. Invalid UTF-8 is replaced, where the
// library's default would throw.
std::string render(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace jsonf

}  // namespace server
