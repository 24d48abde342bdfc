#pragma once
// A unit group: a leader (a hero, a monster, an opponent's hero) and its members (a hero's
// followers, an enemy slot's extra monsters) that fight as one. Set-up places members in a fixed
// pattern around the leader, sends the group to its formation target and gives every unit its
// side's tags. The static registry is keyed "U" + formation cell (own side) or "E" + enemy slot.
// Offsets are world-space; a member is placed where the next member will later walk to.
#include "battle/SkillInfo.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Template;
}

namespace battle {

class StatParticipant;

class CharUnit {
public:
    using Registry = std::map<std::string, std::shared_ptr<CharUnit>, std::less<>>;

    CharUnit();

    int UnitIndex() const { return unitIndex; }
    void setUnitIndex(int i) { unitIndex = i; }
    bool IsEnumy() const { return isEnumy; }
    void setIsEnumy(bool e) { isEnumy = e; }
    StatParticipant* Char() const { return character.get(); }
    void setChar(StatParticipant* c) { character = engine::Ref<StatParticipant>(c); }
    std::vector<engine::Ref<StatParticipant>>& PatDic() { return patDic; }
    const std::string& Key() const { return key; }

    void addPat(StatParticipant* member);
    // Takes a unit named like the template from the battle unit pool (with its buff child),
    // adds its participant and places it at the leader's position plus the placement offset.
    // None (logged) without a pool, a unit or a participant on it.
    StatParticipant* addPat(const std::shared_ptr<const engine::Template>& prefab);
    StatParticipant* getPat(int i) const;

    // Applies the group's side to every unit, with the bar messages of leader and members.
    void setStopPos();
    // Applies the side and sends every unit to its move target around `target`.
    void setSMPosMove(engine::Vec3 target);
    // Tints the group's shadows with its selection colour (on) or gives them "Shadow" (off).
    void selectColor(bool on);
    // A dead unit leaves the group; a group with neither leader nor members leaves the registry.
    void removeChar(bool isPat, StatParticipant* unit);
    void unitGen() {}

    static Registry& CharUnitDic();
    // Sets the group's key and registers it; false (the key kept) when the key is taken.
    static bool charUnitAdd(const std::shared_ptr<CharUnit>& unit);
    static void charUnitRemove(const CharUnit& unit);
    static std::shared_ptr<CharUnit> getCharUnit(const std::string& key);
    static std::vector<std::string> getCharUnitDicKeyList();
    static void charUnitClear();

    // Offset of a member placed as member n (counted from 1) from the leader.
    static engine::Vec3 placementOffset(size_t n);
    // Offset of member i's (from 0) move target from the group's target.
    static engine::Vec3 moveOffset(size_t i);
    // The selection tint of the group.
    engine::Color selectionTint() const;

    int unitIndex = 0;
    bool isEnumy = false;
    engine::Ref<StatParticipant> character;
    std::vector<engine::Ref<StatParticipant>> patDic;
    std::string key;
    std::array<SkillInfo, 5> skillInfo;

private:
    const char* sideTag() const { return isEnumy ? "Enumy" : "My"; }
    const char* targetTag() const { return isEnumy ? "My" : "Enumy"; }
    void applySide(StatParticipant& unit) const;
    void tellTargets(StatParticipant& unit) const;
    void tint(StatParticipant* unit, bool on, engine::Color colour) const;
};

}  // namespace battle
