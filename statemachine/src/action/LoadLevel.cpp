/*
 * Loads the named scene on entry and then finishes. A name that fails the check returns early, so
 * neither the load nor Finish happens.
 */
#include "statemachine/action/LoadLevel.h"

#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void LoadLevel::describe(NodeInfo<LoadLevel>& t) {
    t.base<StateAction>();
    t.field("level", &LoadLevel::level);
}

void LoadLevel::OnEnter() {
    const std::string name = valueOf(level);
    if (!requireNamed(*this, name, "level name")) return;
    engine::World::current().loadScene(name);
    Finish();
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::LoadLevel)
