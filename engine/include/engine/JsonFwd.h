#pragma once
// The engine's JSON type by name only, for headers: nlohmann-json's ordered form, so records keep
// their declaration order. Sources that build or read JSON include engine/Json.h.
#include <nlohmann/json_fwd.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}
