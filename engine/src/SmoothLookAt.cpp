/*
 * Turns the object part of the remaining way towards its target at each update, so the turn slows
 * as it closes in.
 */
#include "engine/SmoothLookAt.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>

namespace engine {

void SmoothLookAt::describe(TypeInfo<SmoothLookAt>& t) {
    t.base<Behaviour>();
    t.field("target", &SmoothLookAt::target);
    t.field("speed", &SmoothLookAt::speed);
    t.field("ignoreTimeScale", &SmoothLookAt::ignoreTimeScale);
}

void SmoothLookAt::setTarget(GameObject* go) { target = Ref<GameObject>(go); }

void SmoothLookAt::update() {
    const Clock& clock = world().clock();
    step(ignoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void SmoothLookAt::step(double dt) {
    if (!target) return;
    Transform* self = transform();
    const Vec3 towards = target->transform()->position() - self->position();
    if (towards.sqrMagnitude() < 1e-12f) return;
    const Quat goal = Quat::lookRotation(towards);
    // With speed 5 and a dt of 0.02 the share is 0.1 of the remaining turn. A long frame is capped
    // at 1, which lands on the goal instead of passing it.
    const float share = std::min(1.0f, speed * static_cast<float>(dt));
    self->setRotation(Quat::slerp(self->rotation(), goal, share));
}

}  // namespace engine

ENGINE_DESCRIBED(engine::SmoothLookAt)
