#pragma once
// Where a floating label drifts to (a world point) and how long the drift lasts.
#include "engine/Math.h"

namespace shell {

class PublicLabeMovelInfo {
public:
    PublicLabeMovelInfo() = default;
    PublicLabeMovelInfo(engine::Vec3 point, float time) : movePoint(point), moveTime(time) {}

    engine::Vec3 MovePoint() const { return movePoint; }
    void setMovePoint(engine::Vec3 p) { movePoint = p; }
    float MoveTime() const { return moveTime; }
    void setMoveTime(float t) { moveTime = t; }

    engine::Vec3 movePoint{};
    float moveTime = 0;
};

}  // namespace shell
