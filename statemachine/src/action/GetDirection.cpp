/*
 * Measures the offset from the given object to a target and writes it out as a vector, a unit
 * vector, a length and separate components.
 */
#include "statemachine/action/GetDirection.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetDirection::describe(NodeInfo<GetDirection>& t) {
    t.base<EveryFrameObjectAction>();
    t.field("target", &GetDirection::target);
    t.field("normalized", &GetDirection::normalized);
    t.field("magnitude", &GetDirection::magnitude);
    t.field("direction", &GetDirection::direction);
    t.field("x", &GetDirection::x);
    t.field("y", &GetDirection::y);
    t.field("z", &GetDirection::z);
}

void GetDirection::Act(engine::GameObject& self) {
    engine::GameObject* other = sceneObjectOf(target.get());
    // Without a target the outputs keep their earlier values.
    if (!other) return;
    // Target minus self points towards the target: from (1,0,0) to (4,0,4) gives (3,0,4), with
    // magnitude 5 and normalized (0.6,0,0.8).
    const engine::Vec3 d = other->transform()->position() - self.transform()->position();
    writeTo(normalized, d.normalized());
    writeTo(magnitude, d.magnitude());
    writeTo(direction, d);
    writeTo(x, d.x);
    writeTo(y, d.y);
    writeTo(z, d.z);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetDirection)
