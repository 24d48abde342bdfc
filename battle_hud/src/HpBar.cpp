/*
 * Keeps a hit point bar on top of a unit and animates its losses. setTargetTra readies a pooled
 * bar for a new unit, and gageView takes each new share of hit points and runs two routines: a
 * short flash of the whole bar, and a fill change whose trail follows the front and fades the bar
 * out at zero. curHp carries the share to the second routine and isView tells whether the flash is
 * running.
 */
#include "battle_hud/HpBar.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"

namespace battle_hud {

void HpBar::describe(engine::TypeInfo<HpBar>& t) {
    t.base<engine::Behaviour>();
    t.field("targetTra", &HpBar::targetTra);
    t.field("gage", &HpBar::gage);
    t.field("gageB", &HpBar::gageB);
    t.field("light", &HpBar::light);
    t.field("back", &HpBar::back);
    t.field("curHp", &HpBar::curHp);
    t.method("setTargetTra", &HpBar::setTargetTra);
    t.method("setHpActive", &HpBar::setHpActive);
    t.method("gageView", &HpBar::gageView);
    t.method("setCharSprite", &HpBar::setCharSprite);
    t.method("setSprite", &HpBar::setSprite);
    t.method("AllAlpha", &HpBar::AllAlpha);
    t.method("GageAlpha", &HpBar::GageAlpha);
    t.method("LightAlpha", &HpBar::LightAlpha);
    t.method("Bar", &HpBar::Bar);
    t.method("Gage", &HpBar::Gage);
    t.method("GageB", &HpBar::GageB);
    t.method("Size", &HpBar::Size);
    t.routine("active", &HpBar::active);
    t.routine("hpGageView", &HpBar::hpGageView);
    t.routine("hpGageBView", &HpBar::hpGageBView);
}

std::pair<const char*, const char*> HpBar::spriteNames(bool pet, bool enemy) {
    // Enemy wins over pet, so an enemy's pet gets the enemy sprites.
    if (enemy) return {"HP_Enemy", "HP_EnemyB"};
    return pet ? std::pair{"HP_Pet", "HP_PetB"} : std::pair{"HP_Hero", "HP_Hero_B"};
}

bool HpBar::targetIsEnemy() const {
    engine::Transform* parent = targetTra ? targetTra->parent() : nullptr;
    // The tag is read from the target's parent, not the target itself, and the spelling must match
    // the tag in the scene.
    return parent && parent->gameObject()->tag() == "Enumy";
}

void HpBar::applySprites(bool pet, bool enemy) {
    auto [front, trail] = spriteNames(pet, enemy);
    if (gage) gage->setSpriteName(front);
    if (gageB) gageB->setSpriteName(trail);
}

void HpBar::chooseSprites() {
    // The search is case-sensitive and looks at the bar's own object name: "petBar" counts as a
    // pet, "PetBar" does not.
    applySprites(gameObject()->name().find("pet") != std::string::npos, targetIsEnemy());
}

// This choice and that of setSprite last until the next gageView or setTargetTra with a target,
// which choose again.
void HpBar::setCharSprite(bool enemy) { applySprites(false, enemy); }
void HpBar::setSprite(bool enemy) { applySprites(true, enemy); }

void HpBar::setTargetTra(engine::Transform* t) {
    targetTra = engine::Ref<engine::Transform>(t);
    curHp = 1;
    // A pooled bar may come back from a dead unit or mid-flash: full fills, no flash running.
    Gage(1);
    GageB(1);
    isView = false;
    stopRoutine("hpGageView");
    stopRoutine("hpGageBView");
    if (t) chooseSprites();
    LightAlpha(0);
    follow();
    stopRoutine("active");
    startRoutine("active");
}

engine::Routine HpBar::active() {
    co_await engine::wait::seconds(kShowDelay);
    // Hides the frame and the light but then brings the fills back, so an unhurt unit shows only
    // its fills.
    AllAlpha(0);
    GageAlpha(1);
}

void HpBar::setHpActive(bool shown) { AllAlpha(shown ? 1.0f : 0.0f); }

void HpBar::gageView(float share) {
    chooseSprites();
    // A hit during a flash lets that flash finish, while the fill routine below restarts for every
    // hit.
    if (!isView) {
        stopRoutine("hpGageView");
        startRoutine("hpGageView");
        isView = true;
    }
    stopRoutine("hpGageBView");
    startRoutine("hpGageBView");
    // Setting this after the start is in time, because hpGageBView waits before it first reads
    // curHp.
    curHp = share;
}

engine::Routine HpBar::hpGageView() {
    GageAlpha(1);
    Bar(1);
    Size(1.2f);
    LightAlpha(0.7f);
    co_await engine::wait::seconds(kFlashStep);
    Size(1);
    LightAlpha(0.5f);
    co_await engine::wait::seconds(kFlashStep);
    LightAlpha(0.3f);
    co_await engine::wait::seconds(kFlashStep);
    LightAlpha(0);
    isView = false;
}

engine::Routine HpBar::hpGageBView() {
    co_await engine::wait::seconds(kTrailStep);
    Gage(curHp);
    for (int i = 0; i < 3; ++i) {
        co_await engine::wait::seconds(kTrailStep);
        float b = gageB ? gageB->fillAmount() : curHp;
        // Halves the gap three times before the last step closes it: from 1 to a share of 0.2 the
        // trail goes 0.6, 0.4, 0.3, then 0.2.
        GageB(curHp + (b - curHp) * 0.5f);
    }
    co_await engine::wait::seconds(kTrailStep);
    GageB(curHp);
    if (curHp > 0) co_return;
    co_await engine::wait::seconds(kDeathWait);
    for (float a : {0.7f, 0.4f}) {
        GageAlpha(a);
        Bar(a);
        co_await engine::wait::seconds(kTrailStep);
    }
    GageAlpha(0);
    Bar(0);
}

void HpBar::AllAlpha(float a) {
    GageAlpha(a);
    LightAlpha(a);
    Bar(a);
}

void HpBar::GageAlpha(float a) {
    if (gage) gage->setAlpha(a);
    if (gageB) gageB->setAlpha(a);
}

void HpBar::LightAlpha(float a) {
    if (light) light->setAlpha(a);
}

void HpBar::Bar(float a) {
    if (back) back->setAlpha(a);
}

void HpBar::Gage(float f) {
    if (gage) gage->setFillAmount(f);
}

void HpBar::GageB(float f) {
    if (gageB) gageB->setFillAmount(f);
}

void HpBar::Size(float s) { transform()->setLocalScale({s, s, s}); }

void HpBar::follow() {
    if (targetTra) transform()->setPosition(targetTra->position());
}

// Placing the bar on enable keeps it from appearing at its old position before the first update.
void HpBar::onEnable() { follow(); }
void HpBar::update() { follow(); }

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::HpBar)
