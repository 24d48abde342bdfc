#include "statemachine/condition/Raycast.h"

#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void Raycast::describe(NodeInfo<Raycast>& t) {
    t.base<StateCondition>();
    t.field("origin", &Raycast::origin);
    t.field("direction", &Raycast::direction);
    t.field("distance", &Raycast::distance);
    t.field("equals", &Raycast::equals);
    t.field("layerMask", &Raycast::layerMask);
}


bool Raycast::Validate() {
    if (!origin || !direction || !distance || !equals) return false;
    engine::RaycastHit hit;
    return engine::Physics::raycast(origin->Value(), direction->Value(), hit, distance->Value(), layerMask) ==
           equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::Raycast)
