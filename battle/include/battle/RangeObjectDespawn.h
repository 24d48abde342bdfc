#pragma once
// A pooled shot. `attack` flies it straight to where its target stood when it was fired (12 units
// a second, easing in), and on arrival it plays its impact clip "02", sends the record's hit
// message to the target (no receiver needed), shows the number when it hit the boss, and goes
// back to the battle unit pool after the impact clip (1 s without one). Any scene load returns a
// shot in flight at once, without a hit.
#include "battle/RangeAttackObject.h"
#include "engine/Component.h"

#include <cstdint>

namespace battle {

class RangeObjectDespawn : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<RangeObjectDespawn>& t);
    static constexpr float kShotSpeed = 12.0f;

    void start() override;
    void onDisable() override;
    void onDestroy() override;

    void attack(RangeAttackObject shot);
    void attackEffect(RangeAttackObject shot);
    // Returns the object to the pool after that many seconds (the healer's effect object).
    void autoDespawn(float seconds) { invoke("despawn", seconds); }
    void despawn();

    bool isTargetBoss = false;
    float speed = 10;

private:
    engine::Routine att();
    engine::Routine attackHoming(RangeAttackObject shot);

    uint64_t sceneLoadedListener = 0;
    bool listening = false;
};

}  // namespace battle
