/*
 * Converts a direction from the target object's local space to world space and stores it; the
 * transform is read on each Act, so the result follows the object as it turns.
 */
#include "statemachine/action/TransformDirection.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void TransformDirection::describe(NodeInfo<TransformDirection>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("direction", &TransformDirection::direction);
    t.field("store", &TransformDirection::store);
}

void TransformDirection::Act(engine::GameObject& self) {
    writeTo(this->store, self.transform()->transformDirection(valueOf(direction)));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::TransformDirection)
