/*
 * Blends two vectors on each update and writes the result to store.
 */
#include "statemachine/action/uvector3/Lerp.h"

#include <algorithm>
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::UVector3 {

void Lerp::describe(NodeInfo<Lerp>& t) {
    t.base<StateAction>();
    t.field("from", &Lerp::from);
    t.field("to", &Lerp::to);
    t.field("smooth", &Lerp::smooth);
    t.field("store", &Lerp::store);
}

void Lerp::OnUpdate() {
    // The clamp prevents overshoot on long frames: with smooth 5, a 0.02 s frame gives t = 0.1,
    // while a 0.5 s frame gives 2.5, cut to 1.
    const float t = std::clamp(static_cast<float>(engine::Time::deltaTime()) * valueOf(smooth), 0.0f, 1.0f);
    writeTo(store, engine::Vec3::lerp(valueOf(from), valueOf(to), t));
}

}  // namespace StateMachine::Action::UVector3

ENGINE_DESCRIBED(StateMachine::Action::UVector3::Lerp)
