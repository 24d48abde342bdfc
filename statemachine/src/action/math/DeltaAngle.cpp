/*
 * Stores the shortest signed turn, in degrees, from one angle to another.
 */
#include "statemachine/action/math/DeltaAngle.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void DeltaAngle::describe(NodeInfo<DeltaAngle>& t) {
    t.base<EveryFrameAction>();
    t.field("current", &DeltaAngle::current);
    t.field("target", &DeltaAngle::target);
    t.field("store", &DeltaAngle::store);
}

namespace {
float delta(float current, float target) {
    // fmod keeps the sign of the difference, so negatives are lifted into 0 to 360 before the
    // halfway test. From 350 to 10: -340, then 20. From 10 to 350: 340, then -20.
    float d = std::fmod(target - current, 360.0f);
    if (d < 0) d += 360.0f;
    return d > 180.0f ? d - 360.0f : d;
}
}  // namespace

void DeltaAngle::Act() {
    const float current = valueOf(this->current);
    const float target = valueOf(this->target);
    writeTo(this->store, delta(current, target));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::DeltaAngle)
