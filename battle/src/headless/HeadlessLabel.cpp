/*
 * Logs the text of a damage, heal or text label in place of showing it, then hands the label back
 * to the pool. Each message ends in the same return step, so a label carries one message per
 * spawn.
 */
#include "battle/headless/HeadlessLabel.h"

#include "engine/Describe.h"
#include "engine/Log.h"
#include "engine/pool/Pool.h"

namespace battle::headless {

void HeadlessLabel::describe(engine::TypeInfo<HeadlessLabel>& t) {
    t.base<engine::Behaviour>();
    t.method("damageMessage", &HeadlessLabel::damageMessage);
    t.method("healMessage", &HeadlessLabel::healMessage);
    t.method("labelSetMessage", &HeadlessLabel::labelSetMessage);
}

void HeadlessLabel::damageMessage(DamageMessage m) {
    ELOG_DEBUG("damage label: {}{}", m.damage, m.isEnumy ? " (enemy)" : "");
    backToPool();
}

void HeadlessLabel::healMessage(DamageMessage m) {
    ELOG_DEBUG("heal label: {}", m.damage);
    backToPool();
}

void HeadlessLabel::labelSetMessage(LabelMessage m) {
    ELOG_DEBUG("text label: {}", m.text);
    backToPool();
}

// Every hit spawns a label; kept out, they would pile up in the pool's list and the update list.
void HeadlessLabel::backToPool() {
    // A label that the pool did not spawn is left alone; the others stay out for kShownSeconds
    // before they return.
    if (auto* pool = engine::pool::Pool::shared(world()); pool && pool->isSpawned(transform()))
        pool->despawn(transform(), kShownSeconds);
}

}  // namespace battle::headless

ENGINE_DESCRIBED(battle::headless::HeadlessLabel)
