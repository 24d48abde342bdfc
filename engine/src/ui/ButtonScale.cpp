/*
 * Scales an object when its button is hovered or pressed, by starting a TweenScale towards a
 * multiple of the resting scale. The rest scale is captured on the first event and put back on
 * disable.
 */
#include "engine/ui/ButtonScale.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/TweenScale.h"

namespace engine::ui {

void ButtonScale::describe(TypeInfo<ButtonScale>& t) {
    t.base<Behaviour>();
    t.field("tweenTarget", &ButtonScale::tweenTarget);
    t.field("hover", &ButtonScale::hover);
    t.field("pressed", &ButtonScale::pressed);
    t.field("duration", &ButtonScale::duration);
    t.method("OnPress", &ButtonScale::OnPress);
    t.method("OnHover", &ButtonScale::OnHover);
}

GameObject* ButtonScale::target() const { return tweenTarget ? tweenTarget.get() : gameObject(); }

bool ButtonScale::captureRest() {
    if (!isActiveAndEnabled()) return false;
    // Captured once, because a later event may arrive mid-tween, when the current scale is no
    // longer the resting one.
    if (!started_) {
        rest_ = target()->transform()->localScale();
        started_ = true;
    }
    return true;
}

// Factors apply to the rest scale, not the current one: a rest of 2 and a factor of 1.1 give 2.2,
// however often it is repeated.
void ButtonScale::scaleTo(Vec3 factor) { TweenScale::begin(target(), duration, Vec3::scale(rest_, factor)); }

void ButtonScale::OnPress(bool down) {
    if (!captureRest()) return;
    if (down) scaleTo(pressed);
    else scaleTo(hovered_ ? hover : Vec3::one());
}

void ButtonScale::OnHover(bool over) {
    if (!captureRest()) return;
    hovered_ = over;
    scaleTo(over ? hover : Vec3::one());
}

void ButtonScale::onDisable() {
    hovered_ = false;
    if (!started_) return;
    GameObject* g = target();
    // The tween is stopped first, or it could overwrite the restored scale.
    if (auto* tween = g->getComponent<TweenScale>()) tween->setEnabled(false);
    g->transform()->setLocalScale(rest_);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::ButtonScale)
