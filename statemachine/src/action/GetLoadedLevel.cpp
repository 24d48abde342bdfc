/*
 * Stores the name of the world's active scene.
 */
#include "statemachine/action/GetLoadedLevel.h"

#include "engine/Scene.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetLoadedLevel::describe(NodeInfo<GetLoadedLevel>& t) {
    t.base<EveryFrameAction>();
    t.field("_name", &GetLoadedLevel::_name);
}

void GetLoadedLevel::Act() {
    const engine::Scene* scene = engine::World::current().activeScene();
    // With no active scene an empty string is written, so an earlier level name does not linger.
    writeTo(_name, scene ? scene->name() : std::string());
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetLoadedLevel)
