#pragma once
// The forge screen's controller on the scene object "Forge". So far only the buttons of its
// result panel, which the overlay forwards here: "Back" closes the result view and plays the
// active smith's default clip; "Reset" starts the same draw again when the forge allows it (it
// holds a draw to repeat); any other name does nothing.
#include "engine/Component.h"
#include "shell/CustomDelegate.h"

#include <vector>

namespace engine {
class Animation;
}

namespace shell {

class Forge : public engine::Behaviour {
public:
    static constexpr const char* kBack = "Back";
    static constexpr const char* kReset = "Reset";

    static void describe(engine::TypeInfo<Forge>& t);

    void ForgeResultTouch(engine::GameObject* touched);

    // The result view (content).
    engine::Ref<engine::GameObject> resultView;
    // The smiths (content); the active one is the first shown in the hierarchy.
    std::vector<engine::Ref<engine::Animation>> smiths;
    // The draw the result view shows; empty while there is none to repeat.
    CustomDelegate lastDraw;
};

}  // namespace shell
