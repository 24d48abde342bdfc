#pragma once
// The parent of the world-space battle widgets ("UI Root/BattleUIParent": HP bars, floating
// numbers, tutorial markers). It keeps its object on the layer "UILayer", which the map's UI
// camera sees, so everything below it is drawn at its place in the world.
#include "engine/Component.h"

namespace battle_hud {

class BattleUIParent : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleUIParent>& t);
    static constexpr const char* kLayer = "UILayer";
    // The one that started last.
    static engine::Ref<BattleUIParent> my;

    void start() override;
    void update() override;
    // Puts the object back on "UILayer" when it is elsewhere (a missing layer is logged once).
    void keepLayer();
};

}  // namespace battle_hud
