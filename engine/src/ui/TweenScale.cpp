/*
 * Scales an object from its present local scale to a target, with Tweener supplying the eased
 * factor.
 */
#include "engine/ui/TweenScale.h"

#include "engine/Transform.h"
#include "engine/Describe.h"

#include <cmath>

namespace engine::ui {

void TweenScale::describe(TypeInfo<TweenScale>& t) {
    t.base<Tweener>();
    t.field("from", &TweenScale::from);
    t.field("to", &TweenScale::to);
}

Vec3 TweenScale::currentValue(const GameObject* g) {
    return g->transform()->localScale();
}

TweenScale* TweenScale::begin(GameObject* g, float duration, Vec3 target) {
    Vec3 now = currentValue(g);
    auto* t = Tweener::begin<TweenScale>(g, duration);
    t->from = now;
    t->to = target;
    // Without a duration the new scale is set before begin() returns.
    if (duration <= 0) t->apply(target);
    return t;
}

// Axes blend independently: from 1 to 3 on one axis gives 2 at f = 0.5.
void TweenScale::onUpdate(float f, bool) { apply(from + (to - from) * f); }

void TweenScale::apply(Vec3 v) {
    transform()->setLocalScale(v);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::TweenScale)
