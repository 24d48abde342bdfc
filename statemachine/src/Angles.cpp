/*
 * Measures the angle between two directions, unsigned in degrees or signed in radians.
 */
#include "Angles.h"

#include <algorithm>
#include <cmath>

namespace StateMachine {

float angleDegrees(engine::Vec3 from, engine::Vec3 to) {
    // Rounding can push the dot product slightly past 1, where acos returns NaN.
    const float c = std::clamp(engine::Vec3::dot(from.normalized(), to.normalized()), -1.0f, 1.0f);
    return std::acos(c) * engine::kRad2Deg;
}

float signedTurnRadians(engine::Vec3 from, engine::Vec3 to, engine::Vec3 up) {
    if (to.sqrMagnitude() == 0) return 0;
    const float sign = engine::Vec3::dot(engine::Vec3::cross(from, to), up) < 0 ? -1.0f : 1.0f;
    return sign * angleDegrees(from, to) * engine::kDeg2Rad;
}

}  // namespace StateMachine
