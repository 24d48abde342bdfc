/*
 * Computes the launch velocity that carries a body from start to target in a given time under
 * gravity, and writes it to store.
 */
#include "statemachine/action/urigidbody/GetTrajectoryVelocity.h"

#include "engine/physics/Physics.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void GetTrajectoryVelocity::describe(NodeInfo<GetTrajectoryVelocity>& t) {
    t.base<StateAction>();
    t.field("start", &GetTrajectoryVelocity::start);
    t.field("target", &GetTrajectoryVelocity::target);
    t.field("time", &GetTrajectoryVelocity::time);
    t.field("multiplier", &GetTrajectoryVelocity::multiplier);
    t.field("store", &GetTrajectoryVelocity::store);
    t.field("everyFrame", &GetTrajectoryVelocity::everyFrame);
}

void GetTrajectoryVelocity::OnEnter() {
    const engine::Vec3 from = valueOf(start);
    engine::Vec3 to = valueOf(target);
    to = to + (to - from).normalized() * valueOf(multiplier);
    writeTo(target, to);
    const engine::Vec3 d = to - from;
    const engine::Vec3 flat{d.x, 0, d.z};
    const float t = valueOf(time);
    const float g = engine::Physics::gravity().magnitude();
    // Horizontal speed is constant, while the vertical part must also make up for the fall of half
    // g times t squared. With d = (3, 8, 4), t = 2 and g = 10, the flat length 5 gives speed 2.5,
    // so v = (1.5, 14, 2).
    engine::Vec3 v = flat.normalized() * (flat.magnitude() / t);
    v.y = d.y / t + 0.5f * g * t;
    writeTo(store, v);
    if (!everyFrame) Finish();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::GetTrajectoryVelocity)
