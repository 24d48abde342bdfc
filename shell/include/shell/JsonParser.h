#pragma once
// Reading and writing JSON text. Text that cannot be read (malformed, a number out of range,
// nested deeper than `engine::kMaxJsonNesting`) or has the wrong top-level shape throws
// `std::invalid_argument` and nothing else; callers that read outside input catch it.
#include "engine/Json.h"

#include <map>
#include <string>
#include <vector>

namespace shell {

class JsonParser {
public:
    using StringMap = std::map<std::string, std::string>;

    // The top-level object; null when the text is empty or the JSON null. Throws when the text
    // cannot be read or its top level is neither an object nor null.
    static engine::Json jsonReader(const std::string& jsonString);
    // A top-level array of objects (anything else throws).
    static std::vector<engine::Json> jsonArrayReader(const std::string& jsonString);
    // A top-level array of objects with every value as text: texts as they are, null as "null",
    // other values in their JSON form.
    static std::vector<StringMap> jsonArrayStringReader(const std::string& jsonString);
    // The compact JSON text of a record (anything with a `to_json`) or map.
    template <class T>
    static std::string jsonWriter(const T& ob) {
        return engine::Json(ob).dump();
    }

    // The text form of one value, as `jsonArrayStringReader` gives it.
    static std::string textOf(const engine::Json& value);
};

}  // namespace shell
