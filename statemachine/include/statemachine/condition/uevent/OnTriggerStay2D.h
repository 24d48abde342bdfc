#pragma once
// The 2D form of OnTriggerStay: the handler relays 2D and 3D trigger contacts alike.
#include "statemachine/condition/uevent/OnTriggerStay.h"

namespace StateMachine::Condition::UEvent {

class OnTriggerStay2D : public OnTriggerStay {
public:
    static void describe(NodeInfo<OnTriggerStay2D>& t);
};

}  // namespace StateMachine::Condition::UEvent
