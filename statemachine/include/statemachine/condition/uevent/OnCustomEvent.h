#pragma once
// Passes once after its runner's SendEvent with exactly the name `_event` holds (letter case
// counts); other names are ignored.
#include "engine/Object.h"
#include "statemachine/StringParameter.h"
#include "statemachine/condition/uevent/EventCondition.h"

#include <string>

namespace StateMachine {
class StateMachineBehaviour;
}

namespace StateMachine::Condition::UEvent {

class OnCustomEvent : public EventCondition {
public:
    static void describe(NodeInfo<OnCustomEvent>& t);

    std::unique_ptr<StringParameter> _event = std::make_unique<StringParameter>();

    void OnEnter() override;
    void OnExit() override;
    // Called by the runner with the event's name.
    void OnTrigger(const std::string& eventName);

private:
    void unsubscribe();
    engine::Ref<StateMachineBehaviour> runner_;  // the runner subscribed to
    uint64_t subscription_ = 0;
};

}  // namespace StateMachine::Condition::UEvent
