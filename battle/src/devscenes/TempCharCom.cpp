/*
 * Lets a test scene fire projectiles and drive the camera and the time scale through methods
 * registered by name. Camera messages go on to CameraRelay. A shot is tweened from this object to
 * target; the tracked kind is kept in curFireObject until fireObjectEnd reports its arrival, while
 * the additional kind is fired and not remembered.
 */
#include "battle/devscenes/TempCharCom.h"

#include "../CameraRelay.h"
#include "bremto/ShakeLevel.h"
#include "bremto/SkillObjectSupport.h"
#include "bremto/cameraMoveInfo.h"
#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"

namespace battle {

void TempCharCom::describe(engine::TypeInfo<TempCharCom>& t) {
    t.base<engine::Behaviour>();
    t.field("testRangeObject", &TempCharCom::testRangeObject);
    t.field("target", &TempCharCom::target);
    t.field("curFireObject", &TempCharCom::curFireObject);
    t.method("messageCameraShake", &TempCharCom::messageCameraShake);
    t.method("messageCameraMove", &TempCharCom::messageCameraMove);
    t.method("rangeSkillObjectMoveEvent", &TempCharCom::rangeSkillObjectMoveEvent);
    t.method("messageCameraReset", &TempCharCom::messageCameraReset);
    t.method("messageSpeedControl", &TempCharCom::messageSpeedControl);
    t.method("rangeSkillObjectFire_Target", &TempCharCom::rangeSkillObjectFire_Target);
    t.method("rangeSkillObjectFire_Add", &TempCharCom::rangeSkillObjectFire_Add);
    // The tween in fire gets this name as text, so the registration and the string there have to
    // agree.
    t.method("fireObjectEnd", &TempCharCom::fireObjectEnd);
}

void TempCharCom::messageCameraShake(models::bremto::ShakeLevel level) { CameraRelay::shake(gameObject(), level); }

void TempCharCom::messageCameraMove(models::bremto::cameraMoveInfo info) { CameraRelay::move(gameObject(), info); }

void TempCharCom::rangeSkillObjectMoveEvent(models::bremto::cameraMoveInfo info) {
    // Follows the tracked shot, so without one in flight the event is ignored.
    if (curFireObject) CameraRelay::move(curFireObject.get(), info);
}

void TempCharCom::messageCameraReset() { CameraRelay::reset(); }

void TempCharCom::messageSpeedControl(float factor) {
    // The bare factor: the player's game speed does not count in the test scenes.
    world().clock().setTimeScale(factor);
    ELOG_INFO("TempCharCom '{}': time scale {}", gameObject()->name(), factor);
}

// Creates a shot and sends it on its way; returns null if the template cannot be instantiated. On
// completion the named method is called on onArrival, or on the shot itself when onArrival is
// null.
engine::GameObject* TempCharCom::fire(engine::GameObject* onArrival, const char* method) {
    engine::GameObject* shot = world().instantiate(testRangeObject.path);
    if (!shot) {
        ELOG_ERROR("TempCharCom '{}': no projectile template '{}'", gameObject()->name(), testRangeObject.path);
        return nullptr;
    }
    shot->transform()->setPosition(transform()->position());
    auto* support = shot->getComponent<models::bremto::SkillObjectSupport>();
    engine::tween::Args a;
    a.amount = target;
    // The flight time comes from the projectile's own component; without it the time is 0.
    a.time = support ? support->Time() : 0;
    a.ease = engine::tween::Ease::Linear;
    a.lookTarget = target;
    a.onComplete = {method, engine::Ref<engine::GameObject>(onArrival ? onArrival : shot), {}};
    engine::tween::moveTo(shot, a);
    ELOG_INFO("TempCharCom '{}': fired '{}' at ({}, {}, {})", gameObject()->name(), shot->name(), target.x, target.y, target.z);
    return shot;
}

void TempCharCom::rangeSkillObjectFire_Target() {
    // One tracked shot at a time. If fire returns null the reference stays empty, so the next call
    // can try again.
    if (curFireObject) return;
    curFireObject = engine::Ref<engine::GameObject>(fire(gameObject(), "fireObjectEnd"));
}

// May be called while other shots are flying, as it neither checks nor sets curFireObject; the
// shot receives its own end message.
void TempCharCom::rangeSkillObjectFire_Add() { fire(nullptr, "fireSkillObjectEnd"); }

void TempCharCom::fireObjectEnd() {
    ELOG_INFO("objectEnd");
    // Passes the end on to the shot before the reference is dropped; clearing it is what allows
    // the next tracked shot.
    if (curFireObject) curFireObject->sendMessage("fireSkillObjectEnd", {}, true);
    curFireObject = {};
}

}  // namespace battle

ENGINE_DESCRIBED(battle::TempCharCom)
