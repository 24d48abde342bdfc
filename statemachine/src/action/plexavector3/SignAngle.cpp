/*
 * Stores the signed turn from one vector to another about an up axis, in radians. OnEnter and
 * OnUpdate share measure, whose result tells OnEnter whether it may finish.
 */
#include "statemachine/action/plexavector3/SignAngle.h"

#include "statemachine/NodeType.h"
#include "Angles.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaVector3 {

void SignAngle::describe(NodeInfo<SignAngle>& t) {
    t.base<StateAction>();
    t.field("from", &SignAngle::from);
    t.field("to", &SignAngle::to);
    t.field("up", &SignAngle::up);
    t.field("store", &SignAngle::store);
    t.field("everyFrame", &SignAngle::everyFrame);
}

bool SignAngle::measure() {
    const engine::Vec3 t = valueOf(to);
    // A target vector shorter than about 0.00001 has no usable direction, so zero is stored.
    // Returning false keeps OnEnter from finishing, and OnUpdate can measure again.
    if (t.sqrMagnitude() < 1e-10f) {
        writeTo(store, 0.0f);
        return false;
    }
    writeTo(store, signedTurnRadians(valueOf(from), t, valueOf(up)));
    return true;
}

void SignAngle::OnEnter() {
    if (measure() && !everyFrame) Finish();
}

void SignAngle::OnUpdate() { measure(); }

}  // namespace StateMachine::Action::PlexaVector3

ENGINE_DESCRIBED(StateMachine::Action::PlexaVector3::SignAngle)
