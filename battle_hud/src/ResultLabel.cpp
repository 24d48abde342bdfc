/*
 * Brings in the result's "Order" object some time after this label is enabled, then has the result
 * screen shake it. Disabling the label ends the wait and shows the object at once, so cutting the
 * wait short does not leave it hidden.
 */
#include "battle_hud/ResultLabel.h"

#include "battle_hud/BattleResult.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace battle_hud {

void ResultLabel::describe(engine::TypeInfo<ResultLabel>& t) {
    t.base<engine::Behaviour>();
    t.routine("orderView", &ResultLabel::orderView);
}

void ResultLabel::onEnable() { startRoutine("orderView"); }

void ResultLabel::onDisable() {
    stopRoutine("orderView");
    showOrder();
}

void ResultLabel::showOrder() const {
    engine::Transform* parent = transform()->parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    engine::Transform* order = grandparent ? grandparent->find("Order") : nullptr;
    if (order) order->gameObject()->setActive(true);
}

engine::Routine ResultLabel::orderView() {
    co_await engine::wait::seconds(kOrderSeconds);
    showOrder();
    co_await engine::wait::seconds(kShakeSeconds);
    // Looked up after the waits, since the screen may have gone meanwhile.
    if (BattleResult* screen = BattleResult::My()) screen->orderShake();
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::ResultLabel)
