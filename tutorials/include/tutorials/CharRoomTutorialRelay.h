#pragma once
// A second click target on a button the first-play chain waits on: on each press (the message
// "OnClick") it reports the button's object name, as it is at that moment, to the running chain.
// Nothing while no chain runs.
#include "engine/Component.h"

namespace tutorials {

class CharRoomTutorialRelay : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CharRoomTutorialRelay>& t);

    void OnClick();
};

}  // namespace tutorials
