/*
 * Splits the top level of a JSON object into key and value pairs, leaving nested values as Json;
 * text refused with invalid_argument, or holding something else, gives an empty result.
 */
#include "shell/UserJson.h"

#include "engine/Log.h"

#include <stdexcept>

namespace shell {

UserJson::Object UserJson::Read(const std::string& json) {
    Object out;
    engine::Json value;
    try {
        value = JsonParser::jsonReader(json);
    } catch (const std::invalid_argument& e) {
        ELOG_ERROR("UserJson: the text cannot be read as an object: {}", e.what());
        return out;
    }
    if (!value.is_object()) return out;
    for (auto it = value.begin(); it != value.end(); ++it) out.emplace(it.key(), it.value());
    return out;
}

}  // namespace shell
