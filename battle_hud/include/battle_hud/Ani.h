#pragma once
// A waving result flag: shown, "Result_VictoryFlagB" and "Result_DefeatFlagB" play the clip
// "Result_DefeatFlagB" once and then loop "Result_DefeatFlagB2"; any other flag the "A" pair.
// Hidden, its animation stops.
#include "engine/Component.h"

#include <string>
#include <utility>

namespace battle_hud {

class Ani : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Ani>& t);

    // The clip played once and the one looped after it, for a flag of that name.
    static std::pair<std::string, std::string> clipsFor(const std::string& objectName);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace battle_hud
