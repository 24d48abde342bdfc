/*
 * Tests whether two object parameters refer to the same object, judged by instance id.
 */
#include "statemachine/condition/CompareObject.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void CompareObject::describe(NodeInfo<CompareObject>& t) {
    t.base<StateCondition>();
    t.field("parameter", &CompareObject::parameter);
    t.field("value", &CompareObject::value);
    t.field("equals", &CompareObject::equals);
}

bool CompareObject::Validate() {
    if (!parameter || !value || !equals) return false;
    engine::Object* a = parameter->Value().get();
    engine::Object* b = value->Value().get();
    // A null object on either side gives false before equals is used, so null against an object
    // does not pass as different.
    if (!a || !b) return false;
    return (a->instanceId() == b->instanceId()) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::CompareObject)
