/*
 * Holds a renderer's list of materials, filled from described paths on awake or set by callers,
 * and keeps the renderer registered with the world's RenderWorld between onEnable and onDisable.
 * Materials start out shared. The first call to material() or materials() swaps in private copies,
 * and own_ remembers that until shared ones are set again.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/Describe.h"

namespace engine {

void Renderer::describe(TypeInfo<Renderer>& t) {
    t.base<Behaviour>();
    t.field("materials", &Renderer::paths_);
}

void Renderer::awake() {
    // Materials set before awake win over the described paths.
    if (!materials_.empty() || paths_.empty()) return;
    auto& rw = RenderWorld::of(world());
    for (auto& p : paths_) materials_.push_back(rw.material(p.path));
}

void Renderer::onEnable() { RenderWorld::of(world()).add(this); }
void Renderer::onDisable() { RenderWorld::of(world()).remove(this); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.push_back(std::move(m));
    else materials_.front() = std::move(m);
    own_ = false;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    own_ = false;
}

void Renderer::makeOwn() {
    if (own_) return;
    for (auto& m : materials_) {
        // Empty slots stay empty, so the indices do not shift.
        if (!m) continue;
        auto copy = std::make_shared<Material>(*m);
        copy->setName(m->name() + " (Instance)");
        m = std::move(copy);
    }
    own_ = true;
}

// Changes made through the result stay on this renderer. Null when there are no materials.
std::shared_ptr<Material> Renderer::material() {
    makeOwn();
    return sharedMaterial();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    makeOwn();
    return materials_;
}

}  // namespace engine

ENGINE_DESCRIBED(engine::Renderer)
