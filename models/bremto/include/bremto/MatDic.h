#pragma once
// Materials by name: each request asks the engine for "QD/Materials/<name>" again (the engine
// keeps the shared materials it has loaded); nothing is cached here.

#include <memory>
#include <string_view>

namespace engine {
class Material;
}

namespace models::bremto {

class MatDic {
public:
    // The material, or none when no such file exists (silently; a malformed file is logged).
    std::shared_ptr<engine::Material> Item(std::string_view name) const;
    bool ContainsKey(std::string_view name) const { return Item(name) != nullptr; }
};

}  // namespace models::bremto
