/*
 * Stores a random number drawn between min and max. Both bounds are read at each draw, from a
 * stream named apart from the one PlayRandom uses.
 */
#include "statemachine/action/Range.h"

#include "engine/Random.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Range::describe(NodeInfo<Range>& t) {
    t.base<EveryFrameAction>();
    t.field("min", &Range::min);
    t.field("max", &Range::max);
    t.field("store", &Range::store);
}

void Range::Act() { writeTo(this->store, engine::Random::stream("graph-values").range(valueOf(min), valueOf(max))); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Range)
