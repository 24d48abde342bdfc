#pragma once
// The first 3D story scene, "D_88020004" (sheet "88020004"): two heroes face a monster group of
// three. Hero 0 stands mirrored in its opening pose, the monsters stand frozen until the group
// advances on row 9, whose bubble waits for the group's arrival. The screen fades while the last
// row plays, and the scene hands over leaving the root's UI camera on.
#include "cutscenes/Direction_3DBase.h"

namespace cutscenes {

class D_88020004 : public Direction_3DBase {
public:
    static void describe(engine::TypeInfo<D_88020004>& t);

    static constexpr int kClipCounts[] = {49, 46};
    static constexpr const char* kMonster = "15011040";
    static constexpr const char* kMarkers[] = {"001", "002", "003"};
    static constexpr int kPoseRow = 6;
    static constexpr int kAdvanceRow = 9;

    void start() override;
    void CharBehaviour() override;
    void EndDirection() override;

private:
    void firstPoses();
    void advance();
};

}  // namespace cutscenes
