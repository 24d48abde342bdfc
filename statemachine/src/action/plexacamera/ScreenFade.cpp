/*
 * Runs a timed color fade. OnEnter resets the clock, and OnUpdate advances it, turns it into a
 * progress from 0 to 1 and lets the subclass's Blend compute colorLerp from that.
 */
#include "statemachine/action/plexacamera/ScreenFade.h"

#include <algorithm>
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaCamera {

void ScreenFade::describe(NodeInfo<ScreenFade>& t) {
    t.base<StateAction>();
    t.field("color", &ScreenFade::color);
    t.field("time", &ScreenFade::time);
    t.field("delay", &ScreenFade::delay);
    t.field("finishEvent", &ScreenFade::finishEvent);
}

void ScreenFade::OnEnter() {
    // A negative start puts the delay on the same clock: with delay 0.5 the progress stays clamped
    // at 0 for the first half second.
    currentTime = -valueOf(delay);
    colorLerp = valueOf(color);
    texture = engine::Color{1, 1, 1, 1};
}

void ScreenFade::OnUpdate() {
    currentTime += static_cast<float>(engine::Time::deltaTime());
    const float length = valueOf(time);
    colorLerp = Blend(valueOf(color), std::clamp(currentTime / length, 0.0f, 1.0f));
    // Without a state machine or behaviour the fade still blends, but no event is sent.
    if (currentTime > length && stateMachine && stateMachine->behaviour)
        stateMachine->behaviour->SendEvent(valueOf(finishEvent));
}

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::ScreenFade)
