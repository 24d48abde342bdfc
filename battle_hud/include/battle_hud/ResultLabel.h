#pragma once
// The victory title: shown, it waits 0.7 s, shows "Order" (the medal) under its grandparent, and
// 0.18 s later shakes the result screen. Hidden, it stops and shows "Order" at once.
#include "engine/Component.h"

namespace battle_hud {

class ResultLabel : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ResultLabel>& t);

    static constexpr double kOrderSeconds = 0.7;
    static constexpr double kShakeSeconds = 0.18;

    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine orderView();
    void showOrder() const;
};

}  // namespace battle_hud
