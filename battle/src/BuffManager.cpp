/*
 * Keeps the running buffs and works through them on a timer. Buffs come in through `newBuffAdd()`;
 * a tick first pulses those with a repeating effect, then takes off those whose time is up.
 * `buffTimeStart()` and `buffTimeStop()` bracket the timer, and stopping ends whatever is still
 * listed. The list is static, so `Buff` can check IDs without an instance.
 */
#include "battle/BuffManager.h"

#include "battle/Buff.h"
#include "battle/BuffEffect.h"
#include "battle/BuffInfo.h"
#include "battle/OvrinBehaviourScript.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>
#include <utility>

namespace battle {

engine::Ref<BuffManager> BuffManager::my;
std::vector<std::shared_ptr<Buff>> BuffManager::buffList;

namespace {

constexpr const char* kTimer = "buffTimer";

int64_t nowTicks() { return engine::World::current().clock().nowTicks(); }

}  // namespace

void BuffManager::describe(engine::TypeInfo<BuffManager>& t) {
    t.base<engine::Behaviour>();
    t.method("buffTimeStart", &BuffManager::buffTimeStart);
    t.method("buffTimeStop", &BuffManager::buffTimeStop);
    t.routine(kTimer, &BuffManager::buffTimer);
}

BuffManager* BuffManager::My() {
    if (my) return my.get();
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* at = root ? root->transform()->find("SingletonObject/BuffManager") : nullptr;
    BuffManager* found = at ? at->gameObject()->getComponent<BuffManager>() : nullptr;
    if (found) my = engine::Ref<BuffManager>(found);
    return found;
}

void BuffManager::start() {
    my = engine::Ref<BuffManager>(this);
    buffList.clear();
}

// The passes use the entries without a null check, so a null buff is kept out here.
void BuffManager::newBuffAdd(std::shared_ptr<Buff> buff) {
    if (buff) buffList.push_back(std::move(buff));
}

void BuffManager::buffTimeStart() { startRoutine(kTimer); }

void BuffManager::buffTimeStop() {
    stopRoutine(kTimer);
    // The list is emptied before the first buff ends, so code run by a target's update finds none
    // of them listed.
    auto ending = std::move(buffList);
    buffList.clear();
    for (auto& buff : ending) buff->buffEnd();
}

engine::Routine BuffManager::buffTimer() {
    co_await engine::wait::seconds(kTickSeconds);
    checkBuffs();
    startRoutine(kTimer);
}

void BuffManager::checkBuffs() {
    pulsePass();
    expiryPass();
}

void BuffManager::pulsePass() {
    const int64_t next = nowTicks() + BuffInfo::kTicksPerSecond;
    const int64_t now = nowTicks();
    auto& random = engine::Random::stream("battle");
    // A copy, because an update on a target may change the list while the loop runs.
    const auto listedNow = buffList;
    for (const auto& buff : listedNow) {
        BuffInfo* info = buff->getBuffInfo();
        // A pulse comes once its time has passed, and the next is counted from this pass, so
        // missed pulses are not made up.
        if (!info || !(info->Effect()->EffectIncreaseRate() > 0) || info->NextEffectTime() >= now) continue;
        info->setNextEffectTime(next);
        const auto targets = buff->BuffEffectTarget();
        for (const auto& ref : targets) {
            float r = random.value();
            if (!(info->Effect()->EffectIncreaseRate() > r)) continue;
            if (OvrinBehaviourScript* target = ref.get()) target->buffEffectUpdate(info->Effect().get());
            // The update may have ended this buff, which frees `info`; it must not be read after
            // that.
            if (!buff->getBuffInfo()) break;
        }
    }
}

void BuffManager::expiryPass() {
    std::vector<std::shared_ptr<Buff>> expired;
    for (const auto& buff : buffList) {
        const BuffInfo* info = buff->getBuffInfo();
        if (!info || info->EndTime() <= nowTicks()) expired.push_back(buff);
    }
    // Ended in a second loop, since erasing inside the first would invalidate its iterators; the
    // fresh search allows for a list changed by an earlier `buffEnd()`.
    for (auto& buff : expired) {
        auto it = std::find(buffList.begin(), buffList.end(), buff);
        if (it != buffList.end()) buffList.erase(it);
        buff->buffEnd();
    }
}

}  // namespace battle

ENGINE_DESCRIBED(battle::BuffManager)
