#pragma once
// A bar showing a value in 0..1 on its foreground widget: a filled sprite's fill amount, else
// the widget's width (or height, for a vertical bar) as a share of its full size. With steps,
// the value snaps to them. Change handlers get the new value.
#include "engine/Event.h"
#include "engine/ui/Handler.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ProgressBar : public Behaviour {
public:
    static void describe(TypeInfo<ProgressBar>& t);

    float value() const { return value_; }
    void setValue(float v);
    int numberOfSteps() const { return steps_; }
    void setNumberOfSteps(int n) { steps_ = n < 0 ? 0 : n; }
    Widget* foreground() const { return foreground_.get(); }
    void setForeground(Widget* w);
    bool vertical() const { return vertical_; }
    std::vector<Handler>& onChange() { return onChange_; }
    Event<float>& changed() { return changed_; }

    void awake() override;

protected:
    void show();
    Ref<Widget> foreground_;
    Ref<Widget> background_;
    bool vertical_ = false;

private:
    float value_ = 1;
    int steps_ = 0;
    int fullSize_ = -1;
    std::vector<Handler> onChange_;
    Event<float> changed_;
};

}  // namespace engine::ui
