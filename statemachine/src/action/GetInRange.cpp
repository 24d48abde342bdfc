/*
 * Produces a random point in a box centred on initialPosition, using the "graph-values" random
 * stream.
 */
#include "statemachine/action/GetInRange.h"

#include "engine/Random.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetInRange::describe(NodeInfo<GetInRange>& t) {
    t.base<EveryFrameAction>();
    t.field("initialPosition", &GetInRange::initialPosition);
    t.field("range", &GetInRange::range);
    t.field("setY", &GetInRange::setY);
    t.field("store", &GetInRange::store);
}

void GetInRange::Act() {
    engine::RandomStream& random = engine::Random::stream("graph-values");
    const float r = valueOf(range);
    engine::Vec3 p = valueOf(initialPosition);
    // With range 2 and x at 10, the result lies between 8 and 12.
    p.x += random.range(-r, r);
    // When setY is false y stays as given and no draw is spent, so later values from the stream
    // shift.
    if (valueOf(setY)) p.y += random.range(-r, r);
    p.z += random.range(-r, r);
    writeTo(this->store, p);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetInRange)
