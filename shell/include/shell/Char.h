#pragma once
// One hero of the player: number, level and experience, skills, the record keys of the items it
// wears and the followers it leads, action points and the stat points spent on it. It computes the
// hero's final stats from its sheets (`getEndStatDic`); the battle set-up also makes one for each
// hero of a plunder opponent (`getEnumyEndStatDic`).
#include "shell/ElementType.h"
#include "shell/StatMap.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

class Char {
public:
    using Keys = std::array<std::string, 5>;  // "" where there is none
    using Points = std::array<int, 4>;

    // The key arrays: 0 weapon, 1 armour, 2 to 4 accessories; followers at 0 to 4.
    Keys& ItemEquip_Key() { return itemEquip; }
    Keys& FollwerIndex_Key() { return follwerIndex; }

    // The item-inventory slot of each worn key, as a fresh array: -1 for none or a key without
    // ":"; a key the device record does not know yet is given the lowest free slot.
    std::vector<int> ItemEquip() const;
    // The follower-inventory slot of each key; an unregistered key is not added: -1, logged.
    std::vector<int> FollwerIndex() const;

    // The worn weapon's model number ("arms" "iimageindex1"); 0 (logged) when it cannot be read.
    int WeaponIndex() const;
    // The hero's model number: "130", the hero number and the worn armour's "iimageindex", read
    // as a number; 0 without armour.
    int DefIndex() const;
    // The same model number as text, for the armour of this data index.
    std::string getEnumyDefIndex(const std::string& defItemIndex) const;
    // The worn armour's element code ("armor" "iattribute"); "0" when anything fails.
    std::string getElType() const;
    // prefix + "El_" + (the worn armour's element + 1); "" (logged) when it cannot be read.
    std::string getElIconName(const std::string& iconPrefixName) const;

    // The final stats. `delta` counts as stat points on top of `addStat` for this call only. A
    // missing sheet row or a cell that is not a number is a logged content error naming the sheet
    // and key, and the answer is an empty map.
    StatMap getEndStatDic(const std::optional<Points>& delta = std::nullopt) const;
    // The stats of a plunder opponent's hero wearing these data indexes (0 weapon, 1 armour, 2 to 4
    // accessories, counted above 100): no followers, no strengthening, no set bonus, and no stat
    // points on defence, magic defence and magic.
    StatMap getEnumyEndStatDic(const std::vector<int>& enumyCharItem) const;

    int charIndex = 0;  // hero number, 1-based; row charIndex - 1 of "abilitybasestate"
    int level = 0;      // row level - 1 of the hero's level sheet
    int exp = 0;
    std::array<int, 5> skillSet{};
    Keys itemEquip;
    Keys follwerIndex;
    int actionPoint = 0;
    int maxActionPoint = 0;
    int64_t nextAPTime = 0;  // start of the running regeneration period; 0 = none
    int newApTimeSecond = 0;
    std::array<int, 3> runIndex{};
    int monsterFormation = 0;
    ElementType elementType = ElementType::Fire;
    Points addStat{};  // 0 attack, 1 hit points and defences, 2 spirit, 3 experience bonus and magic
    std::vector<int> hasSkillDic;
};

}  // namespace shell
