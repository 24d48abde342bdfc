/*
 * Flies a shot from where it stands to targetPos and deals its damage there. itemSet comes first,
 * then skillFireArrow starts ieSkillFire, which moves the shot step by step. On arrival
 * setCollider opens a short window in which onTriggerEnter gathers targets, and sends them the
 * damage when it closes. The routines are started and stopped by name, so those strings must match
 * the ones registered in describe.
 */
#include "bremto/SkillFireSupport.h"

#include "bremto/BR_CameraZoomMover.h"
#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace models::bremto {

namespace {

// Leaves out height, so the progress of an arc is measured along the ground.
float groundDistance(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec2{a.x - b.x, a.z - b.z}.magnitude();
}

}  // namespace

void SkillFireSupport::describe(engine::TypeInfo<SkillFireSupport>& t) {
    t.base<engine::Behaviour>();
    t.field("targetPos", &SkillFireSupport::targetPos);
    t.field("isEnumy", &SkillFireSupport::isEnumy);
    t.field("skillUseGameObject", &SkillFireSupport::skillUseGameObject);
    t.field("skillIndex", &SkillFireSupport::skillIndex);
    t.field("skillTargetList", &SkillFireSupport::skillTargetList);
    t.field("fireType", &SkillFireSupport::fireType);
    t.field("isFireEffect", &SkillFireSupport::isFireEffect);
    t.field("isLineShot", &SkillFireSupport::isLineShot);
    t.field("isDamageEffect", &SkillFireSupport::isDamageEffect);
    t.field("isInfinityLine", &SkillFireSupport::isInfinityLine);
    t.field("isGravitiForce", &SkillFireSupport::isGravitiForce);
    t.field("itemSpeed", &SkillFireSupport::itemSpeed);
    t.method("skillFireArrow", &SkillFireSupport::skillFireArrow);
    t.method("skillFireEffect", &SkillFireSupport::skillFireEffect);
    t.method("castleWeaponFire", &SkillFireSupport::castleWeaponFire);
    t.method("skillFire", &SkillFireSupport::skillFire);
    t.routine("ieSkillFire", &SkillFireSupport::ieSkillFire);
    t.routine("setCollider", &SkillFireSupport::setCollider);
    t.routine("aniSkillEndTimer", &SkillFireSupport::aniSkillEndTimer);
    t.routine("IEInfinityLine", &SkillFireSupport::IEInfinityLine);
    t.routine("IEInfinityLineEnd", &SkillFireSupport::IEInfinityLineEnd);
}

void SkillFireSupport::onDestroy() {
    stopAllRoutines();
    skillUseGameObject = {};
    skillTargetList.clear();
}

void SkillFireSupport::itemSet(engine::Vec3 target, bool enumy, engine::GameObject* user, int index) {
    targetPos = target;
    isEnumy = enumy;
    skillUseGameObject = engine::Ref<engine::GameObject>(user);
    skillIndex = index;
}

void SkillFireSupport::skillFireArrow() { startRoutine("ieSkillFire"); }

void SkillFireSupport::castleWeaponFire(std::string name) { ELOG_INFO("{}", name.empty() ? "null" : name); }
void SkillFireSupport::skillFire(std::string name) { ELOG_INFO("{}", name.empty() ? "null" : name); }

// Opens the damage window; for the skill type it also ends the camera's focus on the skill.
void SkillFireSupport::skillFireEffect(std::string /*name*/) {
    startRoutine("setCollider");
    if (fireType == type::skill)
        if (BR_CameraZoomMover* cam = BR_CameraZoomMover::shakeCamera.get()) cam->skillFocusEnd();
}

