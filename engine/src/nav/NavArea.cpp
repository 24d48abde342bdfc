#include "engine/nav/NavArea.h"

#include "engine/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <algorithm>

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
        p.height = transform()->transformPoint(poly.front()).y;
        p.lo = p.hi = p.points.front();
        for (Vec2 q : p.points) {
            p.lo = {std::min(p.lo.x, q.x), std::min(p.lo.y, q.y)};
            p.hi = {std::max(p.hi.x, q.x), std::max(p.hi.y, q.y)};
        }
        world_.push_back(std::move(p));
    }
}

}  // namespace engine

ENGINE_DESCRIBED(engine::NavArea)
