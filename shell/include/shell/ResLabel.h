#pragma once
// A figure of one player resource (gold, diamonds, honour, ...) on a label object. Every live
// resource label adds its redraw to the multicast `labelUpdate`, and whatever changes a resource
// invokes it: one call redraws them all, hidden ones too. A label joins when it starts (and then
// the whole multicast is invoked, so the other labels redraw as well), redraws itself when it is
// enabled again and leaves the multicast when it is destroyed.
#include "engine/Component.h"
#include "shell/CustomDelegate.h"
#include "shell/ResourcesName.h"

#include <string>

namespace engine::ui {
class Label;
}

namespace shell {

class ResLabel : public engine::Behaviour {
public:
    using LabelUpdate = CustomDelegate;

    static void describe(engine::TypeInfo<ResLabel>& t);

    static LabelUpdate labelUpdate;
    // Redraws every live resource label; nothing without one.
    static void labelsUpdate() { labelUpdate(); }
    // An amount as the figures show it: thousands grouped by commas, "0" for zero, a negative
    // amount with its minus sign ("-1,234").
    static std::string figureText(long long value);

    // Redraws this label from the player state (0 while there is none).
    void labelSet();
    // The label widget of this object, looked up on first use (a logged content error when missing).
    engine::ui::Label* Label();
    void setLabelText(const std::string& text);

    void start() override;
    void onEnable() override;
    void onDestroy() override;

    // Which resource the label shows (set in the content).
    ResourcesName type = ResourcesName::gold;
    bool isInit = false;

private:
    engine::Ref<engine::ui::Label> mLabel;
    bool missingLogged_ = false;
};

}  // namespace shell
