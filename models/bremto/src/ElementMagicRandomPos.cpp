/*
 * Places its object at a random point in the box between MinPos and MaxPos. The corners are
 * static, so all instances share them, and until they are set the point is the origin.
 */
#include "bremto/ElementMagicRandomPos.h"

#include "engine/Describe.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace models::bremto {

engine::Vec3 ElementMagicRandomPos::MaxPos{};
engine::Vec3 ElementMagicRandomPos::MinPos{};

void ElementMagicRandomPos::describe(engine::TypeInfo<ElementMagicRandomPos>& t) {
    t.base<engine::Behaviour>();
    t.method("randomPos", &ElementMagicRandomPos::randomPos);
}

void ElementMagicRandomPos::randomPos() {
    auto& r = engine::Random::stream("library");
    // With lo 2, hi 6 and a draw of 0.25, the result is 3.
    auto between = [&](float lo, float hi) { return lo + (hi - lo) * r.value(); };
    transform()->setPosition({between(MinPos.x, MaxPos.x), between(MinPos.y, MaxPos.y), between(MinPos.z, MaxPos.z)});
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::ElementMagicRandomPos)
