#pragma once
// Stands in for the HUD's coin templates (pool names "HeadlessGold", worth 50, and
// "HeadlessCoin", worth 1): when its flight ends it sets the time scale back to 1, takes its worth
// off the link's coins to the bag, goes back to its pool and, with the last one in, ends the round.
#include "engine/Component.h"

namespace battle::headless {

class HeadlessCoin : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<HeadlessCoin>& t);
    void bagGo();

    int worth = 1;
};

}  // namespace battle::headless
