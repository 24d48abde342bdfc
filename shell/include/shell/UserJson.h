#pragma once
// Records to one line of JSON text and back. A record is written by the JSON writer of
// `JsonParser` (its `to_json`: properties first, then fields).
#include "shell/JsonParser.h"

#include <map>
#include <string>
#include <vector>

namespace shell {

class UserJson {
public:
    using Object = std::map<std::string, engine::Json>;

    static std::string Write(const Object& map) { return JsonParser::jsonWriter(map); }
    template <class T>
    static std::string Write(const std::vector<T>& list) {
        return JsonParser::jsonWriter(list);
    }
    template <class T>
    static std::string Write(const T& record) {
        return JsonParser::jsonWriter(record);
    }
    // The top-level object as a map; text that is not a JSON object is logged and gives an empty map.
    static Object Read(const std::string& json);
};

}  // namespace shell