// Start, distance and heading are taken once, so a targetPos changed in flight has no effect on
// the path.
engine::Routine SkillFireSupport::ieSkillFire() {
    engine::Transform* t = transform();
    const engine::Vec3 start = t->position();
    const float distance = groundDistance(start, targetPos);
    const float tilt = fireType == type::castleWeapon ? 39.0f : 43.0f;
    const float heading = t->localEulerAngles().y;
    if (!isLineShot) t->setLocalEulerAngles({-tilt, heading, 0});
    // Longer shots fly faster: a distance of 50 with itemSpeed 1 gives 50 * 0.02 + 0.5 = 1.5 units
    // per step.
    const float speed = (distance * 0.02f + 0.5f) * itemSpeed;
    co_await engine::wait::nextFrame();
    // Spawned on its target there is no way to go: the shot has arrived.
    float factor = 1;
    while (distance > 0) {
        // Read again at each step, so a change of game speed acts on a shot already in flight.
        const double scale = world().clock().timeScale();
        t->setPosition(t->position() + t->forward() * (speed * static_cast<float>(scale) * factor));
        const float f = groundDistance(start, t->position()) / distance;
        // Slows the first part and speeds up the rest: f = 0.5 gives 0.75, f = 0.8 gives 1.2. The
        // new factor counts from the next step.
        if (isGravitiForce) factor = f < 0.55f ? 1 - 0.5f * f : 1.5f * f;
        // A line shot arrives at 99 percent of the ground distance. An arc must also have sunk to
        // local height -6, so it may fly on past the target until it is low enough.
        if (f > 0.99f && (isLineShot || t->localPosition().y <= -6)) break;
        // Bends the path into an arc: with tilt 43 the pitch goes from -43 over -0.5 at half way
        // to 42 at the target, and grows further beyond it.
        if (!isLineShot) t->setLocalEulerAngles({f * 85 - tilt, heading, 0});
        co_await engine::wait::seconds(0.01);
    }
    if (!isLineShot) t->setLocalEulerAngles({0, heading, 0});
    // With an impact effect the object is not destroyed here. Only a castle weapon opens its
    // damage window at once; for other types that is left to a call of skillFireEffect.
    if (isFireEffect) {
        sendMessage("skillStart");
        if (auto* anim = getComponent<engine::Animation>()) anim->play("2");
        if (fireType == type::castleWeapon) startRoutine("setCollider");
        co_return;
    }
    skillFireEffect("");
    sendMessage("fillterOff", {}, true);
    // Gives setCollider time to close its window and send the damage, since both endings below cut
    // that routine off. kWindowSeconds therefore has to stay under 0.15.
    co_await engine::wait::seconds(0.15);
    if (isInfinityLine) {
        startRoutine("IEInfinityLine", engine::Value(speed));
        startRoutine("IEInfinityLineEnd");
        stopRoutine("aniSkillEndTimer");
        stopRoutine("setCollider");
        stopRoutine("ieSkillFire");
    } else {
        world().destroy(gameObject());
    }
}

// Carries the shot straight on at its flight speed; the loop has no end of its own and runs until
// IEInfinityLineEnd stops it.
engine::Routine SkillFireSupport::IEInfinityLine(float speed) {
    co_await engine::wait::nextFrame();
    for (;;) {
        // Real frames, without the time scale.
        transform()->setPosition(transform()->position() + transform()->forward() * speed);
        co_await engine::wait::nextFrame();
    }
}

engine::Routine SkillFireSupport::IEInfinityLineEnd() {
    co_await engine::wait::seconds(kRunOutSeconds);
    stopRoutine("IEInfinityLine");
    world().destroy(gameObject());
}

// Keeps the flag and the collider in step; onTriggerEnter relies on the flag and takes no targets
// while it is false.
void SkillFireSupport::setColliderOn(bool on) {
    windowOpen_ = on;
    if (auto* c = getComponent<engine::Collider>()) c->setEnabled(on);
}

engine::Routine SkillFireSupport::setCollider() {
    setColliderOn(true);
    co_await engine::wait::seconds(kWindowSeconds);
    setColliderOn(false);
    const int amount = damage();
    // Works on a copy, because a damage handler may lead to changes in the list during the loop.
    // Targets that have gone by then are skipped.
    const auto hit = skillTargetList;
    for (const auto& g : hit)
        if (g) g->sendMessage("getSkillDamage", engine::Value(amount));
}

// Accepts only objects with "Clone" in their name, and refuses those tagged as shots of its own
// side: a shot tagged "A" ignores "AFire". An object already listed is not added again, so several
// contacts still cost it one hit.
void SkillFireSupport::onTriggerEnter(engine::Collider* other) {
    if (!windowOpen_ || !other) return;
    engine::GameObject* g = other->gameObject();
    if (g->name().find("Clone") == std::string::npos) return;
    if (g->tag() == gameObject()->tag() + "Fire") return;
    if (std::any_of(skillTargetList.begin(), skillTargetList.end(), [g](const auto& r) { return r.get() == g; })) return;
    skillTargetList.emplace_back(g);
}

engine::Routine SkillFireSupport::aniSkillEndTimer() {
    auto* anim = getComponent<engine::Animation>();
    engine::AnimationState* impact = anim ? anim->state("2") : nullptr;
    // Waits for the length of the impact clip "2"; without that clip skillEnd follows after a wait
    // of zero seconds.
    co_await engine::wait::seconds(impact ? impact->length() : 0.0);
    sendMessage("skillEnd", {}, true);
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::SkillFireSupport)
