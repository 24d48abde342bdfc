#pragma once
// The rising "+N" of a line's collect: each time it is shown it rises 1.5 units in 2 s, then
// returns to where it stood and hides.
#include "engine/Component.h"
#include "engine/Math.h"

namespace territory {

class GoldFontEffect : public engine::Behaviour {
public:
    static constexpr float kRise = 1.5f;
    static constexpr double kSeconds = 2;

    static void describe(engine::TypeInfo<GoldFontEffect>& t);
    void onEnable() override;
    void end();

    engine::Vec3 orgPos;
};

}  // namespace territory
