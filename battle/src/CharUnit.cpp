/*
 * Keeps a battle group together: a leader in character, members in patDic, and an entry in one
 * shared registry. A group is filled first, then registered by charUnitAdd, which builds its key
 * from side and index, and only then passed to setStopPos or setSMPosMove, which stamp that key,
 * the side and the tags on its units. removeChar takes units out again and drops the group from
 * the registry once neither leader nor member is left.
 */
#include "battle/CharUnit.h"

#include "battle/BattleUnitPoolManager.h"
#include "battle/StatParticipant.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace battle {

namespace {

constexpr std::array<engine::Vec3, 5> kPlacement{{{0, 0, 1}, {0, 0, -1}, {-1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}}};
constexpr std::array<engine::Vec3, 5> kMoveTarget{{{0, 0, 1}, {0, 0, -1}, {-1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}}};
constexpr std::array<engine::Color, 6> kTints{{{23 / 255.f, 88 / 255.f, 0, 1},
                                               {124 / 255.f, 0, 0, 1},
                                               {124 / 255.f, 49 / 255.f, 0, 1},
                                               {0, 112 / 255.f, 141 / 255.f, 1},
                                               {0, 80 / 255.f, 232 / 255.f, 1},
                                               {99 / 255.f, 9 / 255.f, 1, 1}}};

}  // namespace

CharUnit::CharUnit() {
    for (size_t i = 0; i < skillInfo.size(); ++i) skillInfo[i].type = i < 3 ? SkillType::Active : SkillType::Passive;
}

engine::Vec3 CharUnit::placementOffset(size_t n) { return kPlacement[n % 5]; }

// Goes by the member's place in patDic, counted from 0, while addPat passes placementOffset the
// count after adding; the first member therefore gets entry 1 when spawned and entry 0 here. A
// sixth member has no entry and heads for the target itself.
engine::Vec3 CharUnit::moveOffset(size_t i) { return i < kMoveTarget.size() ? kMoveTarget[i] : engine::Vec3{}; }

engine::Color CharUnit::selectionTint() const {
    // The remainder keeps the sign of the index: 7 gives tint 1, while -1 gives -1 and falls back
    // to white instead of reading outside the table.
    int remainder = unitIndex % 6;
    if (isEnumy || remainder < 0) return engine::Color::white();
    return kTints[static_cast<size_t>(remainder)];
}

void CharUnit::addPat(StatParticipant* member) { patDic.emplace_back(member); }

StatParticipant* CharUnit::addPat(const std::shared_ptr<const engine::Template>& prefab) {
    BattleUnitPoolManager* pool = BattleUnitPoolManager::my.get();
    engine::GameObject* unit = pool && prefab ? pool->Spawn(BattleUnitPoolManager::templateName(*prefab), true) : nullptr;
    auto* member = unit ? unit->getComponent<StatParticipant>() : nullptr;
    if (!member) {
        ELOG_ERROR("unit group {}: no member unit could be taken from the battle unit pool", key);
        return nullptr;
    }
    addPat(member);
    // The leader must be set and standing in its place before members are added, since their
    // offset is taken from its position at this moment. Without a leader the offset counts from
    // the origin.
    engine::Vec3 leader = character ? character->transform()->position() : engine::Vec3{};
    unit->transform()->setPosition(leader + placementOffset(patDic.size()));
    return member;
}

StatParticipant* CharUnit::getPat(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= patDic.size()) return nullptr;
    return patDic[static_cast<size_t>(i)].get();
}

void CharUnit::applySide(StatParticipant& unit) const {
    if (auto* m = unit.model()) m->isEnumy = isEnumy;
}

void CharUnit::tellTargets(StatParticipant& unit) const {
    unit.gameObject()->setTag(sideTag());
    unit.gameObject()->sendMessage("setTargetTag", engine::Value(std::string(targetTag())));
}

void CharUnit::setStopPos() {
    if (StatParticipant* leader = character.get()) {
        applySide(*leader);
        tellTargets(*leader);
        leader->charUnitKey = key;
        leader->gameObject()->sendMessage("barSpriteCharSet", engine::Value(isEnumy));
    }
    for (const auto& ref : patDic) {
        StatParticipant* member = ref.get();
        if (!member) continue;
        applySide(*member);
        tellTargets(*member);
        member->charUnitKey = key;
        member->gameObject()->sendMessage("barSpriteSet", engine::Value(isEnumy));
    }
    selectColor(false);
}

