/*
 * Answers questions about walkable ground and steps the agents that move on it. Areas and agents
 * register themselves here, and each query searches the polygons of the registered areas directly.
 * Points are tested in the xz plane, with height compared separately, so floors can lie above one
 * another. Paths are straight lines: they stop where the ground ends and do not look for a way
 * round.
 */
#include "engine/nav/NavMesh.h"

#include "engine/HookOrder.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Counts how many edges a ray from the point crosses; an odd number means inside. The bounding box
// rules out most far points cheaply.
bool inside(const NavArea::Polygon& p, Vec2 q) {
    if (q.x < p.lo.x || q.x > p.hi.x || q.y < p.lo.y || q.y > p.hi.y) return false;
    bool in = false;
    const auto& v = p.points;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        // Holds only when the edge's ends lie on different sides of q.y, so the division below
        // cannot be by zero.
        if ((v[i].y > q.y) != (v[j].y > q.y) &&
            q.x < (v[j].x - v[i].x) * (q.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            in = !in;
    }
    // Points on the border count as inside.
    if (!in)
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            Vec2 e = v[i] - v[j], d = q - v[j];
            float len2 = e.x * e.x + e.y * e.y;
            // Two equal points in a row make an edge of length zero; t is then 0 instead of a
            // division by zero.
            float t = len2 > 0 ? std::clamp((d.x * e.x + d.y * e.y) / len2, 0.0f, 1.0f) : 0;
            if ((d - e * t).magnitude() < 1e-4f) return true;
        }
    return in;
}

Vec2 closestOn(const NavArea::Polygon& p, Vec2 q) {
    if (inside(p, q)) return q;
    Vec2 best = p.points.front();
    float bestD = std::numeric_limits<float>::max();
    const auto& v = p.points;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vec2 e = v[i] - v[j], d = q - v[j];
        float len2 = e.x * e.x + e.y * e.y;
        float t = len2 > 0 ? std::clamp((d.x * e.x + d.y * e.y) / len2, 0.0f, 1.0f) : 0;
        Vec2 c = v[j] + e * t;
        float dist = (q - c).magnitude();
        if (dist < bestD) {
            bestD = dist;
            best = c;
        }
    }
    return best;
}

}  // namespace

NavMesh::NavMesh(World& w) : world_(w) {
    // The hook holds a bare pointer to this mesh, so the mesh must live for as long as the world
    // can run it.
    world_.addHook(Phase::Animation, hookOrder::kNavigation, [this] { tick(); });
}

NavMesh& NavMesh::of(World& w) { return w.service<NavMesh>(); }

bool NavMesh::samplePositionNow(Vec3 p, NavMeshHit& hit, float maxDistance) {
    return of(World::current()).samplePosition(p, hit, maxDistance);
}

void NavMesh::add(NavArea* a) {
    // Adding an area twice would have its polygons searched twice.
    if (std::find(areas_.begin(), areas_.end(), a) != areas_.end()) return;
    areas_.push_back(a);
    // Agents woken before their ground (earlier in a scene file) stand on it now.
    for (NavMeshAgent* agent : agents_)
        if (!agent->isOnNavMesh()) agent->warp(agent->transform()->position() - Vec3{0, agent->baseOffset, 0});
}
void NavMesh::remove(NavArea* a) { std::erase(areas_, a); }
void NavMesh::add(NavMeshAgent* a) {
    if (std::find(agents_.begin(), agents_.end(), a) == agents_.end()) agents_.push_back(a);
}
void NavMesh::remove(NavMeshAgent* a) { std::erase(agents_, a); }

