#pragma once
// A coin of a round's gold ("Gold", worth 50, and "Coin", worth 1, in the shared pool
// "PoolManager"). The last enemy's drop throws it on its bounce path, whose end sends "bagGo":
// the coin flies into the HUD's bag, and its arrival (`end`) counts it on the gold counter; the
// arrival that brings the round's `coinNum` to 0 or below ends the round. A scene load while it
// is out returns it to the pool uncounted.
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace engine {
class Renderer;
}
namespace engine::ui {
class Label;
}

namespace battle_hud {

class BattleCoin : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleCoin>& t);

    static constexpr const char* kGoldLabelPath = "UI Root/BattleUI/X_Label/GoldPointLabel";
    static constexpr const char* kBagPath = "UI Root/BattleUI/Bag";
    static constexpr const char* kRootCamera = "UI Root/UI Camera";
    static constexpr const char* kMapCamera = "Mapinfo/Camera/Game Camera/UI Camera";
    static constexpr float kBagDepth = 20;

    // 50 for a name containing "Gold", else 1.
    static int worthOf(const std::string& name);

    // The round's gold not yet in the bag (set by the drop through the HUD).
    static int coinNum;
    static engine::Vec3 bagPos;
    static std::string sceneName;
    // The gold counter and the bag below "GameScene" (cached; none without them).
    static engine::ui::Label* GoldPointLabel();
    static engine::GameObject* Bag();
    // The flight's target: the bag seen by the root's UI camera, at depth 20 in front of the
    // map's UI camera; recomputed only when the active scene's name changed since the last time.
    static engine::Vec3 BagPos();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // The flight into the bag (the end of the bounce path).
    void bagGo();
    // The arrival: counted, and the round ends with the last one.
    void end();

private:
    engine::Renderer* shadow();
    void backToPool();
    void stopListening();

    engine::Ref<engine::Renderer> shadowRenderer;
    uint64_t sceneListener = 0;
    bool listening = false;
};

}  // namespace battle_hud
