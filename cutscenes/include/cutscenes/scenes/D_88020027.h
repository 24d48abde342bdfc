#pragma once
// "D_88020027": from row 2 to row 9 the party and the monster give way to a remembered moment,
// the picture "OM_Remember_27" (hidden when the script is created), with a dip of the filter to
// opaque and back on each switch; while it shows, the bubbles stand 45 to the right and 70 off
// the usual height, and rows 3, 5 and 8 play a clip on the picture's "Char" before their bubble.
#include "cutscenes/scenes/Direction_2DScene.h"

#include <string>

namespace cutscenes {

class D_88020027 : public Direction_2DScene {
public:
    static void describe(engine::TypeInfo<D_88020027>& t);

    static constexpr const char* kPicture = "OM_Remember_27";
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr double kFadeWait = 1.6;
    static constexpr double kClipWait = 0.8;
    static constexpr float kMemoryBubbleX = 45;
    static constexpr float kMemoryBubbleY = -70;

    engine::Ref<engine::GameObject> _objRemember;

    int sceneNumber() const override { return 27; }
    void awake() override;
    void CharBehaviour() override;
    // Into the memory (`bFadeIn`) or out of it, then the row's bubble.
    engine::Routine Remembrance(bool bFadeIn);
    // A clip on the picture's "Char", then the row's bubble 0.8 s later.
    engine::Routine RemembranceAni(std::string strAni);
};

}  // namespace cutscenes
