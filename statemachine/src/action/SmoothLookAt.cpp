/*
 * Turns an object gradually towards a point or another object. OnEnter seeds both stored rotations
 * from the current one, and each update then picks a desired rotation and eases lastRotation
 * towards it.
 */
#include "statemachine/action/SmoothLookAt.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SmoothLookAt::describe(NodeInfo<SmoothLookAt>& t) {
    t.base<GameObjectAction>();
    t.field("position", &SmoothLookAt::position);
    t.field("target", &SmoothLookAt::target);
    t.field("speed", &SmoothLookAt::speed);
    t.field("inY", &SmoothLookAt::inY);
}

void SmoothLookAt::OnEnter() {
    GameObjectAction::OnEnter();
    engine::GameObject* g = enabled ? sceneObjectOf(gameObject.get()) : nullptr;
    if (!g) return;
    lastRotation = desiredRotation = g->transform()->rotation();
}

void SmoothLookAt::OnUpdate() {
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    if (!g) return;
    engine::Transform* t = g->transform();
    engine::Vec3 p = valueOf(position);
    // A target object takes precedence over the position parameter.
    if (engine::GameObject* other = sceneObjectOf(target.get())) p = other->transform()->position();
    // Using the object's own height removes any vertical part, so the turn stays level.
    if (valueOf(inY)) p.y = t->position().y;
    const engine::Vec3 d = p - t->position();
    // At zero distance there is no direction to face, so the previous goal is kept.
    if (d.sqrMagnitude() > 0) desiredRotation = engine::Quat::lookRotation(d);
    lastRotation = engine::Quat::slerp(lastRotation, desiredRotation,
                                       valueOf(speed) * static_cast<float>(engine::Time::deltaTime()));
    // The result comes from lastRotation, so rotation changes made elsewhere between updates are
    // overwritten.
    t->setRotation(lastRotation);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SmoothLookAt)
