#pragma once
// The hero-room tutorial chain's controller; so far only whether the chain runs (never yet:
// false), which the battle HUD reads to keep the options popup shut during the chain.

namespace tutorials {

class CharRoomTutorialControll {
public:
    static bool isCharRoomTutorial;
};

}  // namespace tutorials
