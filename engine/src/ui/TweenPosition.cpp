/*
 * Moves an object along a straight line between two points. begin() starts at the present local
 * position, Tweener feeds onUpdate() the eased factor, and apply() writes the point.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/Transform.h"
#include "engine/Describe.h"

#include <cmath>

namespace engine::ui {

void TweenPosition::describe(TypeInfo<TweenPosition>& t) {
    t.base<Tweener>();
    t.field("from", &TweenPosition::from);
    t.field("to", &TweenPosition::to);
    t.field("worldSpace", &TweenPosition::worldSpace);
}

Vec3 TweenPosition::currentValue(const GameObject* g) {
    return g->transform()->localPosition();
}

TweenPosition* TweenPosition::begin(GameObject* g, float duration, Vec3 target) {
    Vec3 now = currentValue(g);
    auto* t = Tweener::begin<TweenPosition>(g, duration);
    t->from = now;
    t->to = target;
    // Without a duration the object jumps to the target before begin() returns.
    if (duration <= 0) t->apply(target);
    return t;
}

void TweenPosition::onUpdate(float f, bool) { apply(from + (to - from) * f); }

void TweenPosition::apply(Vec3 v) {
    // The flag decides whether from and to are taken as world coordinates or as coordinates
    // relative to the parent.
    if (worldSpace) transform()->setPosition(v);
    else transform()->setLocalPosition(v);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::TweenPosition)
