/*
 * Plays a timed sequence each time its object is enabled: clip "1" after a delay, then clip "2",
 * then clip "1" backwards. The enable routine takes each wait from the clip's length and also
 * makes this object the one found through my. Animation and transform are looked up on first use
 * and kept.
 */
#include "bremto/OvrinBattlePoket.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"

namespace models::bremto {

engine::Ref<OvrinBattlePoket> OvrinBattlePoket::my;

void OvrinBattlePoket::describe(engine::TypeInfo<OvrinBattlePoket>& t) {
    t.base<engine::Behaviour>();
    t.field("startPos", &OvrinBattlePoket::startPos);
    t.method("move", &OvrinBattlePoket::move);
    t.method("getAniTime", &OvrinBattlePoket::getAniTime);
    t.routine("enable", &OvrinBattlePoket::enable);
}

engine::Animation* OvrinBattlePoket::Ani() {
    if (!mAni) mAni = engine::Ref<engine::Animation>(getComponent<engine::Animation>());
    return mAni.get();
}

engine::Transform* OvrinBattlePoket::Tra() {
    if (!mTra) mTra = engine::Ref<engine::Transform>(transform());
    return mTra.get();
}

void OvrinBattlePoket::start() { startPos = Tra()->position(); }

void OvrinBattlePoket::onEnable() {
    // Stopping first keeps two sequences from running at once when the object is enabled again
    // midway.
    stopRoutine("enable");
    startRoutine("enable");
}

void OvrinBattlePoket::move(engine::Vec3 pos) {
    engine::tween::Args a;
    a.amount = pos;
    a.time = kMoveTime;
    a.isLocal = true;
    engine::tween::moveTo(gameObject(), a);
}

float OvrinBattlePoket::getAniTime(const std::string& aniName) {
    auto* anim = Ani();
    auto* state = anim ? anim->state(aniName) : nullptr;
    // A missing clip counts as 0 seconds, so the sequence goes on to its next step.
    return state ? state->length() : 0.0f;
}

void OvrinBattlePoket::aniSetting(const std::string& aniName, bool isBackPlay) {
    auto* anim = Ani();
    auto* state = anim ? anim->state(aniName) : nullptr;
    if (!state) return;
    state->speed = isBackPlay ? -1.0f : 1.0f;
    // Backward play has to begin at the end: a clip of 0.8 seconds is set to 0.8 and runs down to
    // 0 at speed -1.
    state->setTime(isBackPlay ? state->length() : 0.0);
}

engine::Routine OvrinBattlePoket::enable() {
    my = engine::Ref<OvrinBattlePoket>(this);
    co_await engine::wait::seconds(kWait);
    if (auto* anim = Ani()) anim->play("1");
    co_await engine::wait::seconds(getAniTime("1"));
    if (auto* anim = Ani()) anim->play("2");
    co_await engine::wait::seconds(getAniTime("2"));
    // Comes before play so that the clip already has its reversed speed and end position when it
    // starts.
    aniSetting("1", true);
    if (auto* anim = Ani()) anim->play("1");
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::OvrinBattlePoket)
