/*
 * Writes what a gauge is told to the debug log, under its object's name, and draws and stores
 * nothing. The methods are registered by name, so a message sent to the gauge's object can reach
 * them; HeadlessHudLink adds this component to its boss bar.
 */
#include "battle/headless/HeadlessGauge.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace battle::headless {

void HeadlessGauge::describe(engine::TypeInfo<HeadlessGauge>& t) {
    t.base<engine::Behaviour>();
    t.method("setTargetTra", &HeadlessGauge::setTargetTra);
    t.method("setSprite", &HeadlessGauge::setSprite);
    t.method("setCharSprite", &HeadlessGauge::setCharSprite);
    t.method("setHpActive", &HeadlessGauge::setHpActive);
    t.method("gageView", &HeadlessGauge::gageView);
    t.method("init", &HeadlessGauge::init);
    t.method("curHpSet", &HeadlessGauge::curHpSet);
}

void HeadlessGauge::setTargetTra(engine::Transform* target) {
    ELOG_DEBUG("{}: follows {}", gameObject()->name(), target ? target->gameObject()->name() : "nothing");
}

// False stands for a pet here, but for a hero in setCharSprite().
void HeadlessGauge::setSprite(bool enemy) { ELOG_DEBUG("{}: {} colours", gameObject()->name(), enemy ? "enemy" : "pet"); }

void HeadlessGauge::setCharSprite(bool enemy) {
    ELOG_DEBUG("{}: {} colours", gameObject()->name(), enemy ? "enemy" : "hero");
}

void HeadlessGauge::setHpActive(bool shown) { ELOG_DEBUG("{}: {}", gameObject()->name(), shown ? "shown" : "hidden"); }

// The share is logged as it comes, neither clamped nor turned into a percentage.
void HeadlessGauge::gageView(float share) { ELOG_DEBUG("{}: {}", gameObject()->name(), share); }

void HeadlessGauge::init(int maxHp) { ELOG_DEBUG("{}: of {}", gameObject()->name(), maxHp); }

// init() does not keep the maximum, so this logs the bare HP and not a share.
void HeadlessGauge::curHpSet(int hp) { ELOG_DEBUG("{}: at {}", gameObject()->name(), hp); }

}  // namespace battle::headless

ENGINE_DESCRIBED(battle::headless::HeadlessGauge)
