/*
 * Forwards a button's click, press or release to a named method on another object. The incoming
 * message is compared with trigger_, and on a match send() delivers the call with this button's
 * object as the argument.
 */
#include "engine/ui/ButtonMessage.h"
#include "engine/Describe.h"

namespace engine::ui {

void ButtonMessage::describe(TypeInfo<ButtonMessage>& t) {
    t.base<Behaviour>();
    t.field("target", &ButtonMessage::target_);
    t.field("functionName", &ButtonMessage::functionName_);
    t.field("trigger", &ButtonMessage::trigger_);
    t.field("includeChildren", &ButtonMessage::includeChildren_);
    t.method("OnClick", &ButtonMessage::OnClick);
    t.method("OnPress", &ButtonMessage::OnPress);
}

void ButtonMessage::setTarget(GameObject* g) { target_ = Ref<GameObject>(g); }

void ButtonMessage::OnClick() {
    if (trigger_ == ButtonTrigger::OnClick) send();
}

void ButtonMessage::OnPress(bool down) {
    // Press and release arrive through the same message, told apart by down.
    if ((down && trigger_ == ButtonTrigger::OnPress) || (!down && trigger_ == ButtonTrigger::OnRelease)) send();
}

void ButtonMessage::send() {
    if (!isActiveAndEnabled() || functionName_.empty()) return;
    // Without a target, the message goes to the button's own object.
    GameObject* g = target_ ? target_.get() : gameObject();
    Value arg(gameObject());
    if (includeChildren_) g->broadcastMessage(functionName_, arg, true);
    else g->sendMessage(functionName_, arg, true);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::ButtonMessage)
