#pragma once
// A check box or, with a group number, one of a set of radio buttons. A click flips it (a radio
// button only switches on, switching its group's others off). The checkmark widget shows the
// value by its alpha; change handlers get the new value.
#include "engine/Event.h"
#include "engine/ui/Handler.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Toggle : public Behaviour {
public:
    static void describe(TypeInfo<Toggle>& t);

    bool value() const { return value_; }
    void setValue(bool v);
    int group() const { return group_; }
    void setGroup(int g) { group_ = g; }
    std::vector<Handler>& onChange() { return onChange_; }
    Event<bool>& changed() { return changed_; }

    void OnClick();
    void awake() override;

private:
    bool value_ = false;
    int group_ = 0;
    Ref<Widget> checkmark_;
    std::vector<Handler> onChange_;
    Event<bool> changed_;
};

}  // namespace engine::ui
