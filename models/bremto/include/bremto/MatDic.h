#pragma once
// Materials by name, loaded from "QD/Materials/<name>.mat" (a JSON object of the material's
// settings) on every request; nothing is cached.
#include "engine/Json.h"

#include <memory>
#include <string>
#include <string_view>

struct Material {
    std::string name;
    std::string path;  // resource path without extension
    engine::Json properties;
};

class MatDic {
public:
    // The material, or none when it does not exist (a file that is not a JSON object is logged).
    std::shared_ptr<const Material> Item(std::string_view name) const;
    bool ContainsKey(std::string_view name) const { return Item(name) != nullptr; }
};
