#pragma once
// A reward count-up of the result screen ("PointG", "PointF", ...): shown, it reads "0", waits 2 s
// and then its own delay, counts 0 to `value` in 1.6 s and pops (`LabelUPEffect`).
#include "battle_hud/LabelUPEffect.h"

namespace battle_hud {

class ResultResLabel : public LabelUPEffect {
public:
    static void describe(engine::TypeInfo<ResultResLabel>& t);

    static constexpr double kWaitSeconds = 2.0;
    static constexpr double kCountSeconds = 1.6;

    // The amount and the extra delay, given before the label is shown.
    void labelset(int amount, float delay);
    void onEnable() override;

    int value = 0;
    float time = 0;

private:
    engine::Routine countUp();
};

}  // namespace battle_hud
