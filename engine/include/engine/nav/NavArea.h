#pragma once
// The walkable ground of a map: a rectangle (`size`, x by z, centred on the object) or, when
// `polygons` is set, a set of flat polygons (points in the object's space, walked on their
// first point's height). Read when the component is enabled; areas do not move.
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace engine {

class NavArea : public Behaviour {
public:
    static void describe(TypeInfo<NavArea>& t);

    Vec2 size{10, 10};
    std::vector<std::vector<Vec3>> polygons;

    struct Polygon {
        std::vector<Vec2> points;  // world x, z
        float height = 0;
        Vec2 lo, hi;
        // No corner turns against the others: a straight way between two points inside stays inside.
        bool convex = false;
    };
    const std::vector<Polygon>& worldPolygons() const { return world_; }

    void onEnable() override;
    void onDisable() override;

    // Every corner of the outline turns the same way (or not at all).
    static bool isConvex(const std::vector<Vec2>& points);

private:
    void build();
    std::vector<Polygon> world_;
};

}  // namespace engine
