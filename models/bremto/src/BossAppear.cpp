/*
 * Plays a boss entrance by changing the clock scale and the clip speeds together, then removes its
 * own object. start makes speed usable and launches the appear routine, which works on the
 * character, camera and effect objects, waits out the boss clip less kEarlyEnd, and puts the time
 * scale back to 1 before the object is destroyed.
 */
#include "bremto/BossAppear.h"

#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"

namespace models::bremto {

namespace {

engine::AnimationState* defaultClip(const engine::Ref<engine::GameObject>& g) {
    auto* a = g ? g->getComponent<engine::Animation>() : nullptr;
    return a ? a->state(a->defaultClip) : nullptr;
}

}  // namespace

void BossAppear::describe(engine::TypeInfo<BossAppear>& t) {
    t.base<engine::Behaviour>();
    t.field("charGO", &BossAppear::charGO);
    t.field("cameraGO", &BossAppear::cameraGO);
    t.field("appearGO", &BossAppear::appearGO);
    t.field("speed", &BossAppear::speed);
    t.routine("appear", &BossAppear::appear);
}

void BossAppear::start() {
    // appear divides by speed twice, so zero must not get that far.
    if (speed <= 0) {
        ELOG_ERROR("BossAppear on '{}': speed {} is not above 0, taken as 1", gameObject()->name(), speed);
        speed = 1;
    }
    startRoutine("appear");
}

void BossAppear::onDestroy() {
    stopAllRoutines();
    charGO = cameraGO = appearGO = {};
}

engine::Routine BossAppear::appear() {
    transform()->setLocalPosition({10000, -20000, 30000});
    // The two changes offset each other: speed 2 sets the clock to 0.5 and the clips to 2, a
    // product of 1.
    world().clock().setTimeScale(1.0 / speed);
    engine::AnimationState* boss = defaultClip(charGO);
    if (boss) boss->speed = speed;
    if (engine::AnimationState* cam = defaultClip(cameraGO)) cam->speed = speed;
    if (auto* animator = appearGO ? appearGO->getComponent<engine::Animator>() : nullptr) animator->speed = speed;
    // The boss clip alone sets the length of the wait; the camera clip and the animator have no
    // say in it.
    const float length = boss ? boss->length() : 0;
    co_await engine::wait::seconds((length - kEarlyEnd) / speed);
    world().clock().setTimeScale(1);
    world().destroy(gameObject());
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::BossAppear)
