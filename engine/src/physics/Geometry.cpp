/*
 * Answers contact, distance and ray questions for spheres, capsules and boxes. Spheres and
 * capsules share one form, a core segment with a radius, so contact() needs three pair tests:
 * round with round, round with box, box with box. The factories also store world bounds lo and hi,
 * which contact() and overlapsSphere() use to reject distant pairs before the exact tests. A
 * contact normal points from the first shape to the second. The ray functions expect a unit
 * direction and report no hit when the ray starts inside.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::geom {

namespace {

Vec3 vmin(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 vmax(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
float comp(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Dot products give coordinates along the box axes, which works because Shape::box() builds them
// as unit vectors at right angles. toWorld() is the inverse.
Vec3 toLocal(const Shape& s, Vec3 p) {
    Vec3 d = p - s.a;
    return {Vec3::dot(d, s.axis[0]), Vec3::dot(d, s.axis[1]), Vec3::dot(d, s.axis[2])};
}
Vec3 toWorld(const Shape& s, Vec3 l) { return s.a + s.axis[0] * l.x + s.axis[1] * l.y + s.axis[2] * l.z; }

Vec3 closestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    Vec3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A segment of almost no length is treated as the point a, which avoids dividing by nearly
    // zero.
    if (len2 < 1e-12f) return a;
    float t = std::clamp(Vec3::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

Vec3 closestOnBox(const Shape& s, Vec3 p) {
    Vec3 l = toLocal(s, p);
    // A point inside is not changed by the clamp, so its distance to the box is zero up to
    // rounding.
    l = {std::clamp(l.x, -s.half.x, s.half.x), std::clamp(l.y, -s.half.y, s.half.y),
         std::clamp(l.z, -s.half.z, s.half.z)};
    return toWorld(s, l);
}

// Closest points between segments p1q1 and p2q2 (either may be a point).
void closestSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
    // The points are p1 + d1 * s and p2 + d2 * t, with s and t kept in 0..1. a and e are squared
    // lengths, and the branches below divide by them after ruling out near-zero values.
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vec3::dot(d2, r);
    float s = 0, t = 0;
    const float eps = 1e-12f;
    if (a <= eps && e <= eps) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vec3::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vec3::dot(d1, d2), denom = a * e - b * b;
            // For parallel segments denom is about zero and many pairs are equally close, so s
            // starts at 0 and t follows from it.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped, the old s no longer fits and is solved again for that end. From
            // (0,0,0)-(2,0,0) to (3,1,0)-(3,5,0), s is clamped to 1 and t is -0.25; t becomes 0, s
            // stays 1, and the closest points are (2,0,0) and (3,1,0).
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// The core of a round shape as a segment (a sphere's is degenerate).
void core(const Shape& s, Vec3& p, Vec3& q) {
    p = s.a;
    q = s.kind == Shape::Kind::Capsule ? s.b : s.a;
}

// Penetration of a point inside a box: the nearest face's outward normal and the depth.
Contact pointInBox(const Shape& box, Vec3 p) {
    Vec3 l = toLocal(box, p);
    int best = 0;
    float bestDepth = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        // Distance to the nearer face on this axis. With half extents 1 and local point (0.2,
        // -0.9, 0) the depths are 0.8, 0.1 and 1, so the normal is -axis[1] and the depth 0.1.
        float d = comp(box.half, i) - std::fabs(comp(l, i));
        if (d < bestDepth) {
            bestDepth = d;
            best = i;
        }
    }
    Contact c;
    c.normal = box.axis[best] * (comp(l, best) < 0 ? -1.0f : 1.0f);
    c.depth = bestDepth;
    c.point = p;
    return c;
}

// Closest points between a segment and a box: the distance to a convex set is convex along
// the segment, so a ternary search finds the minimum.
float segmentBox(const Shape& box, Vec3 p, Vec3 q, Vec3& onSeg, Vec3& onBox) {
    auto at = [&](float t) { return p + (q - p) * t; };
    auto f = [&](float t) { Vec3 x = at(t); return (x - closestOnBox(box, x)).sqrMagnitude(); };
    float lo = 0, hi = 1;
    if ((q - p).sqrMagnitude() > 1e-12f)
        for (int i = 0; i < 48; ++i) {
            float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
            if (f(m1) <= f(m2)) hi = m2;
            else lo = m1;
        }
    onSeg = at((lo + hi) / 2);
    onBox = closestOnBox(box, onSeg);
    return (onSeg - onBox).magnitude();
}

std::optional<Contact> roundVsRound(const Shape& a, const Shape& b) {
    Vec3 p1, q1, p2, q2, c1, c2;
    core(a, p1, q1);
    core(b, p2, q2);
    closestSegments(p1, q1, p2, q2, c1, c2);
    Vec3 d = c2 - c1;
    float dist = d.magnitude(), reach = a.radius + b.radius;
    if (dist >= reach) return std::nullopt;
    Contact c;
    // When the cores coincide there is no direction to take, so up stands in for it.
    c.normal = dist > 1e-6f ? d / dist : Vec3::up();
    c.depth = reach - dist;
    // The middle of the overlap: radii 1 and cores 1.5 apart give depth 0.5 and a point 0.75 from
    // c1.
    c.point = c1 + c.normal * (a.radius - c.depth / 2);
    return c;
}

std::optional<Contact> roundVsBox(const Shape& round, const Shape& box) {
    Vec3 p, q, onSeg, onBox;
    core(round, p, q);
    float dist = segmentBox(box, p, q, onSeg, onBox);
    if (dist >= round.radius) return std::nullopt;
    Contact c;
    if (dist > 1e-6f) {
        c.normal = (onBox - onSeg) / dist;
        c.depth = round.radius - dist;
    } else {
        // The core itself is inside the box, so onSeg and onBox give no direction. The nearest
        // face does: its outward normal is negated to point from the round shape to the box, and
        // the radius is added because the whole round shape has to get out. Depth 0.1 with radius
        // 0.5 gives 0.6.
        Contact in = pointInBox(box, onSeg);
        c.normal = -in.normal;
        c.depth = in.depth + round.radius;
    }
    c.point = onBox;
    return c;
}

// Separating axis test: two boxes are apart exactly when their projections leave a gap on a face
// normal or on a cross product of two edges. The axis of least overlap gives the normal and depth.
std::optional<Contact> boxVsBox(const Shape& a, const Shape& b) {
    Vec3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = a.axis[i];
    for (int i = 0; i < 3; ++i) axes[n++] = b.axis[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Vec3 c = Vec3::cross(a.axis[i], b.axis[j]);
            // Parallel edges give a cross product near zero, which has no usable direction; the
            // face normals cover that case.
            if (c.sqrMagnitude() > 1e-8f) axes[n++] = c.normalized();
        }
    Vec3 t = b.a - a.a;
    float bestDepth = std::numeric_limits<float>::max();
    Vec3 bestAxis;
    for (int k = 0; k < n; ++k) {
        Vec3 ax = axes[k];
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += comp(a.half, i) * std::fabs(Vec3::dot(a.axis[i], ax));
            rb += comp(b.half, i) * std::fabs(Vec3::dot(b.axis[i], ax));
        }
        float sep = Vec3::dot(t, ax);
        // ra and rb are the boxes' half widths along the axis. Half widths of 1 with centres 1.5
        // apart overlap by 0.5.
        float depth = ra + rb - std::fabs(sep);
        if (depth <= 0) return std::nullopt;
        if (depth < bestDepth) {
            bestDepth = depth;
            // Flipped where needed so that the normal points from a to b.
            bestAxis = sep < 0 ? -ax : ax;
        }
    }
    Contact c;
    c.normal = bestAxis;
    c.depth = bestDepth;
    c.point = closestOnBox(a, b.a);
    return c;
}

// Solves t*t + 2*b*t + cc = 0 for the nearer root, which needs d of unit length. From x = -5 along
// +x at a unit sphere at 0: b = -5, cc = 24, disc = 1, so t = 4.
std::optional<float> raySphere(Vec3 o, Vec3 d, Vec3 c, float r) {
    Vec3 m = o - c;
    float b = Vec3::dot(m, d), cc = m.sqrMagnitude() - r * r;
    if (cc <= 0) return std::nullopt;  // starts inside
    float disc = b * b - cc;
    // Outside the sphere, a positive b means the ray points away from it.
    if (b > 0 || disc < 0) return std::nullopt;
    return -b - std::sqrt(disc);
}

// Ray against the side of a finite cylinder between a and b.
std::optional<float> rayCylinder(Vec3 o, Vec3 d, Vec3 a, Vec3 b, float r) {
    Vec3 axis = b - a;
    float len = axis.magnitude();
    if (len < 1e-6f) return std::nullopt;
    axis = axis / len;
    Vec3 m = o - a;
    // Removing the part along the axis turns this into a ray against a circle.
    Vec3 dp = d - axis * Vec3::dot(d, axis), mp = m - axis * Vec3::dot(m, axis);
    float A = dp.sqrMagnitude(), B = 2 * Vec3::dot(dp, mp), C = mp.sqrMagnitude() - r * r;
    // A ray along the axis cannot enter through the side; in a capsule the end spheres catch it.
    if (A < 1e-12f) return std::nullopt;
    float disc = B * B - 4 * A * C;
    if (disc < 0) return std::nullopt;
    float t = (-B - std::sqrt(disc)) / (2 * A);
    if (t < 0) return std::nullopt;
    float h = Vec3::dot(m + d * t, axis);
    // The solution is for an endless cylinder, so hits beyond either end are dropped.
    if (h < 0 || h > len) return std::nullopt;
    return t;
}

}  // namespace

Shape Shape::sphere(Vec3 c, float r) {
    Shape s;
    s.kind = Kind::Sphere;
    s.a = s.b = c;
    s.radius = r;
    s.lo = c - Vec3{r, r, r};
    s.hi = c + Vec3{r, r, r};
    return s;
}

Shape Shape::capsule(Vec3 a, Vec3 b, float r) {
    Shape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = r;
    s.lo = vmin(a, b) - Vec3{r, r, r};
    s.hi = vmax(a, b) + Vec3{r, r, r};
    return s;
}

Shape Shape::box(Vec3 c, Vec3 half, Quat rot) {
    Shape s;
    s.kind = Kind::Box;
    s.a = s.b = c;
    s.half = half;
    s.axis[0] = rot * Vec3::right();
    s.axis[1] = rot * Vec3::up();
    s.axis[2] = rot * Vec3::forward();
    Vec3 ext;
    for (int i = 0; i < 3; ++i) {
        Vec3 v = s.axis[i] * comp(half, i);
        // Adding absolute components gives the tightest world bounds: a square of half extent 1
        // turned by 45 degrees reaches 0.707 + 0.707 = 1.414.
        ext += Vec3{std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
    }
    s.lo = c - ext;
    s.hi = c + ext;
    return s;
}

bool boundsOverlap(const Shape& s, Vec3 lo, Vec3 hi) {
    // Touching bounds count as overlapping, so the exact tests decide those cases.
    return s.lo.x <= hi.x && s.hi.x >= lo.x && s.lo.y <= hi.y && s.hi.y >= lo.y && s.lo.z <= hi.z && s.hi.z >= lo.z;
}

Vec3 closestPoint(const Shape& s, Vec3 p) {
    if (s.kind == Shape::Kind::Box) return closestOnBox(s, p);
    Vec3 c = closestOnSegment(s.a, s.b, p);
    Vec3 d = p - c;
    float dist = d.magnitude();
    // A point inside is its own closest point, which is why distance() is zero there.
    return dist <= s.radius ? p : c + d * (s.radius / dist);
}

float distance(const Shape& s, Vec3 p) { return (p - closestPoint(s, p)).magnitude(); }

bool overlapsSphere(const Shape& s, Vec3 centre, float radius) {
    Vec3 r{radius, radius, radius};
    if (!boundsOverlap(s, centre - r, centre + r)) return false;
    return distance(s, centre) <= radius;
}

std::optional<Contact> contact(const Shape& a, const Shape& b) {
    if (!boundsOverlap(a, b.lo, b.hi)) return std::nullopt;
    bool boxA = a.kind == Shape::Kind::Box, boxB = b.kind == Shape::Kind::Box;
    if (boxA && boxB) return boxVsBox(a, b);
    if (!boxA && !boxB) return roundVsRound(a, b);
    if (boxB) return roundVsBox(a, b);
    // roundVsBox() wants the round shape first, so the arguments are swapped and the normal is
    // turned back to point from a to b.
    auto c = roundVsBox(b, a);
    if (c) c->normal = -c->normal;
    return c;
}

std::optional<RayHit> raycast(const Shape& s, Vec3 o, Vec3 d, float maxDistance) {
    std::optional<float> t;
    Vec3 normal;
    if (s.kind == Shape::Kind::Box) {
        Vec3 lo = toLocal(s, o);
        Vec3 ld{Vec3::dot(d, s.axis[0]), Vec3::dot(d, s.axis[1]), Vec3::dot(d, s.axis[2])};
        // Slab method: the ray is inside the box where its intervals on the three axes overlap.
        // tmin is the latest entry and tmax the earliest exit; starting tmin at 0 ignores entries
        // behind the origin.
        float tmin = 0, tmax = std::numeric_limits<float>::max();
        int entryAxis = -1;
        bool inside = true;
        for (int i = 0; i < 3; ++i) {
            float oi = comp(lo, i), di = comp(ld, i), h = comp(s.half, i);
            if (std::fabs(oi) > h) inside = false;
            // Parallel to this pair of faces: the ray misses if it starts outside them, and
            // otherwise the axis sets no limit.
            if (std::fabs(di) < 1e-9f) {
                if (std::fabs(oi) > h) return std::nullopt;
                continue;
            }
            float t1 = (-h - oi) / di, t2 = (h - oi) / di;
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > tmin) {
                tmin = t1;
                entryAxis = i;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return std::nullopt;
        }
        if (inside || entryAxis < 0) return std::nullopt;
        t = tmin;
        // The entry face looks against the ray. From local x = -5 along +x with half extent 1, t1
        // is 4 and the normal is -axis[0].
        normal = s.axis[entryAxis] * (comp(ld, entryAxis) > 0 ? -1.0f : 1.0f);
    } else {
        if (distance(s, o) <= 0) return std::nullopt;
        t = raySphere(o, d, s.a, s.radius);
        if (s.kind == Shape::Kind::Capsule) {
            auto tb = raySphere(o, d, s.b, s.radius);
            auto tc = rayCylinder(o, d, s.a, s.b, s.radius);
            // A capsule is the union of two end spheres and a cylinder side, so the earliest hit
            // among them is where the ray enters.
            for (auto c : {tb, tc})
                if (c && (!t || *c < *t)) t = c;
        }
        if (t) {
            Vec3 p = o + d * *t;
            // Measured from the nearest core point, so one formula serves both the side and the
            // round ends.
            normal = (p - closestOnSegment(s.a, s.b, p)).normalized();
        }
    }
    if (!t || *t > maxDistance) return std::nullopt;
    return RayHit{*t, o + d * *t, normal};
}

// Steps the sphere forward by its current gap to the shape. Nothing is nearer than that gap, so
// with a unit d a step cannot jump through the shape.
std::optional<RayHit> sphereCast(const Shape& s, Vec3 o, float radius, Vec3 d, float maxDistance) {
    // Already touching at the start: distance 0, a zero point instead of a real contact position,
    // and a normal against the motion.
    if (distance(s, o) <= radius) return RayHit{0, Vec3{}, -d};
    float t = 0;
    for (int i = 0; i < 128 && t <= maxDistance; ++i) {
        Vec3 c = o + d * t;
        Vec3 near = closestPoint(s, c);
        float gap = (c - near).magnitude() - radius;
        // With radius 0.5 and a flat face 3 ahead, the first gap is 2.5; the next is about 0, so
        // the hit is at t = 2.5. The steps end with no hit past maxDistance or after 128 rounds.
        if (gap < 1e-4f) return RayHit{t, near, (c - near).normalized()};
        t += gap;
    }
    return std::nullopt;
}

}  // namespace engine::geom
