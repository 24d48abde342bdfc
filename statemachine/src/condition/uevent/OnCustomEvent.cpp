#include "statemachine/condition/uevent/OnCustomEvent.h"

#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"

namespace StateMachine::Condition::UEvent {

void OnCustomEvent::describe(NodeInfo<OnCustomEvent>& t) {
    t.base<EventCondition>();
    t.field("_event", &OnCustomEvent::_event);
}

void OnCustomEvent::OnEnter() {
    StateMachineBehaviour* runner = stateMachine ? stateMachine->behaviour : nullptr;
    if (!runner) return;
    unsubscribe();
    runner_ = engine::Ref<StateMachineBehaviour>(runner);
    subscription_ = runner->onReceiveEvent.add(
        guarded<const std::string&>([this](const std::string& name) { OnTrigger(name); }));
}

void OnCustomEvent::OnExit() {
    unsubscribe();
    isTrigger = false;
}

void OnCustomEvent::OnTrigger(const std::string& eventName) {
    std::optional<std::string> wanted = textOf(_event.get());
    if (wanted && *wanted == eventName) isTrigger = true;
}

// Only from OnExit: when the runner itself goes, its event goes with it, and the guard keeps a
// copy dropped without exit from being called.
void OnCustomEvent::unsubscribe() {
    if (subscription_ && runner_) runner_->onReceiveEvent.remove(subscription_);
    runner_.reset();
    subscription_ = 0;
}

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnCustomEvent)
