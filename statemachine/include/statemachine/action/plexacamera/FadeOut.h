#pragma once
// A fade from nothing to `color`.
#include "statemachine/action/plexacamera/ScreenFade.h"

namespace StateMachine::Action::PlexaCamera {

class FadeOut : public ScreenFade {
public:
    static void describe(NodeInfo<FadeOut>& t);

private:
    engine::Color Blend(engine::Color c, float t) const override;
};

}  // namespace StateMachine::Action::PlexaCamera
