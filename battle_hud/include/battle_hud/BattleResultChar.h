#pragma once
// A hero model on the result podium: it stands at local (0.7, 0.7, 0.7), plays its appear clip,
// then "Victory01" after a victory or "Lose01" and "Lose02" otherwise. The broadcast "appearAni"
// with true plays the appear clip backwards from 1 s, as the heroes leave for the reward boxes.
#include "engine/Component.h"

namespace battle_hud {

class BattleResultChar : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleResultChar>& t);

    static constexpr float kPlace = 0.7f;
    static constexpr double kBackwardsStart = 1.0;

    void start() override;
    void appearAni(bool backwards);

private:
    void queue(const char* category) const;
};

}  // namespace battle_hud
