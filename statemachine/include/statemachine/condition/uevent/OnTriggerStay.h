#pragma once
// Passes once after a fixed step in which a trigger contact of `gameObject` lasted, 3D or 2D.
#include "statemachine/condition/uevent/ContactCondition.h"

namespace StateMachine::Condition::UEvent {

class OnTriggerStay : public ContactCondition {
public:
    static void describe(NodeInfo<OnTriggerStay>& t);

protected:
    PlexaEventHandler::Trigger& relayField(PlexaEventHandler& h) const override;
};

}  // namespace StateMachine::Condition::UEvent
