#pragma once
// The punch of the resource bar's gold icon when a mine coin arrives: from 0.6 back to its scale in
// 0.1 s, ending at (0.4, 0.4, 1); coins that arrive meanwhile start no second punch.
#include "engine/Component.h"

namespace territory {

class GoldIconScale : public engine::Behaviour {
public:
    static constexpr float kFrom = 0.6f;
    static constexpr double kSeconds = 0.1;

    static void describe(engine::TypeInfo<GoldIconScale>& t);
    void setScaleEffect();
    void end();

    bool isDuringEffect = false;
};

}  // namespace territory
