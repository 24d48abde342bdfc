/*
 * Shows a reward amount as a number that counts up from 0, starting over each time the label is
 * enabled.
 */
#include "battle_hud/ResultResLabel.h"

#include "engine/Describe.h"

namespace battle_hud {

void ResultResLabel::describe(engine::TypeInfo<ResultResLabel>& t) {
    t.base<LabelUPEffect>();
    t.field("value", &ResultResLabel::value);
    t.field("time", &ResultResLabel::time);
    t.routine("countUp", &ResultResLabel::countUp);
}

void ResultResLabel::labelset(int amount, float delay) {
    value = amount;
    time = delay;
}

void ResultResLabel::onEnable() {
    labelSet(0);
    startRoutine("countUp");
}

engine::Routine ResultResLabel::countUp() {
    // The fields are read after this wait, so a labelset that arrives within kWaitSeconds of
    // enabling still sets the delay and amount.
    co_await engine::wait::seconds(kWaitSeconds);
    labelSet(0);
    co_await engine::wait::seconds(time);
    labelNumUpEffect(0, value, kCountSeconds, "labelNumscaleTween");
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::ResultResLabel)
