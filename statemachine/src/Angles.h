#pragma once
// The angles the vector and turning actions measure.
#include "engine/Math.h"

namespace StateMachine {

// Degrees between the two directions, each first made unit length (one shorter than 0.00001 is
// the zero vector, so a zero vector gives 90).
float angleDegrees(engine::Vec3 from, engine::Vec3 to);
// Radians from `from` to `to`, negative when from × to points away from `up` (zero counts as
// positive); 0 for a zero `to`.
float signedTurnRadians(engine::Vec3 from, engine::Vec3 to, engine::Vec3 up);

}  // namespace StateMachine
