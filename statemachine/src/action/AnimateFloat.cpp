/*
 * Plays a curve over time into store, from OnEnter's value at 0 until the curve's end time is
 * reached.
 */
#include "statemachine/action/AnimateFloat.h"

#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void AnimateFloat::describe(NodeInfo<AnimateFloat>& t) {
    t.base<StateAction>();
    t.field("curve", &AnimateFloat::curve);
    t.field("store", &AnimateFloat::store);
    t.field("realTime", &AnimateFloat::realTime);
}

void AnimateFloat::OnEnter() {
    startTime = static_cast<float>(engine::Time::unscaledTime());
    currentTime = 0;
    // An empty curve finishes at once and leaves store untouched.
    if (curve.keys.empty()) return Finish();
    endTime = curve.endTime();
    writeTo(this->store, curve.evaluate(0));
}

void AnimateFloat::OnUpdate() {
    if (valueOf(realTime)) currentTime = static_cast<float>(engine::Time::unscaledTime()) - startTime;
    else currentTime += static_cast<float>(engine::Time::deltaTime());
    writeTo(this->store, curve.evaluate(currentTime));
    // The check follows the write, so a curve ending at 1 may store its value for 1.02 before
    // finishing.
    if (currentTime >= endTime) Finish();
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::AnimateFloat)
