/*
 * Stores the instance id of the given object as an integer.
 */
#include "statemachine/action/GetInstanceID.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetInstanceID::describe(NodeInfo<GetInstanceID>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("store", &GetInstanceID::store);
}

void GetInstanceID::Act(engine::GameObject& self) {
    // The cast makes the stored value a signed 32-bit integer, so a wider id would not be kept
    // whole.
    writeTo(this->store, static_cast<int32_t>(self.instanceId()));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetInstanceID)
