#include "battle/headless/HeadlessLabel.h"

#include "engine/Describe.h"
#include "engine/Log.h"

namespace battle::headless {

void HeadlessLabel::describe(engine::TypeInfo<HeadlessLabel>& t) {
    t.base<engine::Behaviour>();
    t.method("damageMessage", &HeadlessLabel::damageMessage);
    t.method("healMessage", &HeadlessLabel::healMessage);
    t.method("labelSetMessage", &HeadlessLabel::labelSetMessage);
}

void HeadlessLabel::damageMessage(DamageMessage m) { ELOG_DEBUG("damage label: {}{}", m.damage, m.isEnumy ? " (enemy)" : ""); }

void HeadlessLabel::healMessage(DamageMessage m) { ELOG_DEBUG("heal label: {}", m.damage); }

void HeadlessLabel::labelSetMessage(LabelMessage m) { ELOG_DEBUG("text label: {}", m.text); }

}  // namespace battle::headless

ENGINE_DESCRIBED(battle::headless::HeadlessLabel)