void CharUnit::setSMPosMove(engine::Vec3 target) {
    if (StatParticipant* leader = character.get()) {
        applySide(*leader);
        leader->gameObject()->sendMessage("setSMPosTarget", engine::Value(target));
        tellTargets(*leader);
        leader->charUnitKey = key;
    }
    // An empty reference is skipped but still uses up its offset, whereas an entry erased by
    // removeChar moves the later members up one slot at the next order.
    for (size_t i = 0; i < patDic.size(); ++i) {
        StatParticipant* member = patDic[i].get();
        if (!member) continue;
        applySide(*member);
        tellTargets(*member);
        member->gameObject()->sendMessage("setSMPosTarget", engine::Value(target + moveOffset(i)));
        member->charUnitKey = key;
        member->gameObject()->sendMessage("barSpriteSet", engine::Value(isEnumy));
    }
    selectColor(false);
}

void CharUnit::selectColor(bool on) {
    const engine::Color colour = selectionTint();
    tint(character.get(), on, colour);
    for (const auto& ref : patDic) tint(ref.get(), on, colour);
}

void CharUnit::tint(StatParticipant* unit, bool on, engine::Color colour) const {
    models::bremto::OvrinChar* m = unit ? unit->model() : nullptr;
    auto* renderer = m && m->shadow ? m->shadow->getComponent<engine::Renderer>() : nullptr;
    auto* hub = models::bremto::QDManager::my.get();
    if (!renderer || !hub) return;
    if (!on) {
        renderer->setSharedMaterial(hub->materialsDic.Item("Shadow"));
        return;
    }
    // The swap comes before the colour because material() is asked for what the renderer holds
    // now; the other way round, the colour would go to the material being replaced.
    renderer->setSharedMaterial(hub->materialsDic.Item("EChoice"));
    if (auto own = renderer->material()) own->setColor("_TintColor", colour);
}

void CharUnit::removeChar(bool isPat, StatParticipant* unit) {
    if (isPat) {
        patDic.erase(std::remove_if(patDic.begin(), patDic.end(), [unit](const auto& r) { return r.get() == unit; }),
                     patDic.end());
    } else if (character.get() == unit) {
        character.reset();
    }
    // Empty references do not count, so a list holding nothing else still lets the group go.
    bool anyMember = std::any_of(patDic.begin(), patDic.end(), [](const auto& r) { return bool(r); });
    // Has to stay the last statement: the registry may hold the last shared pointer to this group,
    // and the erase then destroys the object this method runs on.
    if (!character && !anyMember) charUnitRemove(*this);
}

CharUnit::Registry& CharUnit::CharUnitDic() {
    static Registry registry;
    return registry;
}

bool CharUnit::charUnitAdd(const std::shared_ptr<CharUnit>& unit) {
    if (!unit) return false;
    // isEnumy and unitIndex must be final by now: index 3 gives "E3" for an enemy group and "U3"
    // otherwise. The key is written even when it is already taken and the call returns false.
    unit->key = (unit->isEnumy ? "E" : "U") + std::to_string(unit->unitIndex);
    return CharUnitDic().emplace(unit->key, unit).second;
}

void CharUnit::charUnitRemove(const CharUnit& unit) {
    auto it = CharUnitDic().find(unit.key);
    // Compares the object as well as the key, so a group refused as a duplicate cannot remove the
    // one registered under the same key.
    if (it != CharUnitDic().end() && it->second.get() == &unit) CharUnitDic().erase(it);
}

std::shared_ptr<CharUnit> CharUnit::getCharUnit(const std::string& key) {
    auto it = CharUnitDic().find(key);
    return it == CharUnitDic().end() ? nullptr : it->second;
}

std::vector<std::string> CharUnit::getCharUnitDicKeyList() {
    std::vector<std::string> keys;
    for (const auto& [key, unit] : CharUnitDic()) keys.push_back(key);
    return keys;
}

void CharUnit::charUnitClear() { CharUnitDic().clear(); }

}  // namespace battle
