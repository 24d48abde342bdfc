#pragma once
// A hero's part in the defence deck: the deck place (1 to 10) it stands for on the home map.
#include "engine/Component.h"

namespace territory {

class CharDeck : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CharDeck>& t);

    int TargetDefSlot = 0;
};

}  // namespace territory
