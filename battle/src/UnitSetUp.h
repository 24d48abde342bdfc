#pragma once
// An ordinary unit's stats from its sheets: a hero from the player's record, a follower from
// "follower", a monster from "normalmob" or "eventbossmob", a castle weapon from "ecastleweapon".
// Every cell a kind needs is read before anything is set, so a missing row or cell (logged with
// the sheet, the key and the column) leaves the unit as it was. Each kind ends in the name and
// value pairs of `setParameters`, which reset the buff state and set base and end stats.
#include <array>
#include <string>
#include <vector>

namespace shell {
class StatMap;
}

namespace battle {

class CharBattle;
class FollowerParamInfo;
class SheetRow;

class UnitSetUp {
public:
    explicit UnitSetUp(CharBattle& unit) : unit(unit) {}

    // `charParametersSet`: hero c of the player's hero list.
    void hero(int charIndex);
    // `dicCharParameterSet`: a plunder opponent's hero from its stat map.
    void plunderHero(const shell::StatMap& map) { applyHero(map); }
    // The hero's passives of skill slots 2 to 4 that fit its element and weapon kind.
    void heroPassives(const shell::StatMap& map, const std::array<int, 5>& skills);
    // `followerParameterSet`.
    void follower(const FollowerParamInfo& info);
    // `monsterParameterSet`.
    void monster(const std::string& dataIndex);
    // `castleWeaponParameterSet`.
    void castleWeapon(const std::string& dataIndex);
    // `setParameters`: an odd count is a logged error and changes nothing.
    void pairs(const std::vector<std::string>& pairs);

private:
    bool applyHero(const shell::StatMap& map);
    bool applyMonster(const std::string& sheet, const SheetRow& row, const std::string& dataIndex);
    void applyRanged(const std::string& shootIndex);
    void setAttackSpeed(float attackSpeed);

    CharBattle& unit;
};

}  // namespace battle
