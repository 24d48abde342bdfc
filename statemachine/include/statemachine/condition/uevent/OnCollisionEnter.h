#pragma once
// Passes once after a 3D collision of `gameObject` began.
#include "statemachine/condition/uevent/ContactCondition.h"

namespace StateMachine::Condition::UEvent {

class OnCollisionEnter : public ContactCondition {
public:
    static void describe(NodeInfo<OnCollisionEnter>& t);

protected:
    PlexaEventHandler::Trigger& relayField(PlexaEventHandler& h) const override;
};

}  // namespace StateMachine::Condition::UEvent
