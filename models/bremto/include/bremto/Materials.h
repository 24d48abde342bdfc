#pragma once
// A named set of materials, as the editor fills it: {"materialsName": "...", "material": [paths]}.
#include "engine/JsonFwd.h"
#include "engine/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace models::bremto {

struct Materials {
    std::string materialsName;
    std::vector<std::string> material;  // material resource paths; "" for none
    // The name and every material set to none.
    void value_Null();
    // The material at index i; none when unset or missing.
    std::shared_ptr<engine::Material> get(size_t i) const;
};

}  // namespace models::bremto

namespace engine {
template <>
struct FieldCodec<models::bremto::Materials> {
    static bool read(const Json& j, models::bremto::Materials& out, LoadContext& ctx);
    static void copy(const models::bremto::Materials& src, models::bremto::Materials& dst, const CloneContext&) {
        dst = src;
    }
};
}  // namespace engine
