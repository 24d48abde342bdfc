/*
 * Splits a vector into its three parts and stores each in its own output.
 */
#include "statemachine/action/plexavector3/GetComponent.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaVector3 {

void GetComponent::describe(NodeInfo<GetComponent>& t) {
    t.base<EveryFrameAction>();
    t.field("vector", &GetComponent::vector);
    t.field("x", &GetComponent::x);
    t.field("y", &GetComponent::y);
    t.field("z", &GetComponent::z);
}

void GetComponent::Act() {
    // The vector is read once into a local, so the three outputs come from the same value even if
    // one of the writes changes the source.
    const engine::Vec3 v = valueOf(vector);
    writeTo(x, v.x);
    writeTo(y, v.y);
    writeTo(z, v.z);
}

}  // namespace StateMachine::Action::PlexaVector3

ENGINE_DESCRIBED(StateMachine::Action::PlexaVector3::GetComponent)
