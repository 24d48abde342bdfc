#pragma once
// Passes once after a trigger contact of `gameObject` began, 3D or 2D. Every contact writes the
// other object into `other` (and so into the machine parameter it is bound to), whether or not
// the transition is taken.
#include "statemachine/condition/uevent/ContactCondition.h"

namespace StateMachine::Condition::UEvent {

class OnTriggerEnter : public ContactCondition {
public:
    static void describe(NodeInfo<OnTriggerEnter>& t);

    std::unique_ptr<ObjectParameter> other = std::make_unique<ObjectParameter>();

    void OnTrigger(engine::GameObject* o) override;

protected:
    PlexaEventHandler::Trigger& relayField(PlexaEventHandler& h) const override;
};

}  // namespace StateMachine::Condition::UEvent
