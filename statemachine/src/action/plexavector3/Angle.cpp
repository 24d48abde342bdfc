/*
 * Stores the angle between two vectors, in degrees, each time Act runs.
 */
#include "statemachine/action/plexavector3/Angle.h"

#include "statemachine/NodeType.h"
#include "Angles.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaVector3 {

void Angle::describe(NodeInfo<Angle>& t) {
    t.base<EveryFrameAction>();
    t.field("from", &Angle::from);
    t.field("to", &Angle::to);
    t.field("store", &Angle::store);
}

// The result is in degrees, while SignAngle stores radians, so the two outputs can't be swapped
// without a conversion.
void Angle::Act() { writeTo(store, angleDegrees(valueOf(from), valueOf(to))); }

}  // namespace StateMachine::Action::PlexaVector3

ENGINE_DESCRIBED(StateMachine::Action::PlexaVector3::Angle)
