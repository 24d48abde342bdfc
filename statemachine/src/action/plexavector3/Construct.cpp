/*
 * Builds a vector from three separately supplied numbers and stores it each time Act runs.
 */
#include "statemachine/action/plexavector3/Construct.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaVector3 {

void Construct::describe(NodeInfo<Construct>& t) {
    t.base<EveryFrameAction>();
    t.field("x", &Construct::x);
    t.field("y", &Construct::y);
    t.field("z", &Construct::z);
    t.field("store", &Construct::store);
}

// The three parts are written together as one value, so a reader of store doesn't see a
// half-updated vector.
void Construct::Act() { writeTo(store, engine::Vec3{valueOf(x), valueOf(y), valueOf(z)}); }

}  // namespace StateMachine::Action::PlexaVector3

ENGINE_DESCRIBED(StateMachine::Action::PlexaVector3::Construct)
