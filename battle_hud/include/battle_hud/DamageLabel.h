#pragma once
// A floating number or text over a unit (the pooled "DamageLabel"): taken from the shared pool for
// every message, placed below "UI Root/BattleUIParent", it rises 0.7 in 1.3 s, fades out in 1.1 s
// and goes back to the pool after 2 s. Numbers start at 3.4 × the size factor and shrink to 1.2;
// texts stay at 1.3. Each new message stops what ran before, so a reused label starts clean.
#include "battle/DamageMessage.h"
#include "battle/LabelMessage.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <string_view>

namespace engine {
class Transform;
}
namespace engine::ui {
class Label;
}

namespace battle_hud {

class DamageLabel : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<DamageLabel>& t);

    static constexpr engine::Color kEnemyTop{1, 0.207f, 0.207f, 1};
    static constexpr engine::Color kOwnTop{1, 0.725f, 0.133f, 1};
    static constexpr engine::Color kHealTop{0.21f, 0.725f, 0.21f, 1};
    static constexpr int kDepth = 100;
    static constexpr float kNumberScale = 3.4f, kTextScale = 1.3f, kNumberEndScale = 1.2f;
    static constexpr float kRise = 0.7f;
    static constexpr double kRiseTime = 1.3, kFadeTime = 1.1, kShrinkTime = 0.4, kLife = 2;

    // Size factor of the current number: 0.8 for a message factor up to 1, 2 up to 1.2, else 3.
    float r = 1;

    void damageMessage(battle::DamageMessage m);
    void healMessage(battle::DamageMessage m);
    void labelSetMessage(battle::LabelMessage m);
    void setAlpha(float a);
    void setPos(engine::Vec3 p);

    // The label of the child "Label" (depth 100), looked up once; none without one (logged).
    engine::ui::Label* damageLabel();
    // The label factor a message's factor maps to.
    static float sizeFactor(float messageFactor);
    // Whether a text reads as a whole number (an optional sign, then digits only).
    static bool readsAsInteger(std::string_view text);

private:
    engine::Routine viewEffect();
    void show(const std::string& text, engine::Color top, engine::Vec3 p);
    engine::Ref<engine::ui::Label> label_;
    bool looked_ = false;
};

}  // namespace battle_hud
