#pragma once
// The buff manager on the persistent root ("GameScene"/"SingletonObject/BuffManager"). Sources
// hand it their buffs; its routine "buffTimer" checks them every 0.1 s of game time, fires the
// periodic effects (bleed, regeneration) at most once per wall-clock second, and ends the buffs
// whose wall-clock end has passed. Durations and pulses compare the engine clock's 100-ns ticks,
// so the game speed changes how often it looks, never how long a buff lasts.
#include "engine/Component.h"

#include <memory>
#include <vector>

namespace battle {

class Buff;

class BuffManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BuffManager>& t);
    static constexpr double kTickSeconds = 0.1;

    static engine::Ref<BuffManager> my;
    static std::vector<std::shared_ptr<Buff>> buffList;

    // The cached manager; else the one under "GameScene" at "SingletonObject/BuffManager"; none
    // without it.
    static BuffManager* My();

    void start() override;

    void newBuffAdd(std::shared_ptr<Buff> buff);
    // The battle map starts the routine when enabled and stops it when destroyed.
    void buffTimeStart();
    // Stops the routine and ends every listed buff, so units that outlive the map (pooled
    // heroes) keep no stats, stun or flags of a battle that is over.
    void buffTimeStop();

    // One pass of the routine after its wait: periodic pulses, then expiries.
    void checkBuffs();

private:
    engine::Routine buffTimer();
    static void pulsePass();
    static void expiryPass();
};

}  // namespace battle
