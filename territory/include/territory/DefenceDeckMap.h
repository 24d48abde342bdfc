#pragma once
// The defence deck on the home map's root object: the state of each of the 96 deck entries, the
// towers built on the tiles "Arrangement/SelectBox/Weapon/041" to "096" from the stored deck, the
// re-writing of the tower entries from the placed towers, and the tower budget.
//
// The stored deck (`UserInfo::defensePosition`, 96 texts, "-1" empty): entries 4(p-1) to 4(p-1)+3
// hold the hero number (`Char::charIndex`) standing on hero place p (1 to 10), all four alike;
// entry n-1 holds the tower of tile n (41 to 96) as its row 99090001 + type, 8 characters.
#include "engine/Component.h"

#include <string>
#include <vector>

namespace territory {

class DefenceDeckUI;

class DefenceDeckMap : public engine::Behaviour {
public:
    enum class TileState { None = -1, Icon = 1, Tower = 2, Hero = 3 };
    static constexpr int kEntries = 96;
    static constexpr int kFirstTowerEntry = 40;
    static constexpr int kFirstTowerRow = 99090001;
    static constexpr int kFirstTowerTemplate = 15090001;
    static constexpr const char* kTiles = "Arrangement/SelectBox/Weapon";

    static void describe(engine::TypeInfo<DefenceDeckMap>& t);

    // 40 × Hero, then 56 × None.
    void initTileList();
    // A tower of type nType on the tile: false (logged) when the tile's number is not 1 to 96.
    bool CreateTower(engine::Transform* tile, int nType);
    // The number 1 to 96 of the first tile whose local position is obj's exactly; -1 when none.
    int getTileIndex(engine::GameObject* obj) const;
    // The tile of list index nIndex (tile nIndex + 1); none when absent.
    engine::Transform* getTileToIndex(int nIndex) const;
    void setTileState(int nIndex, TileState state);
    // Entries 40 to 95 from the towers standing on the tiles: 99090001 + type, else "-1".
    void setDefensePositionFromTileState();

    // The four entries of hero place `slot` (1 to 10) all get the hero number; -1 empties them.
    static void setHeroSlot(int slot, int charIndex);
    // The tower budget: "icastleweaponcost" of sheet "fieldbuild" row 99011000 + the field level.
    static int towerBudget();
    // Whether a tower of cost c fits beside the build points in use.
    static bool towerFits(int used, int cost) { return towerBudget() >= used + cost; }

    std::vector<TileState> listTileState;

private:
    DefenceDeckUI* deckUI();
    engine::GameObject* makeTower(int nType);
    engine::Ref<DefenceDeckUI> deckUI_;
};

}  // namespace territory
