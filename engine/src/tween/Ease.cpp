/*
 * Maps a tween's progress from 0 to 1 to an eased value, and turns ease names into Ease values.
 * Most in-out curves run the in form over the first half and its mirror image over the second,
 * while the bounce and elastic in forms are the out forms flipped. Back, elastic and spring curves
 * leave the 0 to 1 range on the way, so users of the result must cope with overshoot. No state is
 * kept between calls.
 */
#include "engine/tween/Ease.h"

#include <cctype>
#include <cmath>
#include <string>

namespace engine::tween {

namespace {
constexpr float kPiF = 3.14159265358979323846f;

// Four parabolas with the same steepness, each shifted to its own bounce. For t = 0.5 the second
// applies: t becomes -0.04545, and 7.5625 * t * t + 0.75 gives about 0.7656.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticOut(float t) {
    // The formula ends near 1.0005 at t = 1, so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float p = 0.3f;
    return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * (2 * kPiF) / p) + 1;
}

float power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float inPow(float t, int n) { return power(t, n); }
float outPow(float t, int n) { return 1 - power(1 - t, n); }
// The second half mirrors the first: t = 0.75 with n = 2 gives 1 - 0.5 * 0.5 / 2 = 0.875.
float inOutPow(float t, int n) { return t < 0.5f ? power(2 * t, n) / 2 : 1 - power(2 - 2 * t, n) / 2; }

template <class In>
float inOutOf(In in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

float ease(Ease e, float t) {
    const float s = 1.70158f;
    switch (e) {
    case Ease::Linear: return t;
    case Ease::EaseInQuad: return inPow(t, 2);
    case Ease::EaseOutQuad: return outPow(t, 2);
    case Ease::EaseInOutQuad: return inOutPow(t, 2);
    case Ease::EaseInCubic: return inPow(t, 3);
    case Ease::EaseOutCubic: return outPow(t, 3);
    case Ease::EaseInOutCubic: return inOutPow(t, 3);
    case Ease::EaseInQuart: return inPow(t, 4);
    case Ease::EaseOutQuart: return outPow(t, 4);
    case Ease::EaseInOutQuart: return inOutPow(t, 4);
    case Ease::EaseInQuint: return inPow(t, 5);
    case Ease::EaseOutQuint: return outPow(t, 5);
    case Ease::EaseInOutQuint: return inOutPow(t, 5);
    case Ease::EaseInSine: return 1 - std::cos(t * kPiF / 2);
    case Ease::EaseOutSine: return std::sin(t * kPiF / 2);
    case Ease::EaseInOutSine: return (1 - std::cos(t * kPiF)) / 2;
    // At t = 0 the power is still 2^-10, about 0.001, so zero is returned directly. EaseOutExpo
    // does the same at its far end.
    case Ease::EaseInExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::EaseOutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::EaseInOutExpo:
        return inOutOf([](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); }, t);
    // The max keeps the root real if t falls slightly outside 0 to 1.
    case Ease::EaseInCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::EaseOutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::EaseInOutCirc: return inOutOf([](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); }, t);
    case Ease::EaseInBounce: return 1 - bounceOut(1 - t);
    case Ease::EaseOutBounce: return bounceOut(t);
    case Ease::EaseInOutBounce: return inOutOf([](float x) { return 1 - bounceOut(1 - x); }, t);
    // Dips below zero until t = s / (s + 1), about 0.63; at t = 0.5 it gives about -0.088.
    case Ease::EaseInBack: return t * t * ((s + 1) * t - s);
    case Ease::EaseOutBack: {
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::EaseInOutBack: return inOutOf([s](float x) { return x * x * ((s + 1) * x - s); }, t);
    case Ease::EaseInElastic: return 1 - elasticOut(1 - t);
    case Ease::EaseOutElastic: return elasticOut(t);
    case Ease::EaseInOutElastic: return inOutOf([](float x) { return 1 - elasticOut(1 - x); }, t);
    case Ease::Spring: {
        // Past t = 1 the power has a negative base and yields NaN, which the check below discards.
        float v = (std::sin(t * kPiF * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
        return t >= 1 ? 1 : v;
    }
    }
    return t;
}

float punch(float t) {
    if (t <= 0 || t >= 1) return 0;
    const float period = 0.3f;
    float sPhase = period / (2 * kPiF) * std::asin(1.0f);
    return std::pow(2.0f, -10 * t) * std::sin((t - sPhase) * (2 * kPiF) / period);
}

Ease easeFromName(const char* name, bool* known) {
    // The index of a name is cast straight to Ease, so this list must keep the order of the enum,
    // without gaps.
    static const char* names[] = {
        "linear",
        "easeinquad", "easeoutquad", "easeinoutquad",
        "easeincubic", "easeoutcubic", "easeinoutcubic",
        "easeinquart", "easeoutquart", "easeinoutquart",
        "easeinquint", "easeoutquint", "easeinoutquint",
        "easeinsine", "easeoutsine", "easeinoutsine",
        "easeinexpo", "easeoutexpo", "easeinoutexpo",
        "easeincirc", "easeoutcirc", "easeinoutcirc",
        "easeinbounce", "easeoutbounce", "easeinoutbounce",
        "easeinback", "easeoutback", "easeinoutback",
        "easeinelastic", "easeoutelastic", "easeinoutelastic",
        "spring",
    };
    std::string n;
    // Matching ignores case. A null name becomes an empty string, which matches nothing and ends
    // as Linear with known set to false. The unsigned char cast matters because tolower is
    // undefined for negative values.
    for (const char* p = name; p && *p; ++p) n.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
    for (size_t i = 0; i < sizeof(names) / sizeof(names[0]); ++i)
        if (n == names[i]) {
            if (known) *known = true;
            return static_cast<Ease>(i);
        }
    if (known) *known = false;
    return Ease::Linear;
}

}  // namespace engine::tween
