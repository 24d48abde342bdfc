/*
 * Blends a widget's color between two values. begin() takes the present color as the start, and
 * Tweener supplies the eased factor for each onUpdate().
 */
#include "engine/ui/TweenColor.h"

#include "engine/ui/Widget.h"
#include "engine/Describe.h"

#include <cmath>

namespace engine::ui {

void TweenColor::describe(TypeInfo<TweenColor>& t) {
    t.base<Tweener>();
    t.field("from", &TweenColor::from);
    t.field("to", &TweenColor::to);
}

Color TweenColor::currentValue(const GameObject* g) {
    auto* w = g->getComponent<Widget>();
    // White stands in when the object has no widget; apply() then does nothing.
    return w ? w->color() : Color::white();
}

TweenColor* TweenColor::begin(GameObject* g, float duration, Color target) {
    Color now = currentValue(g);
    auto* t = Tweener::begin<TweenColor>(g, duration);
    t->from = now;
    t->to = target;
    // Sets the target directly, as a zero duration leaves no span to blend over.
    if (duration <= 0) t->apply(target);
    return t;
}

void TweenColor::onUpdate(float f, bool) { apply(Color::lerp(from, to, f)); }

void TweenColor::apply(Color v) {
    if (auto* w = gameObject()->getComponent<Widget>()) w->setColor(v);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::TweenColor)
