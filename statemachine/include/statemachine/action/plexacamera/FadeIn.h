#pragma once
// A fade from `color` to nothing.
#include "statemachine/action/plexacamera/ScreenFade.h"

namespace StateMachine::Action::PlexaCamera {

class FadeIn : public ScreenFade {
public:
    static void describe(NodeInfo<FadeIn>& t);

private:
    engine::Color Blend(engine::Color c, float t) const override;
};

}  // namespace StateMachine::Action::PlexaCamera
