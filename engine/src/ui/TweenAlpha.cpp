/*
 * Fades the alpha of an object's Widget, or of its Panel if it has no widget. begin() starts from
 * the alpha in effect now; Tweener then drives onUpdate() with an eased factor.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

#include "engine/World.h"
#include "engine/Describe.h"

#include <cmath>

namespace engine::ui {

void TweenAlpha::describe(TypeInfo<TweenAlpha>& t) {
    t.base<Tweener>();
    t.field("from", &TweenAlpha::from);
    t.field("to", &TweenAlpha::to);
}

// Checks in the same order as apply(), so the value read belongs to the component that will be
// written. An object with neither counts as opaque.
float TweenAlpha::currentValue(const GameObject* g) {
    if (auto* w = g->getComponent<Widget>()) return w->alpha();
    if (auto* p = g->getComponent<Panel>()) return p->alpha();
    return 1.0f;
}

TweenAlpha* TweenAlpha::begin(GameObject* g, float duration, float target) {
    float now = currentValue(g);
    auto* t = Tweener::begin<TweenAlpha>(g, duration);
    t->from = now;
    t->to = target;
    // With no duration the target shows within this call instead of on a later tick.
    if (duration <= 0) t->apply(target);
    return t;
}

TweenAlpha* TweenAlpha::running(GameObject* g) {
    for (auto* t : g->getComponents<TweenAlpha>())
        if (t->enabled()) return t;
    return nullptr;
}

bool TweenAlpha::remove(GameObject* g) {
    // Has to be read before the loop, which disables the tweens.
    bool wasRunning = running(g) != nullptr;
    for (auto* t : g->getComponents<TweenAlpha>()) {
        // Callbacks are cleared and the tween disabled before destruction, so the removal reports
        // no finish.
        t->clearCallbacks();
        t->setEnabled(false);
        g->world().destroy(t);
    }
    return wasRunning;
}

void TweenAlpha::onUpdate(float f, bool) { apply(from + (to - from) * f); }

void TweenAlpha::apply(float v) {
    if (auto* w = gameObject()->getComponent<Widget>()) w->setAlpha(v);
    else if (auto* p = gameObject()->getComponent<Panel>()) p->setAlpha(v);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::TweenAlpha)
