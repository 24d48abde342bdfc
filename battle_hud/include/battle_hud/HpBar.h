#pragma once
// A unit's world HP bar (the pooled "unitHpGage" and "petHpGage"): it follows its target every
// frame; 0.3 s after it gets one only the two fills show. A hit flashes it (steps 0.1 s apart; a
// hit while the flash runs does not restart it) and sets the front fill 0.15 s later while the
// trailing fill halves the gap three times, 0.15 s apart, then catches up. At 0 it fades out 1 s
// after the fills reached 0 (alphas 0.7, 0.4, 0, 0.15 s apart).
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>

namespace engine {
class Transform;
}
namespace engine::ui {
class Sprite;
}

namespace battle_hud {

class HpBar : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<HpBar>& t);
    static constexpr double kShowDelay = 0.3, kFlashStep = 0.1, kTrailStep = 0.15, kDeathWait = 1;

    engine::Ref<engine::Transform> targetTra;
    // Set in the template: front fill, trailing fill, flash and frame.
    engine::Ref<engine::ui::Sprite> gage, gageB, light, back;
    float curHp = 1;
    bool isView = false;

    void setTargetTra(engine::Transform* t);
    void setHpActive(bool shown);
    void gageView(float share);
    void setCharSprite(bool enemy);
    void setSprite(bool enemy);

    void AllAlpha(float a);
    void GageAlpha(float a);
    void LightAlpha(float a);
    void Bar(float a);
    void Gage(float f);
    void GageB(float f);
    void Size(float s);

    // Enemy iff the target's parent is tagged "Enumy".
    bool targetIsEnemy() const;
    // The front and trailing sprite names of a bar kind.
    static std::pair<const char*, const char*> spriteNames(bool pet, bool enemy);

    void onEnable() override;
    void update() override;

private:
    void chooseSprites();
    void applySprites(bool pet, bool enemy);
    void follow();
    engine::Routine active();
    engine::Routine hpGageView();
    engine::Routine hpGageBView();
};

}  // namespace battle_hud
