#pragma once
// "D_88020017" (sheet "88020017"): when its last row plays a camera clip, the row shows no bubble:
// a second later the monster "15011034" rises at "Pos/MovPos/0001", stands 3 s, sinks back by its
// summoning clip played backwards, vanishes, and the scene ends.
#include "cutscenes/scenes/Direction_3DScene.h"

namespace cutscenes {

class D_88020017 : public Direction_3DScene {
public:
    static void describe(engine::TypeInfo<D_88020017>& t);

    static constexpr const char* kMonster = "15011034";
    static constexpr const char* kMarker = "Pos/MovPos/0001";
    static constexpr double kBeforeSeconds = 1.0;
    static constexpr double kStandSeconds = 3.0;

    int sceneNumber() const override { return 17; }
    bool DirEndBehaviour() override;
    engine::Routine AppearHideMonster();
};

}  // namespace cutscenes
