#pragma once
// The defence-deck panel "GameScene/UI Root/VelUI/DefenseDeckUI". So far it holds the build points
// in use by the deck's towers: the home placement sets them to 0 and adds each stored tower's cost.
#include "engine/Component.h"

namespace territory {

class DefenceDeckUI : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<DefenceDeckUI>& t);
    // The panel under "GameScene"; none when the content has no such panel.
    static DefenceDeckUI* find();

    int BuildPoint = 0;
};

}  // namespace territory
