#pragma once
// The boss's long HP bar ("UI Root/BattleUI/bossGageBar"): four stacked layers of 529 x 14, each a
// quarter of the boss's HP, the top one shrinking with the HP and going transparent when used
// up, and a damage trail behind the top layer that halves its gap every 0.1 s. The boss sends it
// "init" with its maximum HP when the stage hands it the bar and "curHpSet" after every change.
#include "shell/UIBase.h"

#include <array>

namespace engine::ui {
class Label;
class Sprite;
}

namespace battle_hud {

class BossGageBar : public shell::UIBase {
public:
    static void describe(engine::TypeInfo<BossGageBar>& t);
    static constexpr int kLayerWidth = 529, kLayerHeight = 14, kLayers = 4;
    static constexpr double kTrailStep = 0.1;

    void init(int maxHp);
    void curHpSet(int hp);
    void setGageValue(float v);

    void onDisable() override;

    int Maxhp = 0;
    int curHpGageSpriteIndex = kLayers - 1;
    engine::Ref<engine::ui::Label> curHpLabel, maxHpLabel;
    std::array<engine::Ref<engine::ui::Sprite>, kLayers> gage{};
    engine::Ref<engine::ui::Sprite> gageDamageBack;
    int curGageDim = kLayerWidth;
    int gageDamageDim = kLayerWidth;

private:
    engine::Routine gageDamageView();
    void cache();
    void setTrail(int width);
};

}  // namespace battle_hud
