#pragma once
// Passes once after a fixed step in which a 3D collision of `gameObject` lasted.
#include "statemachine/condition/uevent/ContactCondition.h"

namespace StateMachine::Condition::UEvent {

class OnCollisionStay : public ContactCondition {
public:
    static void describe(NodeInfo<OnCollisionStay>& t);

protected:
    PlexaEventHandler::Trigger& relayField(PlexaEventHandler& h) const override;
};

}  // namespace StateMachine::Condition::UEvent
