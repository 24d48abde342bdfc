/*
 * Animates a widget's height in whole units, from its present height to a target, with Tweener
 * supplying the eased factor.
 */
#include "engine/ui/TweenHeight.h"

#include "engine/ui/Widget.h"
#include "engine/Describe.h"

#include <cmath>

namespace engine::ui {

void TweenHeight::describe(TypeInfo<TweenHeight>& t) {
    t.base<Tweener>();
    t.field("from", &TweenHeight::from);
    t.field("to", &TweenHeight::to);
}

int TweenHeight::currentValue(const GameObject* g) {
    auto* w = g->getComponent<Widget>();
    return w ? w->height() : 0;
}

TweenHeight* TweenHeight::begin(GameObject* g, float duration, int target) {
    int now = currentValue(g);
    auto* t = Tweener::begin<TweenHeight>(g, duration);
    t->from = now;
    t->to = target;
    // No duration means the height changes before begin() returns.
    if (duration <= 0) t->apply(target);
    return t;
}

// Interpolates in float and rounds to the nearest integer: from 100 to 105 at f = 0.5 gives 102.5,
// so 103. A plain cast would cut it to 102.
void TweenHeight::onUpdate(float f, bool) { apply(static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * f))); }

void TweenHeight::apply(int v) {
    if (auto* w = gameObject()->getComponent<Widget>()) w->setHeight(v);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::TweenHeight)
