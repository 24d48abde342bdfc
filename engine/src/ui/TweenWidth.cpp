/*
 * Animates a widget's width in whole units, starting from its present width; Tweener supplies the
 * eased factor.
 */
#include "engine/ui/TweenWidth.h"

#include "engine/ui/Widget.h"
#include "engine/Describe.h"

#include <cmath>

namespace engine::ui {

void TweenWidth::describe(TypeInfo<TweenWidth>& t) {
    t.base<Tweener>();
    t.field("from", &TweenWidth::from);
    t.field("to", &TweenWidth::to);
}

int TweenWidth::currentValue(const GameObject* g) {
    auto* w = g->getComponent<Widget>();
    // Without a widget the start is 0, and apply() has nothing to change.
    return w ? w->width() : 0;
}

TweenWidth* TweenWidth::begin(GameObject* g, float duration, int target) {
    int now = currentValue(g);
    auto* t = Tweener::begin<TweenWidth>(g, duration);
    t->from = now;
    t->to = target;
    if (duration <= 0) t->apply(target);
    return t;
}

// Rounding instead of cutting keeps each step nearest to the true value: from 200 to 101 at f =
// 0.5 gives 150.5, so 151.
void TweenWidth::onUpdate(float f, bool) { apply(static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * f))); }

void TweenWidth::apply(int v) {
    if (auto* w = gameObject()->getComponent<Widget>()) w->setWidth(v);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::TweenWidth)
