/*
 * Stores the forward direction of the given object's transform, read afresh on each Act.
 */
#include "statemachine/action/Forward.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Forward::describe(NodeInfo<Forward>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("store", &Forward::store);
}

// Reads self without a null check, since it arrives by reference.
void Forward::Act(engine::GameObject& self) {
    writeTo(this->store, self.transform()->forward());
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Forward)
