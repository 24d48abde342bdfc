/*
 * Queues the boss's skills, starts them one at a time and launches their projectiles. queuePass()
 * adds a skill after enough time or enough lost HP, useNext() takes the oldest one once the
 * cooldown is over, and use() marks the boss busy and starts the "skill" routine. cast() plays the
 * clip, changes the position if the skill calls for it and frees the boss again. skillIndexList
 * and skillTypeList grow together in queue(), but useNext() removes the key and cast() the
 * movement flag, so both must keep the same order.
 */
#include "BossSkills.h"

#include "BossClips.h"
#include "battle/BattleStage.h"
#include "battle/BossChar.h"
#include "battle/CameraTween.h"
#include "battle/SheetRow.h"
#include "battle/SkillCast.h"
#include "bremto/QDManager.h"
#include "bremto/SkillObjectSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "statemachine/StateMachineBehaviour.h"

#include <algorithm>

namespace battle {

namespace {

constexpr const char* kTimeSkillClip = "15";
constexpr const char* kHpSkillClip = "16";

float draw() { return engine::Random::stream("battle").value(); }

bool isNone(const std::string& key) { return key.empty() || key == "-1"; }

}  // namespace

// A trigger whose drawn key is "-1" queues nothing: there is no skill to play a clip for.
void BossSkills::queue(const std::string& first, const std::string& second, const std::string& kind) {
    // One draw picks between the two keys; if the picked one is none, the other is not tried
    // instead.
    const std::string& key = draw() > 0.5f ? first : second;
    if (isNone(key)) return;
    boss.skillIndexList.push_back(key);
    // The flag tells cast() whether to change position. Movement type "1" sets it for skills
    // queued by time, "2" for those queued by lost HP and "3" for both.
    boss.skillTypeList.push_back(boss.moveSkillType == kind || boss.moveSkillType == "3");
}

void BossSkills::queuePass(int64_t now) {
    if (now > boss.lastSkilluseTime + boss.timeSkilluseTime) {
        // The period starts again even if queue() adds nothing. Time goes before HP, so a pass
        // queues one skill at most and an HP loss waits for a later pass.
        boss.lastSkilluseTime = now;
        queue(boss.timeSkillIndex1, boss.timeSkillIndex2, "1");
    } else if (boss.stats.curHp < boss.lastSkillUseHp - boss.hpskillUseHp) {
        // The mark drops to the current HP, not by a fixed step: with a mark of 1000 and a limit
        // of 200, 800 HP does nothing, 799 triggers, and the next trigger comes below 599.
        boss.lastSkillUseHp = boss.stats.curHp;
        queue(boss.hpSkillIndex1, boss.hpSkillIndex2, "2");
    }
}

void BossSkills::useNext() {
    const int64_t now = boss.world().clock().nowTicks();
    if (boss.nextSkillCoolTime >= now || boss.skillIndexList.empty()) return;
    const std::string key = boss.skillIndexList.front();
    // A key found in both the time and the HP settings gets the time clip.
    const std::string clip = key == boss.timeSkillIndex1 || key == boss.timeSkillIndex2 ? kTimeSkillClip : kHpSkillClip;
    // A missing clip has length -1; raising it to 0 keeps it from shortening the cooldown by a
    // second.
    const float length = std::max(0.0f, BossClips(boss).clipLength(clip));
    use(key, clip, boss.transform()->position());
    // The cooldown counts from the start of the skill, so the clip's length is added: a 2 s clip
    // with a 5 s delay allows the next skill after 7 s.
    boss.nextSkillCoolTime = now + static_cast<int64_t>(length * static_cast<float>(BossChar::kTicksPerSecond)) + boss.listskillCoolTime;
    boss.skillIndexList.erase(boss.skillIndexList.begin());
}

void BossSkills::use(const std::string& key, const std::string& clip, engine::Vec3 point) {
    boss.target = boss.skillTargetPos = point;
    boss.curUseSkillIndex = key;
    const std::string image = SheetRow("activeskill", "idataindex", key).text("iimageindex").value_or("");
    auto* hub = models::bremto::QDManager::my.get();
    // Replaced only when the hub has a template for the image; otherwise the earlier range object
    // stays.
    if (hub && !isNone(image) && hub->prefabDic.Item(image)) boss.testRangeObject = image;
    // The pause and the busy flag, which makes BossIntake::take ignore hits, last until the end of
    // cast() lifts both.
    if (auto* runner = boss.gameObject()->getComponent<StateMachine::StateMachineBehaviour>()) runner->isPaused = true;
    boss.isSkillUesing = true;
    engine::tween::Args look;
    look.amount = point;
    look.time = 0.3;
    engine::tween::lookTo(boss.gameObject(), std::move(look));
    boss.startRoutine("skill", engine::Value(clip));
    SkillCast::showDescription(boss.world(), key);
    ELOG_INFO("battle: boss {} uses skill {} (clip \"{}\") at {:.2f} s", boss.gameObject()->name(), key, clip, boss.world().clock().time());
}

// The clip name is taken by value because the routine still needs its own copy after the caller
// has returned. The boss is a reference and has to outlive the waits.
engine::Routine BossSkills::cast(BossChar& boss, std::string clip) {
    if (BattleStage* stage = BattleStage::battleStage.get()) stage->setBackScreen();
    // Played directly, since "15" and "16" are clip names and not categories. A clip that cannot
    // be played returns -1 and the wait is skipped.
    const float length = BossClips(boss).play(clip, true);
    if (length > 0) co_await engine::wait::seconds(length);
    if (!boss.skillTypeList.empty() && boss.skillTypeList.front()) {
        co_await engine::wait::seconds(0.1);
        engine::Transform* parent = boss.transform()->parent();
        // The name of the parent tells where the boss stands: from "1" it goes to 2, from anywhere
        // else to 1.
        const int next = parent && parent->gameObject()->name() == "1" ? 2 : 1;
        boss.bossPosMove(next);
        if (BattleStage* stage = BattleStage::battleStage.get()) {
            stage->cameraPosIndex = next;
            stage->cameraMove();
        }
        const float appear = BossClips(boss).play("Appear01", false, true);
        if (appear > 0) co_await engine::wait::seconds(appear);
        if (CameraTween* camera = CameraTween::My()) camera->resetBack();
    } else {
        BossClips(boss).play("Idle01");
    }
    // Removed after the branch has read it and on both paths, so the next skill finds its own flag
    // in front.
    if (!boss.skillTypeList.empty()) boss.skillTypeList.erase(boss.skillTypeList.begin());
    if (auto* runner = boss.gameObject()->getComponent<StateMachine::StateMachineBehaviour>()) runner->isPaused = false;
    boss.isSkillUesing = false;
}

engine::GameObject* BossSkills::fire(const std::string& name, bool remembered) {
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub && !isNone(name) ? hub->prefabDic.Item(name) : nullptr;
    if (!prefab) {
        ELOG_ERROR("battle: {} has no skill projectile template \"{}\"", boss.gameObject()->name(), name);
        return nullptr;
    }
    engine::GameObject* shot = boss.world().instantiate(*prefab);
    shot->transform()->setPosition(boss.transform()->position());
    auto* support = shot->getComponent<models::bremto::SkillObjectSupport>();
    engine::tween::Args args;
    args.amount = boss.target;
    args.lookTarget = boss.target;
    // Without a SkillObjectSupport on the projectile the flight time is 0.
    args.time = support ? support->Time() : 0.0;
    args.ease = engine::tween::Ease::Linear;
    // A remembered shot is kept in curFireObject and reports "fireObjectEnd" to the boss on
    // arrival; the other kind leaves curFireObject as it was and names no target object for its
    // message.
    if (remembered) {
        args.onComplete = {"fireObjectEnd", engine::Ref<engine::GameObject>(boss.gameObject()), {}};
        boss.curFireObject = engine::Ref<engine::GameObject>(shot);
    } else {
        args.onComplete = {"fireSkillObjectEnd", {}, {}};
    }
    engine::tween::moveTo(shot, std::move(args));
    return shot;
}

}  // namespace battle
