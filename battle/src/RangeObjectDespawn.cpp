/*
 * Flies a shot to the place where its target stood at launch, delivers the hit there and hands the
 * object back to the unit pool once the impact clip has played. attack starts a tween whose
 * completion calls attackEffect by name with the shot as its argument; attackEffect sends the
 * damage and starts the routine att, which waits and then despawns. A scene load also despawns the
 * object, and disabling it cancels whatever flight or wait is still running.
 */
#include "battle/RangeObjectDespawn.h"

#include "battle/BattleUnitPoolManager.h"
#include "battle/DamageMessage.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Tween.h"

namespace battle {

namespace {

constexpr const char* kFlightClip = "01";
constexpr const char* kImpactClip = "02";

// Both clips are optional: an object without an animation player or without the clip flies and
// hits all the same.
void playIfThere(engine::GameObject& g, const char* clip) {
    if (auto* a = g.getComponent<engine::Animation>(); a && a->hasClip(clip)) a->play(clip);
}

}  // namespace

// The tween completion names attackEffect as a string, so the registered name and that string must
// change together.
void RangeObjectDespawn::describe(engine::TypeInfo<RangeObjectDespawn>& t) {
    t.base<engine::Behaviour>();
    t.field("isTargetBoss", &RangeObjectDespawn::isTargetBoss);
    t.field("speed", &RangeObjectDespawn::speed);
    t.method("attack", &RangeObjectDespawn::attack);
    t.method("attackEffect", &RangeObjectDespawn::attackEffect);
    t.method("autoDespawn", &RangeObjectDespawn::autoDespawn);
    t.method("despawn", &RangeObjectDespawn::despawn);
    t.routine("att", &RangeObjectDespawn::att);
    t.routine("attackHoming", &RangeObjectDespawn::attackHoming);
}

void RangeObjectDespawn::start() {
    // The callback holds a Ref and tests it, so a scene load that comes after this component is
    // gone does nothing.
    engine::Ref<RangeObjectDespawn> self(this);
    sceneLoadedListener = world().sceneLoaded().add([self](const std::string&, int) {
        if (self) self->despawn();
    });
    listening = true;
}

// Stopping the tween keeps a disabled shot from landing, and stopping att keeps an old wait from
// despawning the object after it has been taken into use again.
void RangeObjectDespawn::onDisable() {
    stopRoutine("attackHoming");
    engine::tween::stop(gameObject());
    stopRoutine("att");
}

void RangeObjectDespawn::onDestroy() {
    // The flag covers an object destroyed before start ran, which has no listener to remove.
    if (listening) world().sceneLoaded().remove(sceneLoadedListener);
    listening = false;
}

void RangeObjectDespawn::attack(RangeAttackObject shot) {
    playIfThere(*gameObject(), kFlightClip);
    engine::GameObject* target = shot.TargetObject();
    if (!target) {
        despawn();
        return;
    }
    engine::tween::Args a;
    // The aim is read once, so a target that walks away does not bend the flight; it still takes
    // the damage, because attackEffect messages it without checking the distance.
    a.amount = target->transform()->position();
    a.speed = kShotSpeed;
    a.ease = engine::tween::Ease::EaseInQuad;
    a.lookTarget = a.amount;
    a.onComplete = {"attackEffect", {}, engine::Value::ofStruct(shot)};
    engine::tween::moveTo(gameObject(), std::move(a));
}

void RangeObjectDespawn::attackEffect(RangeAttackObject shot) {
    stopRoutine("attackHoming");
    playIfThere(*gameObject(), kImpactClip);
    // The target is looked up again on arrival, since it may have gone during the flight; the
    // impact clip and the despawn follow either way.
    if (engine::GameObject* target = shot.TargetObject())
        target->sendMessage(shot.AttEventName(), engine::Value(shot.Damage()), false);
    if (isTargetBoss) {
        auto* pool = engine::pool::Pool::shared(world());
        if (engine::Transform* label = pool ? pool->spawn("DamageLabel") : nullptr)
            label->gameObject()->sendMessage(
                "damageMessage", engine::Value::ofStruct(DamageMessage{shot.Damage(), transform()->position(), false, 1}),
                true);
    }
    startRoutine("att", att());
}

engine::Routine RangeObjectDespawn::att() {
    // One second is the fallback when there is no player or no impact clip; with a clip of 0.4
    // seconds the object goes back after 0.4.
    double wait = 1.0;
    if (auto* a = gameObject()->getComponent<engine::Animation>())
        if (auto clip = a->getClip(kImpactClip)) wait = clip->length;
    co_await engine::wait::seconds(wait);
    despawn();
}

void RangeObjectDespawn::despawn() {
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(gameObject(), false);
}

// A homing flight no shooter uses yet: each step re-aims at the target's present position.
engine::Routine RangeObjectDespawn::attackHoming(RangeAttackObject shot) {
    // The loop has no exit of its own: it runs until attackEffect or onDisable stops the routine
    // by name.
    for (;;) {
        engine::tween::stop(gameObject());
        // Ten steps a second add about 0.3 to the speed each second, so a flight that begins at 1
        // moves at about 1.3 after one second.
        speed += 0.03f;
        if (engine::GameObject* target = shot.TargetObject()) {
            engine::tween::Args a;
            a.amount = target->transform()->position();
            a.speed = speed;
            a.lookObject = engine::Ref<engine::GameObject>(target);
            a.onComplete = {"attackEffect", {}, engine::Value::ofStruct(shot)};
            engine::tween::moveTo(gameObject(), std::move(a));
        }
        co_await engine::wait::seconds(0.1);
    }
}

}  // namespace battle

ENGINE_DESCRIBED(battle::RangeObjectDespawn)
