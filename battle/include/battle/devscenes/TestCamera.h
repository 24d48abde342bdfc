#pragma once
// The camera of the developers' walk demonstration, on "BattleMapRoot/Mapinfo/Game Camera": when
// the walker stops it glides (1.5 s) either forward along its own axis or to a point beside the
// walker, looking at the walker's spine, then sends the walker on; `stageReStart` puts both back.
// Two immediate-mode buttons, "forward" and "right", choose the view.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {
class ImmediateGui;
}

namespace battle {

class TestCamera : public engine::Behaviour {
public:
    enum class CameraState { forward = 0, right = 1 };
    static void describe(engine::TypeInfo<TestCamera>& t);
    static constexpr double kGlide = 1.5;
    static constexpr double kHold = 2.5;
    static constexpr const char* kSpine = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1";

    void start() override;
    void stageReStart();
    engine::Routine look(engine::Transform* walker);
    // The immediate-mode buttons of one GUI pass.
    void onGui(engine::ui::ImmediateGui& gui);

    CameraState cameraState = CameraState::forward;
    engine::Vec3 startPos;
    float widthSize = 0;
    float heightSize = 0;
};

}  // namespace battle
