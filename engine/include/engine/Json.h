#pragma once
// The engine's JSON type: nlohmann-json's ordered form, so records keep their declaration order.
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}
