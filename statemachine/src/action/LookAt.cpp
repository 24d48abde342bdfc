/*
 * Turns an object to face another, once or on every update. OnEnter checks both objects and keeps
 * their transforms, which aim then uses.
 */
#include "statemachine/action/LookAt.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void LookAt::describe(NodeInfo<LookAt>& t) {
    t.base<GameObjectAction>();
    t.field("target", &LookAt::target);
    t.field("worldUp", &LookAt::worldUp);
    t.field("inY", &LookAt::inY);
    t.field("everyFrame", &LookAt::everyFrame);
}

void LookAt::aim() {
    if (!transform || !targetTransform) return;
    engine::Vec3 p = targetTransform->position();
    // Taking the object's own height keeps it from tilting: from height 1, a target at height 5 is
    // aimed at as if at height 1.
    if (inY && inY->Value()) p.y = transform->position().y;
    engine::Vec3 up = worldUp ? worldUp->Value() : engine::Vec3{};
    // A missing or zero up vector gives no direction, so the standard up is used.
    if (up.sqrMagnitude() == 0) up = engine::Vec3::up();
    transform->lookAt(p, up);
}

void LookAt::OnEnter() {
    GameObjectAction::OnEnter();
    if (!enabled) return;
    engine::GameObject* self = sceneObjectOf(gameObject.get());
    engine::GameObject* other = sceneObjectOf(target.get());
    if (!other) return disableForNullObject(*this);
    // An object cannot face itself, so the action is disabled, without a log line.
    if (other == self) {
        enabled = false;
        return;
    }
    transform = self->transform();
    targetTransform = other->transform();
    aim();
    if (!everyFrame) Finish();
}

void LookAt::OnUpdate() { aim(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::LookAt)
