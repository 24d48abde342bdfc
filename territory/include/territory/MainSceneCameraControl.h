#pragma once
// The home camera: two fingers pinch the orthographic size (or the field of view of a perspective
// camera), one finger pans, the held mouse moves by the mouse axes; the position stays within
// limits that tighten as the view widens. Nothing moves while a dialog under
// "GameScene/UI Root/PopUpUI" is open.
#include "engine/Component.h"
#include "engine/Math.h"

namespace territory {

class MainSceneCameraControl : public engine::Behaviour {
public:
    static constexpr float kPinch = 0.1f;
    static constexpr float kPan = 0.006f;

    static void describe(engine::TypeInfo<MainSceneCameraControl>& t);

    void awake() override;
    void update() override;
    // Whether some direct child of the dialog root is active in the hierarchy.
    bool isPopupIn() const;
    // Clamps the local x and y to the limits of the orthographic size s:
    // x within ±(1.3 − (s − 3)) × 2.3, y within ±((1.3 − (s − 3)) × 2.3 + 2.3), each /1.3 when positive.
    void LimitPos();
    static engine::Vec2 limitsFor(float size);

    float minZoomSize = 3;
    float maxZoomSize = 4.3f;
    engine::Vec2 prePos;
    engine::Vec2 nowPos;
    engine::Vec3 movePos;

private:
    void pinch();
    void pan();
    void mouse();
    engine::Ref<engine::Transform> popupUI_;
};

}  // namespace territory
