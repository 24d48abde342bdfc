/*
 * Turns click and press messages into callbacks and a tint on the object's widget. While the click
 * callbacks run, current() returns the button that was clicked, so a shared handler can tell which
 * one it was.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/Describe.h"

namespace engine::ui {

namespace {
Button* g_current = nullptr;
}

void Button::describe(TypeInfo<Button>& t) {
    t.base<Behaviour>();
    t.field("onClick", &Button::onClick_);
    t.field("isEnabled", &Button::isEnabled_);
    t.field("tintWidget", &Button::tintWidget_);
    t.field("defaultColor", &Button::defaultColor_);
    t.field("pressedColor", &Button::pressedColor_);
    t.field("disabledColor", &Button::disabledColor_);
    t.method("OnClick", &Button::OnClick);
    t.method("OnPress", &Button::OnPress);
}

Button* Button::current() { return g_current; }

void Button::setEnabled(bool e) {
    isEnabled_ = e;
    applyColor();
}

void Button::start() { applyColor(); }

void Button::applyColor() {
    if (!tintWidget_) return;
    auto* w = gameObject()->getComponent<Widget>();
    if (!w) return;
    Color c = !isEnabled_ ? disabledColor_ : pressed_ ? pressedColor_ : defaultColor_;
    // The widget keeps its own alpha, so tinting does not undo a fade.
    c.a = w->alpha();
    w->setColor(c);
}

void Button::OnClick() {
    if (!isEnabled_ || !isActiveAndEnabled()) return;
    // A callback may destroy this button, so the reference is checked before clicked_ is touched.
    Ref<Button> self(this);
    Button* before = g_current;
    g_current = this;
    callAll(onClick_, Value(gameObject()));
    if (self) clicked_.invoke(*this);
    // Restores the earlier value rather than null, so a click fired from within another click's
    // callback leaves the outer one current.
    g_current = before;
}

void Button::OnPress(bool down) {
    // A disabled button ignores the press, but a release clears the flag regardless.
    pressed_ = down && isEnabled_;
    applyColor();
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::Button)
