#pragma once
// What the two screen fades share: from −`delay`, each step adds the last frame's duration (game
// time) to `currentTime` and blends `colorLerp` by `currentTime` ÷ `time`; once `currentTime` is
// past `time` every step sends `finishEvent` to the runner. They never finish. The full-screen
// drawing belongs to the GUI hook, which the runner never calls, so a fade only times its event.
#include "engine/Math.h"
#include "statemachine/ColorParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaCamera {

class ScreenFade : public StateAction {
public:
    static void describe(NodeInfo<ScreenFade>& t);

    std::unique_ptr<ColorParameter> color = std::make_unique<ColorParameter>();
    std::unique_ptr<FloatParameter> time = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> delay = std::make_unique<FloatParameter>();
    std::unique_ptr<StringParameter> finishEvent = std::make_unique<StringParameter>();
    float currentTime = 0;     // runtime
    engine::Color colorLerp;   // runtime
    engine::Color texture;     // runtime: the one pixel the screen is covered with (opaque white)

    void OnEnter() override;
    void OnUpdate() override;

protected:
    ScreenFade() = default;
    // The blend at t in [0, 1] between the colour and nothing.
    virtual engine::Color Blend(engine::Color c, float t) const = 0;
};

}  // namespace StateMachine::Action::PlexaCamera
