#pragma once
// A tower on a tile of the defence deck: its 0-based type, its gold price ("igold") and its build
// points ("icost") from its row 99090001 + type of sheet "ecastleweapon".
#include "engine/Component.h"

namespace territory {

class TowerObject : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TowerObject>& t);

    int TowerType = 0;
    int BuildPrice = 0;
    int BuildCost = 0;
};

}  // namespace territory
