#pragma once
// The hero window "UI Root/CharRoomUI/Lodge" of "GameScene", as far as the action-point countdown
// uses it: which hero it shows and the reselection that redraws that hero. The window itself (its
// panel, slots and model) grows with the hero screens.
#include "engine/Component.h"

namespace shell {

class Lodge : public engine::Behaviour {
public:
    static constexpr const char* kPath = "UI Root/CharRoomUI/Lodge";

    static void describe(engine::TypeInfo<Lodge>& t);
    // The window, found on first use and kept; none (logged) when the content lacks it.
    static Lodge* My();
    static engine::Ref<Lodge> my;

    // Selects the hero at that position of the hero list (a position outside it is logged and
    // changes nothing) and counts a redraw.
    void selectCharIcon(int charIndex, bool charReset);

    int selectCharIndex = 0;
    // How often the hero panel was redrawn, and whether the last one reloaded the model.
    int redrawCount = 0;
    bool lastReset = false;
};

}  // namespace shell
