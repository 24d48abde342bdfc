/*
 * Sets the current world's skybox material from a path, looking the material up again on each Act;
 * an empty path removes the skybox by storing a null material.
 */
#include "statemachine/action/SetSkybox.h"

#include "engine/World.h"
#include "engine/render/RenderWorld.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetSkybox::describe(NodeInfo<SetSkybox>& t) {
    t.base<EveryFrameAction>();
    t.field("skybox", &SetSkybox::skybox);
}

void SetSkybox::Act() {
    const std::string path = valueOf(skybox);
    auto& render = engine::RenderWorld::of(engine::World::current());
    render.settings.skybox = path.empty() ? nullptr : render.material(path);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetSkybox)
