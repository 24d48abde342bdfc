/*
 * Supplies the blend for ScreenFade that runs from transparent black at t = 0 to the full color at
 * t = 1, the reverse of FadeIn.
 */
#include "statemachine/action/plexacamera/FadeOut.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action::PlexaCamera {

void FadeOut::describe(NodeInfo<FadeOut>& t) { t.base<ScreenFade>(); }

engine::Color FadeOut::Blend(engine::Color c, float t) const { return engine::Color::lerp(engine::Color{0, 0, 0, 0}, c, t); }

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::FadeOut)
