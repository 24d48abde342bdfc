#pragma once
// Passes once after a trigger contact of `gameObject` ended, 3D or 2D.
#include "statemachine/condition/uevent/ContactCondition.h"

namespace StateMachine::Condition::UEvent {

class OnTriggerExit : public ContactCondition {
public:
    static void describe(NodeInfo<OnTriggerExit>& t);

protected:
    PlexaEventHandler::Trigger& relayField(PlexaEventHandler& h) const override;
};

}  // namespace StateMachine::Condition::UEvent
