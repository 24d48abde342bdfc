/*
 * On each update, stores a point between two floats, with frame time times speed as the fraction.
 */
#include "statemachine/action/math/Lerp.h"

#include "engine/Math.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Lerp::describe(NodeInfo<Lerp>& t) {
    t.base<StateAction>();
    t.field("from", &Lerp::from);
    t.field("to", &Lerp::to);
    t.field("speed", &Lerp::speed);
    t.field("store", &Lerp::store);
}

void Lerp::OnUpdate() {
    float t = static_cast<float>(engine::Time::deltaTime());
    if (speed) t *= speed->Value();
    // Clamping keeps a long frame from overshooting the target. From 0 to 10 at speed 2, a frame
    // of 0.1 s gives 0.2 and stores 2.
    t = engine::clamp01(t);
    const float a = valueOf(from);
    writeTo(this->store, a + (valueOf(to) - a) * t);
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Lerp)
