#include "statemachine/condition/uevent/EventCondition.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void EventCondition::describe(NodeInfo<EventCondition>& t) { t.base<StateCondition>(); }

bool EventCondition::Validate() {
    if (!isTrigger) return false;
    isTrigger = false;
    return true;
}

}  // namespace StateMachine::Condition::UEvent
