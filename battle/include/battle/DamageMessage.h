#pragma once
// The record a floating number label is sent with ("damageMessage", "healMessage"): the amount,
// the world point, the side of the unit that shows it and the size factor (1 unless the sender
// draws one: 0.9 to 1.1, doubled on a critical hit).
#include "engine/Math.h"

namespace battle {

struct DamageMessage {
    int damage = 0;
    engine::Vec3 targetPos{};
    bool isEnumy = false;
    float r = 1;
};

}  // namespace battle
