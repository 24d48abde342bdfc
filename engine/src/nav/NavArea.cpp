/*
 * Describes walkable ground as flat polygons and offers them to the world's NavMesh while enabled.
 * Enabling first turns the local outlines into world space and then registers the area; the order
 * matters because registering can at once warp waiting agents onto it. The world polygons are a
 * snapshot of the transform at that moment.
 */
#include "engine/nav/NavArea.h"

#include "engine/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void NavArea::describe(TypeInfo<NavArea>& t) {
    t.base<Behaviour>();
    t.field("size", &NavArea::size);
    t.field("polygons", &NavArea::polygons);
}

void NavArea::onEnable() {
    build();
    NavMesh::of(world()).add(this);
}

void NavArea::onDisable() { NavMesh::of(world()).remove(this); }

void NavArea::build() {
    world_.clear();
    std::vector<std::vector<Vec3>> local = polygons;
    // Without outlines the area is a rectangle around the origin, with size.y as its depth along
    // z: a size of 4 by 2 runs from -2 to 2 in x and -1 to 1 in z.
    if (local.empty()) {
        float hx = size.x / 2, hz = size.y / 2;
        local.push_back({{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}});
    }
    for (auto& poly : local) {
        if (poly.size() < 3) continue;
        Polygon p;
        for (Vec3 v : poly) {
            Vec3 w = transform()->transformPoint(v);
            p.points.push_back({w.x, w.z});
        }
        // The whole polygon takes the height of its first point.
        p.height = transform()->transformPoint(poly.front()).y;
        p.lo = p.hi = p.points.front();
        for (Vec2 q : p.points) {
            p.lo = {std::min(p.lo.x, q.x), std::min(p.lo.y, q.y)};
            p.hi = {std::max(p.hi.x, q.x), std::max(p.hi.y, q.y)};
        }
        p.convex = isConvex(p.points);
        world_.push_back(std::move(p));
    }
}

// Adds up the signed turn at each corner. A square turns 4 times 90 degrees, 360 in all, and
// passes; a five-pointed star turns 5 times 144, 720 in all, and fails.
bool NavArea::isConvex(const std::vector<Vec2>& points) {
    bool left = false, right = false;
    double turned = 0;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        Vec2 e = b - a, f = c - b;
        float turn = e.x * f.y - e.y * f.x;
        left = left || turn > 0;
        right = right || turn < 0;
        turned += std::atan2(double(turn), double(e.x * f.x + e.y * f.y));
    }
    // Turning the same way more than once round is a star that crosses itself.
    return !(left && right) && std::fabs(turned) < 2 * std::numbers::pi + 1e-3;
}

}  // namespace engine

ENGINE_DESCRIBED(engine::NavArea)
