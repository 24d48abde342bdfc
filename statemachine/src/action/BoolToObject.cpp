/*
 * Turns a bool into one of two object references and writes it to store.
 */
#include "statemachine/action/BoolToObject.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void BoolToObject::describe(NodeInfo<BoolToObject>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &BoolToObject::value);
    t.field("store", &BoolToObject::store);
    t.field("trueObject", &BoolToObject::trueObject);
    t.field("falseObject", &BoolToObject::falseObject);
}

// The conditional reads one side only, so trueObject is not looked up while value is false.
void BoolToObject::Act() { writeTo(this->store, valueOf(value) ? valueOf(trueObject) : valueOf(falseObject)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::BoolToObject)
