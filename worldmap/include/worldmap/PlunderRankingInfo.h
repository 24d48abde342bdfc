#pragma once
// The preview of one of the plunder ranking's first three users: the hero index of the user's
// representative hero and the item data indexes of its weapon and armour.
#include <string>

namespace worldmap {

class PlunderRankingInfo {
public:
    int Idx() const { return _nIdx; }
    void Idx(int v) { _nIdx = v; }
    const std::string& Weapon() const { return _strWeapon; }
    void Weapon(std::string v) { _strWeapon = std::move(v); }
    const std::string& Armor() const { return _strArmor; }
    void Armor(std::string v) { _strArmor = std::move(v); }

private:
    int _nIdx = 0;
    std::string _strWeapon;
    std::string _strArmor;
};

}  // namespace worldmap
