#include "statemachine/condition/Linecast.h"

#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void Linecast::describe(NodeInfo<Linecast>& t) {
    t.base<StateCondition>();
    t.field("start", &Linecast::start);
    t.field("end", &Linecast::end);
    t.field("equals", &Linecast::equals);
    t.field("layerMask", &Linecast::layerMask);
}


bool Linecast::Validate() {
    if (!start || !end || !equals) return false;
    return engine::Physics::linecast(start->Value(), end->Value(), layerMask) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::Linecast)
