#pragma once
// A rectangle of `size` (x by y) around the offset, turned with the object about z and grown by
// its scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    static void describe(TypeInfo<BoxCollider2D>& t);
    Vec2 size{1, 1};
    geom2d::Shape worldShape() const override;
};

}  // namespace engine
