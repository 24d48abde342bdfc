/*
 * Tests pairs of flat shapes, circles and turned boxes, for overlap. Each shape gets its
 * axis-aligned bounds lo and hi when it is built, so overlaps can reject distant pairs by bounds
 * alone before it picks the exact test for the two kinds. The exact tests are strict: shapes that
 * merely touch do not overlap.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace engine::geom2d {

namespace {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The box point nearest to p, in world space.
Vec2 closestOnBox(const Shape& b, Vec2 p) {
    Vec2 d = p - b.centre;
    float x = std::clamp(dot(d, b.u), -b.half.x, b.half.x);
    float y = std::clamp(dot(d, b.v), -b.half.y, b.half.y);
    return b.centre + b.u * x + b.v * y;
}

float reachAlong(const Shape& b, Vec2 axis) {
    // Half the length of the box's shadow on a unit axis. A box with half sizes 2 and 1, turned by
    // 90 degrees, reaches 1 along world x.
    return b.half.x * std::fabs(dot(b.u, axis)) + b.half.y * std::fabs(dot(b.v, axis));
}

bool circleBox(const Shape& c, const Shape& b) {
    Vec2 gap = c.centre - closestOnBox(b, c.centre);
    return dot(gap, gap) < c.radius * c.radius;
}

// Separating axes: the two boxes' own axes.
bool boxBox(const Shape& a, const Shape& b) {
    Vec2 d = b.centre - a.centre;
    for (Vec2 axis : {a.u, a.v, b.u, b.v})
        if (std::fabs(dot(d, axis)) >= reachAlong(a, axis) + reachAlong(b, axis)) return false;
    return true;
}

}  // namespace

Shape Shape::circle(Vec2 c, float r) {
    Shape s;
    s.kind = Kind::Circle;
    s.centre = c;
    s.radius = std::fabs(r);
    s.lo = {c.x - s.radius, c.y - s.radius};
    s.hi = {c.x + s.radius, c.y + s.radius};
    return s;
}

Shape Shape::box(Vec2 c, Vec2 half, Vec2 u) {
    Shape s;
    s.kind = Kind::Box;
    s.centre = c;
    s.half = {std::fabs(half.x), std::fabs(half.y)};
    float len = u.magnitude();
    // A zero-length direction falls back to world x, so u and v stay unit vectors, as the
    // projections above need.
    s.u = len > 0 ? u / len : Vec2{1, 0};
    s.v = {-s.u.y, s.u.x};
    float ex = reachAlong(s, {1, 0}), ey = reachAlong(s, {0, 1});
    s.lo = {c.x - ex, c.y - ey};
    s.hi = {c.x + ex, c.y + ey};
    return s;
}

bool overlaps(const Shape& a, const Shape& b) {
    if (a.hi.x < b.lo.x || b.hi.x < a.lo.x || a.hi.y < b.lo.y || b.hi.y < a.lo.y) return false;
    if (a.kind == Shape::Kind::Circle && b.kind == Shape::Kind::Circle) {
        Vec2 d = b.centre - a.centre;
        float r = a.radius + b.radius;
        return dot(d, d) < r * r;
    }
    if (a.kind == Shape::Kind::Circle) return circleBox(a, b);
    if (b.kind == Shape::Kind::Circle) return circleBox(b, a);
    return boxBox(a, b);
}

}  // namespace engine::geom2d
