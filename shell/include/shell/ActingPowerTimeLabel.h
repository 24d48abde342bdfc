#pragma once
// The countdown to a hero's next action point, a label on a hero icon. The parent's name gives
// the hero: "Icon" + n on the stage popup (`isStagePopup`, hero n), "RoomCharIcon" + n in the hero
// window (hero n - 1). Every 0.1 s it shows "m : ss" of 300 s less the seconds of the running
// period; once the hero has a point it tells its window (the stage popup five levels up gets
// "leftIconSet", the hero window reselects its hero), hides a sibling "StaminaPotion" and itself.
// A parent name without a number, or a hero beyond the list, hides the label with a logged
// content error.
#include "engine/Component.h"

#include <string>

namespace engine::ui {
class Label;
}

namespace shell {

class ActingPowerTimeLabel : public engine::Behaviour {
public:
    static constexpr int kPeriodSeconds = 300;
    static constexpr double kStepSeconds = 0.1;

    static void describe(engine::TypeInfo<ActingPowerTimeLabel>& t);
    // "m : ss" of the seconds left (m truncated toward zero, ss with the sign of the rest).
    static std::string countdownText(int remaining);

    void onEnable() override;
    void onDisable() override;
    engine::ui::Label* Label();

    bool isStagePopup = false;
    int unitIndex = 0;

private:
    engine::Routine timeLabelSet();
    bool readUnitIndex();
    void pointReturned();
    void hide();

    engine::Ref<engine::ui::Label> label;
};

}  // namespace shell
