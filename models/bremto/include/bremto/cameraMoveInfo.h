#pragma once
// The argument of a camera (or skill-object) move message: duration in seconds and the offset
// from the target along the target's own right, up and forward axes.
#include "engine/Math.h"

namespace models::bremto {

class cameraMoveInfo {
public:
    cameraMoveInfo() = default;
    cameraMoveInfo(float time, engine::Vec3 pos) : time(time), pos(pos) {}

    float Time() const { return time; }
    void setTime(float t) { time = t; }
    engine::Vec3 Pos() const { return pos; }
    void setPos(engine::Vec3 p) { pos = p; }

    float time = 0;
    engine::Vec3 pos{};
};

}  // namespace models::bremto
