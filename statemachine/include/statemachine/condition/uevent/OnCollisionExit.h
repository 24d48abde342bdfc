#pragma once
// Passes once after a 3D collision of `gameObject` ended.
#include "statemachine/condition/uevent/ContactCondition.h"

namespace StateMachine::Condition::UEvent {

class OnCollisionExit : public ContactCondition {
public:
    static void describe(NodeInfo<OnCollisionExit>& t);

protected:
    PlexaEventHandler::Trigger& relayField(PlexaEventHandler& h) const override;
};

}  // namespace StateMachine::Condition::UEvent
