#pragma once
// The 2D form of OnTriggerEnter: the handler relays 2D and 3D trigger contacts alike, so both pass.
#include "statemachine/condition/uevent/OnTriggerEnter.h"

namespace StateMachine::Condition::UEvent {

class OnTriggerEnter2D : public OnTriggerEnter {
public:
    static void describe(NodeInfo<OnTriggerEnter2D>& t);
};

}  // namespace StateMachine::Condition::UEvent
