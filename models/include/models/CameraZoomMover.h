#pragma once
// The game's mover for map cameras: the shared pinch, scroll and drag of the library's
// `TouchZoomMover`, a third clamp set (3) for the sub maps, the optional two-finger turn about
// the world's up axis, and tap tracking (`touchPos`, where the current tap began). `targetLook`
// frames a target on a sub map.
#include "bremto/TouchZoomMover.h"

namespace models {

class CameraZoomMover : public bremto::TouchZoomMover {
public:
    enum class mapType { world = 0, sub = 1, ykutatu = 2 };
    static void describe(engine::TypeInfo<CameraZoomMover>& t);

    void update() override;
    bool zoomClamp() override;

    // On a sub map the camera goes to the target's world position plus (0, 34.4, -48.2); on the
    // other kinds it stays.
    void targetLook(engine::Transform* target);

    mapType type = mapType::world;
    bool isTouch = false;
    engine::Vec2 rotTempV2;
    engine::Vec2 touchPos;
    bool isRot = false;

protected:
    void afterZoom() override;
    bool dragInOwnAxes(engine::Vec2 delta) override;
    void afterDrag() override { rotTempV2 = {}; }
    void onIdle() override { rotTempV2 = {}; }
};

}  // namespace models
