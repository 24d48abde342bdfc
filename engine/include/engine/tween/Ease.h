#pragma once
// Easing curves: the share of the way done at a share of the time (both 0..1; back, elastic
// and spring overshoot).
namespace engine::tween {

enum class Ease {
    Linear,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    Spring,
};

float ease(Ease e, float t);
// A punch: starts and ends at 0, swinging out to about 1 and back, for a share of the time.
float punch(float t);
// Names as content writes them ("easeOutBounce", "linear", ...); Linear when unknown.
Ease easeFromName(const char* name, bool* known = nullptr);

}  // namespace engine::tween
