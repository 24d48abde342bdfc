#pragma once
// Stands in for the pooled "DamageLabel" until the HUD's own: logs each number and text at
// debug level.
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
};

}  // namespace battle::headless
