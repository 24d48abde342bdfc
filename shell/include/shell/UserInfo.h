#pragma once
// The client-side player state of the run. Start-up creates it empty; the game load fills it.
// Its records arrive with the player state; so far it holds the battle formation and the inventories.
#include <cstdint>
#include <memory>
#include <vector>

namespace shell {

class Item;
class Monster;

class UserInfo {
public:
    static std::shared_ptr<UserInfo> Create();

    // The nine cells of the battle formation: a hero's list index + 1, or 0 for an empty cell.
    std::vector<int> battlePosition = std::vector<int>(9, 0);
    // The two inventories; an empty slot is null. The device record maps each record key to its slot.
    std::vector<std::shared_ptr<Item>> hasItem;
    std::vector<std::shared_ptr<Monster>> hasMonster;
};

}  // namespace shell
