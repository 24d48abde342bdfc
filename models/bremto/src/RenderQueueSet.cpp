/*
 * On awake, writes renderQueue into one material, the one named by mat or else the one on the
 * object's renderer.
 */
#include "bremto/RenderQueueSet.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

namespace models::bremto {

void RenderQueueSet::describe(engine::TypeInfo<RenderQueueSet>& t) {
    t.base<engine::Behaviour>();
    t.field("mat", &RenderQueueSet::mat);
    t.field("renderQueue", &RenderQueueSet::renderQueue);
}

void RenderQueueSet::awake() {
    std::shared_ptr<engine::Material> material;
    // A name that finds nothing does not fall back to the renderer, which is asked only when mat
    // is empty.
    if (!mat.empty()) material = engine::RenderWorld::of(world()).material(mat);
    else if (auto* r = getComponent<engine::Renderer>()) material = r->sharedMaterial();
    if (!material) {
        ELOG_ERROR("RenderQueueSet on \"{}\": no material to set", name());
        return;
    }
    // The renderer's material is the shared one, so other objects drawn with it change too.
    material->setRenderQueue(renderQueue);
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::RenderQueueSet)
