#pragma once
// The developers' hop to the walk demonstration: before its first frame it loads
// "testBattleMap"; a scene button can ask for the same load (`loadMap`).
#include "engine/Component.h"

namespace battle {

class TempScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TempScene>& t);
    static constexpr const char* kScene = "testBattleMap";
    void start() override { loadMap(); }
    void loadMap();
};

}  // namespace battle
