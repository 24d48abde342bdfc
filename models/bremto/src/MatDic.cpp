/*
 * Looks up a material by name under "QD/Materials/", giving null when no ".mat" file is found
 * there.
 */
#include "bremto/MatDic.h"

#include "engine/World.h"
#include "engine/render/RenderWorld.h"

namespace models::bremto {

std::shared_ptr<engine::Material> MatDic::Item(std::string_view name) const {
    std::string path = "QD/Materials/" + std::string(name);
    auto& world = engine::World::current();
    if (!world.resources().findFile(path, {".mat"})) return nullptr;
    return engine::RenderWorld::of(world).material(path);
}

}  // namespace models::bremto
