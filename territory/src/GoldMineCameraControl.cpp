/*
 * Slides the mine camera along its local z axis from a one-finger drag or a held pointer, and
 * keeps it inside a band that depends on the screen's shape. While the popup is showing, update
 * does nothing. Otherwise it passes the horizontal motion to move, and LimitPos then clamps the
 * result.
 */
#include "territory/GoldMineCameraControl.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "territory/Gold.h"
#include "territory/GoldMinePopup.h"

namespace territory {

void GoldMineCameraControl::describe(engine::TypeInfo<GoldMineCameraControl>& t) {
    t.base<engine::Behaviour>();
    t.field("DragLimit", &GoldMineCameraControl::dragLimit);
}

bool GoldMineCameraControl::isPopupIn() const {
    Gold* mine = Gold::screen();
    return mine && mine->goldMinePopup && mine->goldMinePopup->gameObject()->activeInHierarchy();
}

float GoldMineCameraControl::nearEnd(int width, int height) {
    // A height of 0 gives ratio 0 and so the 150 bound. A 1920x1080 screen gives about 1.778 and
    // so 400, a 1024x768 one 1.33 and so 150.
    const float ratio = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
    return ratio < 1.77f ? 150.0f : 400.0f;
}

void GoldMineCameraControl::move(float axis) {
    movePos = {axis, 0, 0};
    engine::Vec3 p = transform()->localPosition();
    p.z += movePos.x * kAxisStep;
    transform()->setLocalPosition(p);
}

void GoldMineCameraControl::update() {
    if (isPopupIn()) return;
    const engine::Input& in = world().input();
    if (in.touchCount() == 1) {
        const engine::Touch& t = in.touch(0);
        switch (t.phase) {
            case engine::Touch::Phase::Began:
            case engine::Touch::Phase::Ended: prePos = t.position - t.deltaPosition; break;
            case engine::Touch::Phase::Moved:
                // The finger's horizontal motion in the pointer axis's units moves the camera as the
                // held pointer does.
                nowPos = t.position - t.deltaPosition;
                move(t.deltaPosition.x * in.mouseAxisScale());
                LimitPos();
                prePos = t.position - t.deltaPosition;
                break;
            default: LimitPos(); return;
        }
    } else if (in.mouseButton(0)) {
        move(in.axis("Mouse X"));
    }
    LimitPos();
}

void GoldMineCameraControl::LimitPos() {
    const auto& screen = world().screen();
    const float a = nearEnd(screen.width, screen.height);
    engine::Vec3 p = transform()->localPosition();
    // With a = 400 and dragLimit = 100, z stays between -500 and -400.
    if (p.z < -(a + dragLimit)) p.z = -(a + dragLimit);
    if (p.z > -a) p.z = -a;
    transform()->setLocalPosition(p);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::GoldMineCameraControl)
