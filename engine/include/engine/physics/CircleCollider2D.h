#pragma once
// A circle of `radius` around the offset, grown by the larger of the object's x and y scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    static void describe(TypeInfo<CircleCollider2D>& t);
    float radius = 0.5f;
    geom2d::Shape worldShape() const override;
};

}  // namespace engine
