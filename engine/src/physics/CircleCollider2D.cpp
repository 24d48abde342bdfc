/*
 * Gives a circle's world shape, using the larger axis scale so it stays round: radius 1 at scale
 * (2, 3) becomes 3.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/Describe.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::describe(TypeInfo<CircleCollider2D>& t) {
    t.base<Collider2D>();
    t.field("radius", &CircleCollider2D::radius);
}

geom2d::Shape CircleCollider2D::worldShape() const {
    Vec2 s = planarScale();
    return geom2d::Shape::circle(worldCentre(), radius * std::max(s.x, s.y));
}

}  // namespace engine

ENGINE_DESCRIBED(engine::CircleCollider2D)
