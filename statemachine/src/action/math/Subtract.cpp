/*
 * Subtracts the second float from the first and stores the difference.
 */
#include "statemachine/action/math/Subtract.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Subtract::describe(NodeInfo<Subtract>& t) {
    t.base<EveryFrameAction>();
    t.field("first", &Subtract::first);
    t.field("second", &Subtract::second);
    t.field("store", &Subtract::store);
}

void Subtract::Act() {
    const float first = valueOf(this->first);
    const float second = valueOf(this->second);
    // The order matters: 3 and 5 give -2. Both inputs are already read, so either may share its
    // variable with the result.
    writeTo(this->store, first - second);
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Subtract)
