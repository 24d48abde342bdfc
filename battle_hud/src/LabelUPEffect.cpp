/*
 * Animates a number label in two ways: labelNumUpEffect counts it from one value to another, and
 * labelNumscaleTween starts a chain that grows the font, plays a sound, shrinks the font again and
 * switches on the effect object. Each step of the chain names the next as its tween's completion
 * method, so the names must match those registered in describe.
 */
#include "battle_hud/LabelUPEffect.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "shell/SoundManager.h"

#include <cmath>

namespace battle_hud {

namespace tw = engine::tween;

void LabelUPEffect::describe(engine::TypeInfo<LabelUPEffect>& t) {
    t.base<engine::Behaviour>();
    t.field("effect", &LabelUPEffect::effect);
    t.method("labelSize", &LabelUPEffect::labelSize);
    t.method("countStep", &LabelUPEffect::countStep);
    t.method("labelNumscaleTween", &LabelUPEffect::labelNumscaleTween);
    t.method("labelNumscaleDown", &LabelUPEffect::labelNumscaleDown);
    t.method("labelEffectOn", &LabelUPEffect::labelEffectOn);
}

engine::ui::Label* LabelUPEffect::Label() {
    if (!mLabel) mLabel = engine::Ref<engine::ui::Label>(getComponent<engine::ui::Label>());
    return mLabel.get();
}

void LabelUPEffect::labelSize(float size) {
    // Font sizes are whole numbers, so the tweened value is rounded: 24.6 becomes 25.
    if (auto* l = Label()) l->setFontSize(static_cast<int>(std::lround(size)));
}

void LabelUPEffect::labelSet(int n) {
    if (auto* l = Label()) l->setText(std::to_string(n));
}

void LabelUPEffect::countStep(float value) { labelSet(static_cast<int>(value)); }

void LabelUPEffect::labelNumUpEffect(int from, int to, double seconds, const std::string& completion) {
    tw::Args a;
    a.fromFloat = static_cast<float>(from);
    a.toFloat = static_cast<float>(to);
    a.time = seconds;
    a.ease = tw::Ease::Linear;
    a.onUpdate.method = "countStep";
    a.onComplete.method = completion;
    tw::valueTo(gameObject(), tw::Kind::ValueFloat, std::move(a));
}

void LabelUPEffect::sizeTween(float from, float to, double seconds, const char* then) {
    // Clears the object's earlier tweens so that two of them do not set the font size at once; a
    // count still running on the label ends here too.
    tw::stop(gameObject());
    tw::Args a;
    a.fromFloat = from;
    a.toFloat = to;
    a.time = seconds;
    a.ease = tw::Ease::EaseOutCubic;
    a.onUpdate.method = "labelSize";
    a.onComplete.method = then;
    tw::valueTo(gameObject(), tw::Kind::ValueFloat, std::move(a));
}

void LabelUPEffect::labelNumscaleTween() { sizeTween(kSmallFont, kLargeFont, kGrowSeconds, "labelNumscaleDown"); }

void LabelUPEffect::labelNumscaleDown() {
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay("result_point");
    sizeTween(kLargeFont, kSmallFont, kShrinkSeconds, "labelEffectOn");
}

void LabelUPEffect::labelEffectOn() {
    // The effect is optional; without one the chain simply ends at the small font.
    if (!effect) return;
    tw::stop(gameObject());
    effect->setActive(true);
}

void LabelUPEffect::onDisable() {
    if (!effect) return;
    tw::stop(gameObject());
    effect->setActive(false);
}

void LabelUPEffect::onDestroy() {
    mLabel.reset();
    effect.reset();
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::LabelUPEffect)
