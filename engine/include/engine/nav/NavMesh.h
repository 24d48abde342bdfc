#pragma once
// Navigation over the enabled walkable areas. Paths are straight lines: complete when the
// straight way stays on the walkable ground, partial (ending where the ground first gives out)
// when it does not, invalid when the start is off the ground.
#include "engine/Math.h"
#include "engine/nav/NavArea.h"

#include <string>
#include <vector>

namespace engine {

class World;
class NavMeshAgent;

// An off-mesh link an agent stands on; the empty data (invalid, kind "") when it is on none.
struct OffMeshLinkData {
    bool activated = false;
    Vec3 startPos, endPos;
    std::string linkType;  // the name of the link's kind
    bool valid = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
    std::vector<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    void clear() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

struct NavMeshHit {
    Vec3 position;
    float distance = 0;
    bool hit = false;
};

class NavMesh {
public:
    // Points this far above or below the ground still stand on it.
    static constexpr float kHeightTolerance = 1.0f;

    explicit NavMesh(World& w);
    static NavMesh& of(World& w);

    void add(NavArea* a);
    void remove(NavArea* a);
    void add(NavMeshAgent* a);
    void remove(NavMeshAgent* a);

    // Stands on the walkable ground (within the height tolerance).
    bool isWalkable(Vec3 p) const;
    // The nearest walkable point within maxDistance (horizontally), if any.
    bool samplePosition(Vec3 p, NavMeshHit& hit, float maxDistance) const;
    // False (and an invalid path) when the start is off the ground or the target has no
    // walkable point within `snap`.
    bool calculatePath(Vec3 from, Vec3 to, NavMeshPath& path, float snap = 1.0f) const;

    // The running world's mesh.
    static bool samplePositionNow(Vec3 p, NavMeshHit& hit, float maxDistance);

private:
    void tick();
    // The height of the ground under (x, z) nearest to y, if any, and the polygon it is on. A
    // polygon at exactly height y holding the point is the answer at once, so `near` (the
    // polygon the last point was found on) is tried first.
    const NavArea::Polygon* groundAt(Vec2 xz, float y, float& height, const NavArea::Polygon* near = nullptr) const;
    World& world_;
    std::vector<NavArea*> areas_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<Ref<NavMeshAgent>> stepping_;  // the agents a tick steps (kept between ticks)
};

}  // namespace engine
