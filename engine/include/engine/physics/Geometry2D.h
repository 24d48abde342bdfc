#pragma once
// World-space shapes of the 2D colliders, in the x-y plane (z is ignored): a circle, or a box
// turned about z. The overlap test the 2D contacts use.
#include "engine/Math.h"

namespace engine::geom2d {

struct Shape {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vec2 centre;
    float radius = 0;  // circle
    Vec2 half;         // box half extents along u and v
    Vec2 u{1, 0}, v{0, 1};  // box axes in the world
    Vec2 lo, hi;       // bounding rectangle

    static Shape circle(Vec2 c, float r);
    static Shape box(Vec2 c, Vec2 half, Vec2 u);
};

// True when the two solid shapes share area (touching edges do not count).
bool overlaps(const Shape& a, const Shape& b);

}  // namespace engine::geom2d
