/*
 * Turns JSON text into objects, lists of objects or maps of text, and reports bad input as
 * std::invalid_argument. The readers share one parse step, and the two array readers also share a
 * check that every element is an object, made before any element is taken out.
 */
#include "shell/JsonParser.h"

#include "engine/JsonText.h"
#include "engine/Json.h"

#include <stdexcept>

namespace shell {

namespace {

// Every fault of the text (malformed, a number out of range, nesting past the limit) is one kind
// of error, so no error of the JSON library reaches a caller.
engine::Json parse(const std::string& text) {
    std::string error;
    auto doc = engine::parseJson(text, &error);
    if (!doc) throw std::invalid_argument("the JSON text cannot be read: " + error);
    return std::move(*doc);
}

engine::Json parseArrayOfObjects(const std::string& text) {
    engine::Json doc = parse(text);
    if (!doc.is_array()) throw std::invalid_argument("the JSON text is not an array");
    for (auto& e : doc)
        if (!e.is_object()) throw std::invalid_argument("an element of the JSON array is not an object");
    return doc;
}

}  // namespace

engine::Json JsonParser::jsonReader(const std::string& jsonString) {
    // An empty text gives null instead of an error, and so does a JSON null; callers that need an
    // object must test for it.
    if (jsonString.empty()) return nullptr;
    engine::Json doc = parse(jsonString);
    if (!doc.is_object() && !doc.is_null()) throw std::invalid_argument("the JSON text is not an object");
    return doc;
}

std::vector<engine::Json> JsonParser::jsonArrayReader(const std::string& jsonString) {
    engine::Json doc = parseArrayOfObjects(jsonString);
    std::vector<engine::Json> out;
    out.reserve(doc.size());
    for (auto& e : doc) out.push_back(std::move(e));
    return out;
}

std::vector<JsonParser::StringMap> JsonParser::jsonArrayStringReader(const std::string& jsonString) {
    engine::Json doc = parseArrayOfObjects(jsonString);
    std::vector<StringMap> out;
    out.reserve(doc.size());
    for (auto& e : doc) {
        StringMap row;
        for (auto& [k, v] : e.items()) row[k] = textOf(v);
        out.push_back(std::move(row));
    }
    return out;
}

// A string comes back without quotes, while other values come back as JSON: 12 gives "12" and null
// gives the text "null".
std::string JsonParser::textOf(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

}  // namespace shell
