/*
 * Jitters an object's position and rotation around the pose it had on entering the state, with a
 * strength that falls on each update. OnEnter must capture the pose and strength first, as
 * OnUpdate works from those stored copies.
 */
#include "statemachine/action/Shake.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Shake::describe(NodeInfo<Shake>& t) {
    t.base<GameObjectAction>();
    t.field("intensity", &Shake::intensity);
    t.field("decay", &Shake::decay);
}

void Shake::OnEnter() {
    GameObjectAction::OnEnter();
    engine::GameObject* g = enabled ? sceneObjectOf(gameObject.get()) : nullptr;
    if (!g) return;
    transform = engine::Ref<engine::Transform>(g->transform());
    originPosition = transform->position();
    originRotation = transform->rotation();
    shakeIntensity = valueOf(intensity);
    shakeDecay = valueOf(decay);
}

void Shake::OnUpdate() {
    engine::Transform* t = transform.get();
    if (!t || t->isDestroyed() || shakeIntensity <= 0) return;
    engine::RandomStream& random = engine::Random::stream("graph-transform");
    // Offsets start from the stored origin, not the current position, so the jitter cannot build
    // up into drift.
    t->setPosition(originPosition + random.insideUnitSphere() * shakeIntensity);
    engine::Quat q = originRotation;
    const float spread = shakeIntensity;
    q.x += random.range(-spread, spread) * 0.2f;
    q.y += random.range(-spread, spread) * 0.2f;
    q.z += random.range(-spread, spread) * 0.2f;
    q.w += random.range(-spread, spread) * 0.2f;
    t->setRotation(q);
    // Decay is taken per update, not per second: intensity 0.5 with decay 0.125 shakes for four
    // updates.
    shakeIntensity -= shakeDecay;
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Shake)
