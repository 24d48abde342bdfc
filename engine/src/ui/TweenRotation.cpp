/*
 * Turns an object by interpolating its local Euler angles, with Tweener supplying the eased
 * factor.
 */
#include "engine/ui/TweenRotation.h"

#include "engine/Transform.h"
#include "engine/Describe.h"

#include <cmath>

namespace engine::ui {

void TweenRotation::describe(TypeInfo<TweenRotation>& t) {
    t.base<Tweener>();
    t.field("from", &TweenRotation::from);
    t.field("to", &TweenRotation::to);
}

Vec3 TweenRotation::currentValue(const GameObject* g) {
    return g->transform()->localEulerAngles();
}

TweenRotation* TweenRotation::begin(GameObject* g, float duration, Vec3 target) {
    Vec3 now = currentValue(g);
    auto* t = Tweener::begin<TweenRotation>(g, duration);
    t->from = now;
    t->to = target;
    if (duration <= 0) t->apply(target);
    return t;
}

// Each angle is blended as a plain number, with no search for the shortest way: 0 to 360 passes
// 180 at f = 0.5. The quaternion is built afterwards, in apply().
void TweenRotation::onUpdate(float f, bool) { apply(from + (to - from) * f); }

void TweenRotation::apply(Vec3 v) {
    transform()->setLocalRotation(Quat::euler(v));
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::TweenRotation)
