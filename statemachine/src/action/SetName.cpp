/*
 * Renames the target object to the evaluated _name; Act holds only the rename, and the inherited
 * every-frame object action supplies the object and decides when it runs.
 */
#include "statemachine/action/SetName.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetName::describe(NodeInfo<SetName>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("_name", &SetName::_name);
}

void SetName::Act(engine::GameObject& self) {
    self.setName(valueOf(_name));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetName)
