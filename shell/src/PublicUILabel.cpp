/*
 * Runs a pooled floating label that fades out while it moves to a target point and then returns to
 * the pool. setLabelText prepares the text; move starts two tweens of equal length, which call
 * labelAlphaSet and despawn by name. despawn undoes the fade, so the next user of the copy gets a
 * visible label.
 */
#include "shell/PublicUILabel.h"

#include "shell/PublicLabeMovelInfo.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace shell {

void PublicUILabel::describe(engine::TypeInfo<PublicUILabel>& t) {
    t.base<engine::Behaviour>();
    // These strings must match the names used in move() and in PublicUILabelView's sendMessage
    // call.
    t.method("setLabelText", &PublicUILabel::setLabelText);
    t.method("labelAlphaSet", &PublicUILabel::labelAlphaSet);
    t.method("despawn", &PublicUILabel::despawn);
}

engine::ui::Label* PublicUILabel::Label() {
    if (label) return label.get();
    auto* child = transform()->find("Label");
    if (child) label = child->gameObject()->getComponent<engine::ui::Label>();
    if (!label) ELOG_ERROR("content error: the floating label \"{}\" has no child \"Label\" with a label", name());
    return label.get();
}

void PublicUILabel::setLabelText(std::string text) {
    auto* l = Label();
    if (!l) return;
    l->gameObject()->setActive(true);
    l->setText(text);
    // The child takes this object's layer, so the layer must be set before the text.
    l->gameObject()->setLayer(gameObject()->layer());
    l->setDepth(kDepth);
}

void PublicUILabel::move(const PublicLabeMovelInfo& info) {
    engine::tween::Args fade;
    fade.fromFloat = 1;
    fade.toFloat = 0;
    fade.time = info.moveTime;
    fade.ease = engine::tween::Ease::EaseOutQuad;
    fade.onUpdate.method = "labelAlphaSet";
    engine::tween::valueTo(gameObject(), engine::tween::Kind::ValueFloat, fade);
    engine::tween::Args drift;
    drift.amount = info.movePoint;
    drift.time = info.moveTime;
    // The move alone has a completion call, so one run despawns the label once.
    drift.onComplete.method = "despawn";
    engine::tween::moveTo(gameObject(), drift);
}

void PublicUILabel::labelAlphaSet(float alpha) {
    if (auto* l = Label()) l->setAlpha(alpha);
}

void PublicUILabel::despawn() {
    auto* pool = engine::pool::Pool::shared(world());
    if (pool) transform()->setParent(pool->transform(), false);
    // A fade still running could otherwise lower the alpha again after the reset to 1.
    engine::tween::stop(gameObject());
    if (auto* l = Label()) {
        l->setAlpha(1);
        l->gameObject()->setActive(false);
    }
    if (pool) pool->despawn(transform());
}

}  // namespace shell

ENGINE_DESCRIBED(shell::PublicUILabel)
