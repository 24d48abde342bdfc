/*
 * Tests whether an object has a given name and compares the answer with equals.
 */
#include "statemachine/condition/IsName.h"

#include "engine/GameObject.h"

#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsName::describe(NodeInfo<IsName>& t) {
    t.base<StateCondition>();
    t.field("target", &IsName::target);
    t.field("testString", &IsName::testString);
    t.field("equals", &IsName::equals);
}
void IsName::OnEnter() { requireObject(*this, target.get(), "target"); }

bool IsName::Validate() {
    engine::GameObject* g = sceneObjectOf(target.get());
    if (!g || !equals) return false;  // gone after entry: false
    // The name must match in full and in case. An unset testString counts as no match, so it
    // passes when equals is false.
    return (testString && g->name() == testString->Value()) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsName)
