/*
 * Stores a random point inside a circle around the origin by scaling a point of the unit circle:
 * (0.5, 0) with radius 4 becomes (2, 0).
 */
#include "statemachine/action/InsideUnitCircle.h"

#include "engine/Random.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void InsideUnitCircle::describe(NodeInfo<InsideUnitCircle>& t) {
    t.base<EveryFrameAction>();
    t.field("radius", &InsideUnitCircle::radius);
    t.field("store", &InsideUnitCircle::store);
}

void InsideUnitCircle::Act() { writeTo(this->store, engine::Random::stream("graph-values").insideUnitCircle() * valueOf(radius)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::InsideUnitCircle)
