#pragma once
// The 2D form of OnTriggerExit: the handler relays 2D and 3D trigger contacts alike.
#include "statemachine/condition/uevent/OnTriggerExit.h"

namespace StateMachine::Condition::UEvent {

class OnTriggerExit2D : public OnTriggerExit {
public:
    static void describe(NodeInfo<OnTriggerExit2D>& t);
};

}  // namespace StateMachine::Condition::UEvent
