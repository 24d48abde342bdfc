#pragma once
// Moves its object to a random world position between the shared bounds `MinPos` and `MaxPos`
// (each axis drawn on its own). Nothing sets the bounds: at their zero default the object goes to
// the origin.
#include "engine/Component.h"
#include "engine/Math.h"

namespace models::bremto {

class ElementMagicRandomPos : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ElementMagicRandomPos>& t);
    static engine::Vec3 MaxPos;
    static engine::Vec3 MinPos;
    void randomPos();
};

}  // namespace models::bremto