// Finds the polygon under xz whose height is closest to y; with floors at 0 and 0.3 both in
// tolerance, y 0.2 gives 0.3. On failure it returns null and leaves height unset. near is only a
// shortcut: at exactly height y no other polygon can be closer.
const NavArea::Polygon* NavMesh::groundAt(Vec2 xz, float y, float& height, const NavArea::Polygon* near) const {
    if (near && near->height == y && inside(*near, xz)) {
        height = y;
        return near;
    }
    const NavArea::Polygon* found = nullptr;
    for (NavArea* a : areas_)
        for (auto& p : a->worldPolygons()) {
            if (std::fabs(p.height - y) > kHeightTolerance || !inside(p, xz)) continue;
            if (!found || std::fabs(p.height - y) < std::fabs(height - y)) {
                height = p.height;
                found = &p;
            }
        }
    return found;
}

bool NavMesh::isWalkable(Vec3 p) const {
    float h;
    return groundAt({p.x, p.z}, p.y, h) != nullptr;
}

bool NavMesh::samplePosition(Vec3 p, NavMeshHit& hit, float maxDistance) const {
    hit = NavMeshHit{};
    float best = std::numeric_limits<float>::max();
    Vec2 q{p.x, p.z};
    for (NavArea* a : areas_)
        for (auto& poly : a->worldPolygons()) {
            // Skips only polygons too far above or below to matter; the full distance below
            // decides.
            if (std::fabs(poly.height - p.y) > kHeightTolerance + maxDistance) continue;
            Vec2 c = closestOn(poly, q);
            Vec3 at{c.x, poly.height, c.y};
            float d = (at - p).magnitude();
            if (d <= maxDistance && d < best) {
                best = d;
                hit = NavMeshHit{at, d, true};
            }
        }
    return hit.hit;
}

// False means no path at all: the start is off the ground or nothing walkable lies within snap of
// the target. A path cut short still returns true, with the status partial.
bool NavMesh::calculatePath(Vec3 from, Vec3 to, NavMeshPath& path, float snap) const {
    path.clear();
    float h0;
    NavMeshHit target;
    const NavArea::Polygon* on = groundAt({from.x, from.z}, from.y, h0);
    if (!on || !samplePosition(to, target, snap)) return false;
    Vec3 start{from.x, h0, from.z};
    Vec3 end = target.position;
    // Walk the straight way in short steps; the ground giving out makes the path partial.
    Vec3 d = end - start;
    float len = std::sqrt(d.x * d.x + d.z * d.z);
    // A way of 1.25 units gives 12 steps. At least one step is taken even if start and end meet,
    // and beyond 200 units the cap makes the steps longer than 0.1.
    int steps = std::clamp(static_cast<int>(len / 0.1f), 1, 2000);
    Vec3 last = start;
    float y = h0;
    path.status = NavMeshPathStatus::PathComplete;
    path.corners.reserve(2);
    if (on->convex && inside(*on, {end.x, end.z})) {
        // Every step of the way lies on the start's own polygon, at its height: the walk would
        // end at its last step.
        Vec3 p = start + d * (static_cast<float>(steps) / static_cast<float>(steps));
        // Uses p rather than end, as start + d can differ from it by rounding and the walk below
        // would give p.
        path.corners.assign({start, Vec3{p.x, h0, p.z}});
        return true;
    }
    for (int i = 1; i <= steps; ++i) {
        Vec3 p = start + d * (static_cast<float>(i) / static_cast<float>(steps));
        float h;
        on = groundAt({p.x, p.z}, y, h, on);
        if (!on) {
            path.status = NavMeshPathStatus::PathPartial;
            break;
        }
        // Each step searches from the height of the one before, so a path can climb by small rises
        // that add up to more than the tolerance.
        y = h;
        last = {p.x, h, p.z};
    }
    path.corners.assign({start, last});
    return true;
}

void NavMesh::tick() {
    if (agents_.empty()) return;
    float dt = static_cast<float>(world_.clock().deltaTime());
    // Works on a copy, so an agent that is added or removed during a step does not upset the loop.
    stepping_.assign(agents_.begin(), agents_.end());
    for (auto& a : stepping_)
        if (a) a->step(dt);
    stepping_.clear();
}

}  // namespace engine
