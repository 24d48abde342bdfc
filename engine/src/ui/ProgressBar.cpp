/*
 * Keeps a value from 0 to 1 and shows it on a foreground widget, through the fill amount of a
 * filled sprite or else by resizing. awake() and setForeground() take the widget's size at that
 * moment as the full length.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/ui/Sprite.h"
#include "engine/Describe.h"

#include <cmath>

namespace engine::ui {

void ProgressBar::describe(TypeInfo<ProgressBar>& t) {
    t.base<Behaviour>();
    t.field("value", &ProgressBar::value_);
    t.field("numberOfSteps", &ProgressBar::steps_);
    t.field("foreground", &ProgressBar::foreground_);
    t.field("background", &ProgressBar::background_);
    t.field("vertical", &ProgressBar::vertical_);
    t.field("onChange", &ProgressBar::onChange_);
}

void ProgressBar::awake() {
    if (foreground_) fullSize_ = vertical_ ? foreground_->height() : foreground_->width();
    value_ = clamp01(value_);
    show();
}

void ProgressBar::setForeground(Widget* w) {
    foreground_ = Ref<Widget>(w);
    // With no widget, -1 marks the length as unknown, and show() then resizes nothing.
    fullSize_ = w ? (vertical_ ? w->height() : w->width()) : -1;
    show();
}

void ProgressBar::setValue(float v) {
    v = clamp01(v);
    // The steps include both ends: 5 steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.6 becomes 0.5.
    if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    if (v == value_) return;
    value_ = v;
    show();
    Ref<ProgressBar> self(this);
    callAll(onChange_, Value(v));
    // A change handler may have destroyed this bar.
    if (self) changed_.invoke(v);
}

void ProgressBar::show() {
    Widget* w = foreground_.get();
    if (!w) return;
    if (auto* s = dynamic_cast<Sprite*>(w); s && s->type() == SpriteType::Filled) {
        s->setFillAmount(value_);
        return;
    }
    if (fullSize_ < 0) return;
    int size = static_cast<int>(std::lround(static_cast<float>(fullSize_) * value_));
    if (vertical_) w->setHeight(size);
    else w->setWidth(size);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::ProgressBar)
