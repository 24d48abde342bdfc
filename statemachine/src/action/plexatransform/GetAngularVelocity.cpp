/*
 * Computes the turning speed that would bring an object's forward direction round to a target
 * within responseTime, and stores it. OnEnter measures once and finishes unless everyFrame is set;
 * OnUpdate measures again.
 */
#include "statemachine/action/plexatransform/GetAngularVelocity.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "Angles.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaTransform {

void GetAngularVelocity::describe(NodeInfo<GetAngularVelocity>& t) {
    t.base<GameObjectAction>();
    t.field("target", &GetAngularVelocity::target);
    t.field("responseTime", &GetAngularVelocity::responseTime);
    t.field("store", &GetAngularVelocity::store);
    t.field("everyFrame", &GetAngularVelocity::everyFrame);
}

void GetAngularVelocity::measure() {
    engine::GameObject* self = sceneObjectOf(gameObject.get());
    engine::GameObject* aim = sceneObjectOf(target.get());
    // If either object is missing, store keeps its earlier value.
    if (!self || !aim) return;
    engine::Transform* t = self->transform();
    engine::Vec3 v = aim->transform()->position() - t->position();
    // Dropping the height difference leaves only the horizontal direction to the target.
    v.y = 0;
    // The signed angle is in radians, so a turn of 0.5 with a responseTime of 0.25 gives 2 radians
    // per unit of time.
    writeTo(store, signedTurnRadians(t->forward(), v, t->up()) / valueOf(responseTime));
}

void GetAngularVelocity::OnEnter() {
    GameObjectAction::OnEnter();
    if (!enabled) return;
    measure();
    if (!everyFrame) Finish();
}

void GetAngularVelocity::OnUpdate() { measure(); }

}  // namespace StateMachine::Action::PlexaTransform

ENGINE_DESCRIBED(StateMachine::Action::PlexaTransform::GetAngularVelocity)
