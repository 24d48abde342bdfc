/*
 * Builds a box's world shape in the xy plane from its centre, half extents and turned x axis.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/Describe.h"
#include "engine/Transform.h"

namespace engine {

void BoxCollider2D::describe(TypeInfo<BoxCollider2D>& t) {
    t.base<Collider2D>();
    t.field("size", &BoxCollider2D::size);
}

geom2d::Shape BoxCollider2D::worldShape() const {
    Vec2 s = planarScale();
    Vec3 right = transform()->rotation() * Vec3::right();
    // Size 2 at scale 3 gives half extent 3.
    return geom2d::Shape::box(worldCentre(), {size.x * s.x / 2, size.y * s.y / 2}, {right.x, right.y});
}

}  // namespace engine

ENGINE_DESCRIBED(engine::BoxCollider2D)
