/*
 * Applies an explosion force to the rigidbody held by RigidbodyAction, first on entry and then,
 * with everyFrame set, on each fixed update.
 */
#include "statemachine/action/urigidbody/AddExplosionForce.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void AddExplosionForce::describe(NodeInfo<AddExplosionForce>& t) {
    t.base<RigidbodyAction>();
    t.field("explosionForce", &AddExplosionForce::explosionForce);
    t.field("position", &AddExplosionForce::position);
    t.field("radius", &AddExplosionForce::radius);
    t.field("upwardsModifier", &AddExplosionForce::upwardsModifier);
    t.field("mode", &AddExplosionForce::mode);
    t.field("everyFrame", &AddExplosionForce::everyFrame);
}

void AddExplosionForce::Apply() {
    // The numeric inputs and the position are read through valueOf on each call, so a moving
    // centre is followed; mode is a plain setting passed as it is.
    rigidbody->addExplosionForce(valueOf(explosionForce), valueOf(position), valueOf(radius), valueOf(upwardsModifier), mode);
}

void AddExplosionForce::OnEnter() { EnterAndApply(everyFrame); }

void AddExplosionForce::OnFixedUpdate() {
    if (everyFrame && rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::AddExplosionForce)
