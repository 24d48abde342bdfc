/*
 * Scrolls its object in an endless loop while enabled: from 0 to `-scrollSizeX`, a jump to
 * `+scrollSizeX`, then back to 0. Each leg is a tween that names the next leg as its completion
 * method.
 */
#include "shell/AutoScrollView.h"

#include "engine/Describe.h"
#include "engine/tween/Tween.h"

namespace shell {

void AutoScrollView::describe(engine::TypeInfo<AutoScrollView>& t) {
    t.base<engine::Behaviour>();
    t.field("scrollSizeX", &AutoScrollView::scrollSizeX);
    t.field("time", &AutoScrollView::time);
    // The tweens reach the legs by these names; a renamed leg would break the loop.
    t.method("leg1", &AutoScrollView::leg1);
    t.method("leg2", &AutoScrollView::leg2);
    t.method("leg3", &AutoScrollView::leg3);
}

void AutoScrollView::moveTo(float x, double seconds, double delay, const char* next) {
    engine::tween::Args a;
    a.amount = {x, 0, 0};
    a.time = seconds;
    a.delay = delay;
    a.isLocal = true;
    a.ease = engine::tween::Ease::Linear;
    a.onComplete.method = next;
    engine::tween::moveTo(gameObject(), a);
}

// The zero-length move resets the position, so every enabling starts the loop from 0.
void AutoScrollView::onEnable() { moveTo(0, 0, 0, "leg1"); }

void AutoScrollView::onDisable() { engine::tween::stop(gameObject()); }

void AutoScrollView::leg1() { moveTo(-scrollSizeX, time, kDelaySeconds, "leg2"); }

void AutoScrollView::leg2() { moveTo(scrollSizeX, 0, 0, "leg3"); }

void AutoScrollView::leg3() { moveTo(0, time, 0, "leg1"); }

}  // namespace shell

ENGINE_DESCRIBED(shell::AutoScrollView)
