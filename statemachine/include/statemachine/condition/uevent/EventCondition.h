#pragma once
// Base of the event conditions: while their state is current they listen to a relay, an event
// sets `isTrigger`, and the next check that asks the condition consumes it and passes. Several
// events between two checks count as one.
#include "statemachine/StateCondition.h"

#include <functional>
#include <memory>

namespace StateMachine::Condition::UEvent {

class EventCondition : public StateCondition {
public:
    static void describe(NodeInfo<EventCondition>& t);

    bool isTrigger = false;  // the event flag

    // Clears a pending event and passes; false when none is pending.
    bool Validate() override;

protected:
    // `fn` wrapped so that it does nothing once this condition is gone (a relay may outlive the
    // runner's copy of the graph).
    template <class... A, class F>
    std::function<void(A...)> guarded(F fn) const {
        return [alive = std::weak_ptr<int>(alive_), fn = std::move(fn)](A... args) {
            if (!alive.expired()) fn(args...);
        };
    }

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace StateMachine::Condition::UEvent
