/*
 * Moves, shakes and returns the battle camera for skill clips. Enabling records the local pose
 * that `reset()` later goes back to. `move()` flies to a spot near a target in world space, while
 * `reset()` tweens back in local space, restores the game speed and has `resetBack()` called by
 * name when the move is done. One instance is registered in `my`, and `My()` attaches one to the
 * game camera if there is none.
 */
#include "battle/CameraTween.h"

#include "battle/BattleStage.h"
#include "bremto/ShakeLevel.h"
#include "bremto/cameraMoveInfo.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "shell/UserData.h"
#include "shell/UserSaveData.h"

namespace battle {

engine::Ref<CameraTween> CameraTween::my;

namespace {

float deviceGameSpeed() {
    auto& info = shell::UserData::userInfo;
    return info ? info->GameSpeed() : shell::UserSaveData::kDefaultGameSpeed;
}

}  // namespace

void CameraTween::describe(engine::TypeInfo<CameraTween>& t) {
    t.base<engine::Behaviour>();
    t.field("startPos", &CameraTween::startPos);
    t.field("rot", &CameraTween::rot);
    t.method("reset", &CameraTween::reset);
    t.method("resetBack", &CameraTween::resetBack);
    t.method("startPosSet", &CameraTween::startPosSet);
}

CameraTween* CameraTween::My() {
    if (my) return my.get();
    engine::GameObject* root = engine::GameObject::find("BattleMapRoot");
    engine::Transform* camera = root ? root->transform()->find("Mapinfo/Camera/Game Camera") : nullptr;
    if (!camera) return nullptr;
    auto* added = camera->gameObject()->addComponent<CameraTween>();
    my = engine::Ref<CameraTween>(added);
    return added;
}

void CameraTween::onEnable() {
    startPos = transform()->localPosition();
    rot = transform()->localEulerAngles();
    my = engine::Ref<CameraTween>(this);
}

void CameraTween::onDisable() {
    // Another camera may have registered itself in the meantime; its entry must stay.
    if (my.get() == this) my.reset();
}

void CameraTween::shake(engine::GameObject*, const models::bremto::ShakeLevel& level) {
    engine::tween::Args a;
    a.amount = {level.shakeValue, level.shakeValue, 0};
    a.time = level.shakeTime;
    a.isLocal = true;
    engine::tween::shakePosition(gameObject(), a);
}

void CameraTween::move(engine::GameObject* target, const models::bremto::cameraMoveInfo& info) {
    if (!target) return;
    // Ends a running shake or return first, so that two tweens do not pull the camera at once.
    engine::tween::stop(gameObject());
    engine::Transform* t = target->transform();
    engine::tween::Args a;
    // The offset runs along the target's own axes: for an unturned target at (10, 0, 0) an offset
    // of (0, 5, -3) gives (10, 5, -3).
    a.amount = t->position() + t->right() * info.pos.x + t->up() * info.pos.y + t->forward() * info.pos.z;
    a.time = info.time;
    a.ease = engine::tween::Ease::EaseOutExpo;
    a.lookObject = engine::Ref<engine::GameObject>(target);
    a.lookTime = kLookTime;
    engine::tween::moveTo(gameObject(), a);
}

void CameraTween::reset() {
    engine::tween::stop(gameObject());
    engine::tween::Args back;
    back.amount = startPos;
    back.time = kResetTime;
    back.isLocal = true;
    back.ease = engine::tween::Ease::EaseOutExpo;
    // Only the move reports back, so `resetBack()` runs once although a turn runs beside it; the
    // name must be one given in `describe()`.
    back.onComplete.method = "resetBack";
    engine::tween::moveTo(gameObject(), back);
    engine::tween::Args turn;
    turn.amount = rot;
    turn.time = kResetTime;
    turn.isLocal = true;
    turn.ease = engine::tween::Ease::EaseOutExpo;
    engine::tween::rotateTo(gameObject(), turn);
    // Takes effect at once, not when the tweens end, and undoes a factor set by
    // `CharBattle::messageSpeedControl()`.
    world().clock().setTimeScale(deviceGameSpeed());
}

void CameraTween::resetBack() {
    auto* stage = BattleStage::battleStage.get();
    if (!stage) return;
    engine::Scene* scene = world().activeScene();
    stage->setBackMatName(scene ? scene->name() : std::string());
}

}  // namespace battle

ENGINE_DESCRIBED(battle::CameraTween)
