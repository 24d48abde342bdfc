#pragma once
// "D_88020025": before the first bubble a narration scrolls up the screen on the slate "UI
// Root/OM_Slate_AA" while the party is hidden (row 0 of the sheet is its text, never a bubble);
// then the camera moves to the party and the rows play from row 1.
#include "cutscenes/scenes/Direction_2DScene.h"
#include "engine/Math.h"

namespace cutscenes {

class D_88020025 : public Direction_2DScene {
public:
    static void describe(engine::TypeInfo<D_88020025>& t);

    static constexpr const char* kSlate = "UI Root/OM_Slate_AA";
    static constexpr const char* kPanel = "UI Root/OM_Slate_AA/Panel";
    static constexpr const char* kLabel = "UI Root/OM_Slate_AA/Panel/Narration";
    static constexpr engine::Vec3 kNarrationCamera{-17.73f, 18.41f, -25.82f};
    static constexpr engine::Vec3 kPartyCamera{-20.46f, 16.79f, -25.33f};
    static constexpr double kBeforeScroll = 3;
    static constexpr float kScrollTo = 495;
    static constexpr float kScrollSeconds = 30;
    static constexpr float kOutSeconds = 1.5f;

    int sceneNumber() const override { return 25; }
    // The narration, then row 1.
    engine::Routine ViewNarration();

protected:
    void beginDirection() override { startRoutine("ViewNarration"); }
};

}  // namespace cutscenes
