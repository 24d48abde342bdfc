/*
 * Tests whether a sphere overlaps anything on the chosen layers and compares the answer with
 * equals.
 */
#include "statemachine/condition/CheckSphere.h"

#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void CheckSphere::describe(NodeInfo<CheckSphere>& t) {
    t.base<StateCondition>();
    t.field("position", &CheckSphere::position);
    t.field("radius", &CheckSphere::radius);
    t.field("equals", &CheckSphere::equals);
    t.field("layerMask", &CheckSphere::layerMask);
}


bool CheckSphere::Validate() {
    // An unset parameter fails the check even when equals is false. The layerMask field is passed
    // on directly and needs no such test.
    if (!position || !radius || !equals) return false;
    return engine::Physics::checkSphere(position->Value(), radius->Value(), layerMask) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::CheckSphere)
