#pragma once
// Stands in for the pooled "DamageLabel" until the HUD's own: logs each number and text at
// debug level and goes back to its pool a second (of game time) later, as a shown label would.
#include "battle/DamageMessage.h"
#include "battle/LabelMessage.h"
#include "engine/Component.h"

namespace battle::headless {

class HeadlessLabel : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<HeadlessLabel>& t);
    void damageMessage(DamageMessage m);
    void healMessage(DamageMessage m);
    void labelSetMessage(LabelMessage m);

    static constexpr double kShownSeconds = 1.0;

private:
    void backToPool();
};

}  // namespace battle::headless
