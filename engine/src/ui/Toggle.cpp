/*
 * Keeps an on/off value, shows it through the checkmark's alpha and reports changes. Clicks go
 * through setValue(), which also holds toggles of the same non-zero group to one active member.
 */
#include "engine/ui/Toggle.h"

#include "engine/World.h"
#include "engine/Describe.h"

namespace engine::ui {

void Toggle::describe(TypeInfo<Toggle>& t) {
    t.base<Behaviour>();
    t.field("value", &Toggle::value_);
    t.field("group", &Toggle::group_);
    t.field("checkmark", &Toggle::checkmark_);
    t.field("onChange", &Toggle::onChange_);
    t.method("OnClick", &Toggle::OnClick);
}

void Toggle::awake() {
    if (checkmark_) checkmark_->setAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::setValue(bool v) {
    // The others go off first, so their callbacks run before this one turns on. The nested calls
    // pass false and therefore skip this loop.
    if (v && group_ != 0)
        for (Toggle* other : world().findObjectsOfType<Toggle>())
            if (other != this && other->group_ == group_ && other->value_) other->setValue(false);
    if (v == value_) return;
    value_ = v;
    if (checkmark_) checkmark_->setAlpha(v ? 1.0f : 0.0f);
    // A callback may destroy this toggle; the Ref shows whether changed_ can still be reached.
    Ref<Toggle> self(this);
    callAll(onChange_, Value(v));
    if (self) changed_.invoke(v);
}

void Toggle::OnClick() {
    if (!isActiveAndEnabled()) return;
    // In a group a click can't switch the active toggle off.
    if (group_ != 0) setValue(true);
    else setValue(!value_);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::Toggle)
