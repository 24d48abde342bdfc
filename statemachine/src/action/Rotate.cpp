/*
 * Turns an object by a fixed or time-scaled angle on every update. OnEnter looks the transform up
 * once and OnUpdate reuses it.
 */
#include "statemachine/action/Rotate.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Rotate::describe(NodeInfo<Rotate>& t) {
    t.base<GameObjectAction>();
    t.field("eulerAngles", &Rotate::eulerAngles);
    t.field("space", &Rotate::space);
    t.field("deltaTime", &Rotate::deltaTime);
}

void Rotate::OnEnter() {
    // Runs first because enabled is tested next; a disabled action gets a null transform, which
    // makes OnUpdate do nothing.
    GameObjectAction::OnEnter();
    engine::GameObject* g = enabled ? sceneObjectOf(gameObject.get()) : nullptr;
    transform = engine::Ref<engine::Transform>(g ? g->transform() : nullptr);
}

void Rotate::OnUpdate() {
    engine::Transform* t = transform.get();
    if (!t || t->isDestroyed()) return;
    engine::Vec3 a = valueOf(eulerAngles);
    // Makes the turn independent of frame rate: 90 at a frame time of 0.02 turns by 1.8.
    if (valueOf(deltaTime)) a = a * static_cast<float>(engine::Time::deltaTime());
    t->rotate(a, space);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Rotate)
