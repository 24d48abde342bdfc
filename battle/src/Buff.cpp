/*
 * Rolls one buff onto a set of units and takes it off again. `create()` reads the row, settles on
 * an effect ID that no listed buff or candidate holds, then draws for each candidate and stores
 * the shared effect on those hit. That ID is the key in the unit's storage, so it must not change
 * between `buffAdd()` and `buffEnd()`.
 */
#include "battle/Buff.h"

#include "battle/BuffEffect.h"
#include "battle/BuffInfo.h"
#include "battle/BuffManager.h"
#include "battle/OvrinBehaviourScript.h"
#include "engine/Random.h"

#include <algorithm>
#include <utility>

namespace battle {

namespace {

bool holds(const OvrinBehaviourScript* p, const std::string& id) {
    return p && p->hasBuffStorage() && p->buffEffectDic->count(id);
}

bool listed(const std::string& id) {
    return std::any_of(BuffManager::buffList.begin(), BuffManager::buffList.end(), [&](const auto& b) {
        return b && b->getBuffInfo() && b->getBuffInfo()->EffectID() == id;
    });
}

}  // namespace

std::shared_ptr<Buff> Buff::create(const std::string& buffIndex, const std::vector<OvrinBehaviourScript*>& candidates) {
    auto info = BuffInfo::read(buffIndex);
    if (!info) return nullptr;
    auto buff = std::make_shared<Buff>(std::move(info));
    buff->makeEffectIDUnique(candidates);
    auto& random = engine::Random::stream("battle");
    for (OvrinBehaviourScript* candidate : candidates) {
        // The draw is made even for a null candidate, and a rate equal to the draw counts as a
        // hit.
        float r = random.value();
        if (buff->buffInfo_->Effectrate() >= r) {
            buff->buffEffectTarget_.emplace_back(candidate);
            buff->buffAdd(candidate);
        }
    }
    return buff;
}

Buff::Buff(std::unique_ptr<BuffInfo> info) : buffInfo_(std::move(info)) {}

Buff::~Buff() = default;

void Buff::makeEffectIDUnique(const std::vector<OvrinBehaviourScript*>& candidates) {
    auto taken = [&](const std::string& id) {
        return listed(id) || std::any_of(candidates.begin(), candidates.end(), [&](auto* c) { return holds(c, id); });
    };
    // For index "12" at tick 500 the tries run "12_500", "12_500_2", "12_500_3", so two buffs made
    // in the same tick stay apart.
    for (int n = 2; taken(buffInfo_->EffectID()); ++n) buffInfo_->numberEffectID(n);
}

void Buff::buffAdd(OvrinBehaviourScript* target) {
    if (!buffInfo_ || !target || !target->hasBuffStorage()) return;
    const std::string& id = buffInfo_->EffectID();
    // A unit given twice keeps one entry, so the key list and the dictionary stay in step.
    if (target->buffEffectDic->count(id)) return;
    target->buffEffectDic->emplace(id, buffInfo_->Effect());
    target->buffKeyList->push_back(id);
    target->buffEffectUpdate(nullptr);
}

void Buff::buffEnd() {
    if (buffInfo_) {
        const std::string id = buffInfo_->EffectID();
        for (const auto& ref : buffEffectTarget_) {
            OvrinBehaviourScript* target = ref.get();
            if (!target || !target->hasBuffStorage()) continue;
            target->buffEffectDic->erase(id);
            auto& keys = *target->buffKeyList;
            keys.erase(std::remove(keys.begin(), keys.end(), id), keys.end());
            target->buffEffectUpdate(nullptr);
        }
    }
    buffEffectTarget_.clear();
    // A null info marks the buff as ended for the passes of `BuffManager` and makes a second call
    // do nothing.
    buffInfo_.reset();
}

}  // namespace battle
