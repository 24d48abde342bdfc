#pragma once
// The defence deck editor's modes, shared by the home deck and the defence tutorial's copy of it.

namespace territory {

enum class DeckSceneMode {
    None = 0,
    Normal = 1,
    DragNewTower = 2,
    TowerSelect = 3,
    HeroSelect = 4,
    MoveHero = 5,
    AddHero = 6,
    DragOldTower = 7,
    DeleteEffect = 8,
};

}  // namespace territory
