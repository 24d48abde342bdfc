#pragma once
// One owned follower of the player, as the inventory `UserInfo::hasMonster` holds it; its row is
// the one of sheet "follower" whose "idataindex" is its data index.
#include <optional>
#include <string>

namespace shell {

class Monster {
public:
    // An inventory record with its record key ("flwr:..."); the counts start at 0.
    Monster(int dataindex, std::string m_key, float evolution, int useCharIndex);
    // A record without key, for followers shown outside the inventory.
    Monster(int dataindex, float evolution, int useCharIndex);

    const std::optional<std::string>& M_key() const { return m_key; }

    int dataindex = 0;
    float evolution = 0;     // strengthening rate
    int useCharIndex = 0;    // the hero-list index + 1 of the hero it follows; 0 = nobody
    int evolutionCount = 0;  // strengthenings done
    bool isNewMonster = false;
    int maxEvolutionCount = 0;  // the sheet row's "imax"
    std::optional<std::string> m_key;  // none for the keyless records
};

}  // namespace shell
