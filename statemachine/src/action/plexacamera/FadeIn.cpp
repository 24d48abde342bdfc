/*
 * Supplies the blend for ScreenFade that runs from the color at t = 0 to transparent black at t =
 * 1; at 0.25 three quarters of the color remain.
 */
#include "statemachine/action/plexacamera/FadeIn.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action::PlexaCamera {

void FadeIn::describe(NodeInfo<FadeIn>& t) { t.base<ScreenFade>(); }

engine::Color FadeIn::Blend(engine::Color c, float t) const { return engine::Color::lerp(c, engine::Color{0, 0, 0, 0}, t); }

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::FadeIn)
