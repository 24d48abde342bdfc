/*
 * Holds a named list of material paths, loads one on request by position, and reads the list from
 * JSON.
 */
#include "bremto/Materials.h"

#include "engine/World.h"
#include "engine/render/RenderWorld.h"
#include "engine/Json.h"
#include "engine/Describe.h"

namespace models::bremto {

void Materials::value_Null() {
    materialsName.clear();
    // Empties the paths but keeps the entries, so get returns null for them as it does past the
    // end.
    for (auto& m : material) m.clear();
}

std::shared_ptr<engine::Material> Materials::get(size_t i) const {
    if (i >= material.size() || material[i].empty()) return nullptr;
    return engine::RenderWorld::of(engine::World::current()).material(material[i]);
}

}  // namespace models::bremto

namespace engine {
bool FieldCodec<models::bremto::Materials>::read(const Json& j, models::bremto::Materials& out, LoadContext& ctx) {
    if (!j.is_object()) return false;
    // A missing key reads as an empty name or list.
    return FieldCodec<std::string>::read(j.value("materialsName", Json("")), out.materialsName, ctx) &&
           FieldCodec<std::vector<std::string>>::read(j.value("material", Json::array()), out.material, ctx);
}
}  // namespace engine
