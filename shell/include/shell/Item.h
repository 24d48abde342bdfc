#pragma once
// One owned item of the player (weapon, armour or accessory), as the inventory `UserInfo::hasItem`
// holds it. The data index's fourth digit gives its sheet: 2 "arms", 3 "armor", 4 "accessary".
#include <optional>
#include <string>

namespace shell {

class Item {
public:
    // An inventory record with its record key ("item:..."); the counts start at 0.
    Item(int dataindex, std::string i_key, float evolution, int useCharIndex);
    // A record without key, for items shown outside the inventory.
    Item(int dataindex, float evolution, int useCharIndex);

    const std::optional<std::string>& I_key() const { return i_key; }

    int dataindex = 0;
    float evolution = 0;        // strengthening rate: base values count (evolution + 1) times
    int useCharIndex = 0;       // the wearer's hero-list index + 1; 0 = nobody
    int evolutionCount = 0;     // strengthenings done
    int maxEvolutionCount = 0;  // the sheet row's "imax"; 0 for accessories
    bool isNewItem = false;
    std::optional<std::string> i_key;  // none for the keyless records
};

}  // namespace shell
