#pragma once
// World-space collider shapes and the exact tests the physics queries and contacts use. Every
// shape is a core (a point, a segment or an oriented box) grown by a radius: a sphere is a
// point with a radius, a capsule a segment with one, a box has radius zero.
#include "engine/Math.h"

#include <optional>

namespace engine::geom {

struct Shape {
    enum class Kind { Sphere, Capsule, Box };
    Kind kind = Kind::Sphere;
    Vec3 a;              // sphere centre, capsule end, box centre
    Vec3 b;              // capsule's other end
    float radius = 0;    // sphere and capsule
    Vec3 half;           // box half extents
    Vec3 axis[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};  // box axes in the world
    Vec3 lo, hi;         // bounding box

    static Shape sphere(Vec3 c, float r);
    static Shape capsule(Vec3 a, Vec3 b, float r);
    static Shape box(Vec3 c, Vec3 half, Quat rot);
};

struct Contact {
    Vec3 normal;  // from the first shape towards the second
    float depth = 0;
    Vec3 point;
};

bool boundsOverlap(const Shape& s, Vec3 lo, Vec3 hi);
// Closest point of the solid shape to p (p itself when inside).
Vec3 closestPoint(const Shape& s, Vec3 p);
float distance(const Shape& s, Vec3 p);
bool overlapsSphere(const Shape& s, Vec3 centre, float radius);
std::optional<Contact> contact(const Shape& a, const Shape& b);

struct RayHit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};
// dir must be normalised. A ray that starts inside the shape does not hit it.
std::optional<RayHit> raycast(const Shape& s, Vec3 origin, Vec3 dir, float maxDistance);
// A sphere of `radius` swept along the ray. Shapes it overlaps at the start report distance 0
// and a zero point.
std::optional<RayHit> sphereCast(const Shape& s, Vec3 origin, float radius, Vec3 dir, float maxDistance);

}  // namespace engine::geom
