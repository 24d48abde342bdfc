/*
 * Passes once a set time has gone by since entry.
 */
#include "statemachine/condition/ExitTime.h"

#include "engine/World.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void ExitTime::describe(NodeInfo<ExitTime>& t) {
    t.base<StateCondition>();
    t.field("time", &ExitTime::time);
    t.field("remember", &ExitTime::remember);
}

void ExitTime::OnEnter() {
    double now = engine::Time::time();
    // With remember on, re-entry keeps a deadline still ahead: time 5 entered at 10 gives 15, and
    // re-entry at 12 keeps 15 instead of 17.
    if (remember && remember->Value() && exitTime > now) return;
    exitTime = now + (time ? time->Value() : 0.0f);
}

bool ExitTime::Validate() { return engine::Time::time() > exitTime; }

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::ExitTime)
