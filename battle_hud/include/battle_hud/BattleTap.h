#pragma once
// The battle HUD's tap input, run once a frame while the HUD is shown: a touch on the battle map
// (not on a HUD widget) aims the skill in aim mode at the touched ground, walks the selected hero
// there, or, with nothing selected, shows the range of the castle weapon next to the touch. A
// finger resting on the map repeats the action every frame; a mouse press acts in its first
// frame. In the tutorial battle the first hero move starts the battle.
#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}

namespace battle_hud {

class BattleUI;

class BattleTap {
public:
    static constexpr float kRangeReach = 1.8f;
    static constexpr float kTutorialReach = 2.0f;
    static constexpr engine::Vec3 kTutorialPoint{6.5f, 0, 0};
    static constexpr const char* kBossPoint = "BattlePos/BossPos/1/15991001/Bullet2";
    static constexpr double kTutorialStartDelay = 2.7, kTutorialPopupDelay = 1.0;

    explicit BattleTap(BattleUI& hud);

    // The gate, the ray through the game camera and the action of this frame.
    void frame();
    // The action of a touch that hit `hit` at `point`.
    void act(engine::GameObject& hit, engine::Vec3 point);

private:
    bool gate() const;
    void aimSkill(const engine::GameObject& hit, engine::Vec3 point);
    void moveHero(engine::Vec3 point);
    void showCastleWeaponRange(engine::Vec3 point);

    BattleUI& hud;
    engine::World& world;
};

}  // namespace battle_hud
