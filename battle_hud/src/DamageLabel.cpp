/*
 * Shows a floating battle text that rises, fades and then goes back to the shared pool. The three
 * message methods choose text and colour and pass through show to setPos, which attaches, scales
 * and places the label and restarts viewEffect. Labels are reused, so each message first undoes
 * what the last one left behind: tweens, alpha, rotation and scale.
 */
#include "battle_hud/DamageLabel.h"

#include "battle_hud/BattleUIParent.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

#include <string>

namespace battle_hud {

namespace {

// "UI Root/BattleUIParent" of the root scene: the started parent, else looked up by path.
engine::Transform* labelParent() {
    if (BattleUIParent* p = BattleUIParent::my.get()) return p->transform();
    // The lookup by path is kept across calls and repeated only while the reference is empty.
    static engine::Ref<engine::Transform> found;
    if (!found)
        if (engine::GameObject* root = engine::GameObject::find("GameScene"))
            found = engine::Ref<engine::Transform>(root->transform()->find("UI Root/BattleUIParent"));
    return found.get();
}

}  // namespace

void DamageLabel::describe(engine::TypeInfo<DamageLabel>& t) {
    t.base<engine::Behaviour>();
    t.field("r", &DamageLabel::r);
    t.method("damageMessage", &DamageLabel::damageMessage);
    t.method("healMessage", &DamageLabel::healMessage);
    t.method("labelSetMessage", &DamageLabel::labelSetMessage);
    t.method("setAlpha", &DamageLabel::setAlpha);
    t.method("setPos", &DamageLabel::setPos);
    t.routine("viewEffect", &DamageLabel::viewEffect);
}

// Turns the message's ratio into one of three sizes: 1 gives 0.8, 1.1 gives 2 and 1.5 gives 3.
float DamageLabel::sizeFactor(float f) {
    if (f <= 1) return 0.8f;
    if (f <= 1.2f) return 2;
    return 3;
}

bool DamageLabel::readsAsInteger(std::string_view s) {
    return engine::text::parseInt(s).has_value();
}

engine::ui::Label* DamageLabel::damageLabel() {
    // The child is searched for once, even if that fails, so a missing label is logged a single
    // time and later calls get null.
    if (!looked_) {
        looked_ = true;
        engine::Transform* child = transform()->find("Label");
        label_ = engine::Ref<engine::ui::Label>(child ? child->gameObject()->getComponent<engine::ui::Label>() : nullptr);
        if (label_) label_->setDepth(kDepth);
        else ELOG_ERROR("{}: no child \"Label\" with a label", gameObject()->name());
    }
    return label_.get();
}

void DamageLabel::damageMessage(battle::DamageMessage m) {
    // Must be set before show, because setPos multiplies the number scale by r.
    r = sizeFactor(m.r);
    show(std::to_string(m.damage), m.isEnumy ? kEnemyTop : kOwnTop, m.targetPos);
}

void DamageLabel::healMessage(battle::DamageMessage m) { show("HP +" + std::to_string(m.damage), kHealTop, m.targetPos); }

void DamageLabel::labelSetMessage(battle::LabelMessage m) { show(m.text, engine::Color::white(), m.targetPos); }

void DamageLabel::show(const std::string& text, engine::Color top, engine::Vec3 p) {
    // A reused label may still be moving or fading; old tweens would fight the new position and
    // alpha.
    engine::tween::stop(gameObject());
    if (engine::ui::Label* l = damageLabel()) {
        // The text goes in before setPos, which reads it back to choose the scale.
        l->setText(text);
        l->setGradientTop(top);
    }
    setPos(p);
}

void DamageLabel::setAlpha(float a) {
    if (engine::ui::Label* l = damageLabel()) l->setAlpha(a);
}

void DamageLabel::setPos(engine::Vec3 p) {
    setAlpha(1);
    if (engine::Transform* parent = labelParent()) transform()->setParent(parent, false);
    transform()->setLocalEulerAngles({});
    engine::ui::Label* l = damageLabel();
    // Plain numbers scale with r, while a text such as "HP +50" does not read as an integer and
    // gets the fixed text scale.
    float s = l && readsAsInteger(l->text()) ? kNumberScale * r : kTextScale;
    transform()->setLocalScale({s, s, s});
    transform()->setPosition(p);
    stopRoutine("viewEffect");
    // Started after the placement, since viewEffect takes its rise from the current position.
    startRoutine("viewEffect");
}

engine::Routine DamageLabel::viewEffect() {
    engine::GameObject* g = gameObject();
    engine::tween::Args rise;
    rise.amount = transform()->position() + engine::Vec3{0, kRise, 0};
    rise.time = kRiseTime;
    engine::tween::moveTo(g, rise);
    engine::tween::Args fade;
    fade.fromFloat = 1;
    fade.toFloat = 0;
    fade.time = kFadeTime;
    fade.ease = engine::tween::Ease::EaseInCubic;
    // The tween calls this method by name, so the string must match the one registered in
    // describe.
    fade.onUpdate.method = "setAlpha";
    engine::tween::valueTo(g, engine::tween::Kind::ValueFloat, fade);
    engine::ui::Label* l = damageLabel();
    if (l && readsAsInteger(l->text())) {
        engine::tween::Args shrink;
        shrink.amount = {kNumberEndScale, kNumberEndScale, kNumberEndScale};
        shrink.time = kShrinkTime;
        shrink.ease = engine::tween::Ease::EaseOutCubic;
        engine::tween::scaleTo(g, shrink);
    }
    co_await engine::wait::seconds(kLife);
    if (auto* pool = engine::pool::Pool::shared(world())) pool->despawn(transform());
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::DamageLabel)
