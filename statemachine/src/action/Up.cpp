/*
 * Stores the target object's up vector, read from its transform on each Act so that it follows the
 * object's current rotation.
 */
#include "statemachine/action/Up.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Up::describe(NodeInfo<Up>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("store", &Up::store);
}

void Up::Act(engine::GameObject& self) {
    writeTo(this->store, self.transform()->up());
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Up)
