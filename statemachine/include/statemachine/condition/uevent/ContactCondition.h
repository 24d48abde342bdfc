#pragma once
// Base of the contact conditions: at entry they find (or add) the PlexaEventHandler on
// `gameObject` and subscribe to one of its fields; at exit they unsubscribe and drop a pending
// event. A none `gameObject` at entry disables the condition.
#include "engine/Object.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/PlexaEventHandler.h"
#include "statemachine/condition/uevent/EventCondition.h"

namespace StateMachine::Condition::UEvent {

class ContactCondition : public EventCondition {
public:
    static void describe(NodeInfo<ContactCondition>& t);
    ~ContactCondition() override;

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    engine::Ref<PlexaEventHandler> handler;  // the relay listened to

    void OnEnter() override;
    void OnExit() override;
    // Called by the relay with the other party's object.
    virtual void OnTrigger(engine::GameObject* other);

protected:
    // The handler's field this condition listens to.
    virtual PlexaEventHandler::Trigger& relayField(PlexaEventHandler& h) const = 0;

private:
    void unsubscribe();
    PlexaEventHandler::Trigger* field_ = nullptr;  // the handler's field subscribed to, while `handler` lives
    PlexaEventHandler::Trigger::Id subscription_ = 0;
};

}  // namespace StateMachine::Condition::UEvent
