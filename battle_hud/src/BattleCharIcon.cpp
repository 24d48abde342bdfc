/*
 * Shows one hero of the player in the battle HUD: setCharUnit ties the icon to a group and its
 * leader, hpSet moves the HP bar, and setSelectChar toggles the selection. One static reference
 * holds the selected icon, so at most one is selected at a time. Hiding the icon undoes the
 * binding, the selection and the death look, which leaves it ready for the next setCharUnit.
 */
#include "battle_hud/BattleCharIcon.h"

#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle_hud/BattleSkillIcon.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"
#include "shell/Char.h"

namespace battle_hud {

engine::Ref<BattleCharIcon> BattleCharIcon::curSelectChar;

namespace {

constexpr const char* kRoutine = "hpGageEffect";

engine::Ref<engine::ui::Sprite> spriteAt(engine::Transform& root, const char* path) {
    engine::Transform* t = root.find(path);
    auto* s = t ? t->gameObject()->getComponent<engine::ui::Sprite>() : nullptr;
    return engine::Ref<engine::ui::Sprite>(s);
}

void setLast(engine::ui::Sprite* sprite, char last) {
    // The last character of the sprite name picks the look, so "abc1" becomes "abc7" on death and
    // "abc1" again afterwards. An empty name is left alone because it has no last character.
    if (!sprite) return;
    std::string name = sprite->spriteName();
    if (name.empty()) return;
    name.back() = last;
    sprite->setSpriteName(name);
}

}  // namespace

void BattleCharIcon::describe(engine::TypeInfo<BattleCharIcon>& t) {
    t.base<engine::Behaviour>();
    t.field("curState", &BattleCharIcon::curState);
    t.field("backSpriteName", &BattleCharIcon::backSpriteName);
    t.method("setSelectChar", &BattleCharIcon::setSelectChar);
    t.method("hpSet", &BattleCharIcon::hpSet);
    t.method("badStateDeath", &BattleCharIcon::badStateDeath);
    t.method("deathEnd", &BattleCharIcon::deathEnd);
    t.routine(kRoutine, &BattleCharIcon::hpGageEffect);
}

float BattleCharIcon::iconX(int index, int count) {
    // The row is centred on kOffset: with three icons, index 0 sits one kSpacing to the left of
    // it, index 1 on it and index 2 one kSpacing to the right.
    return static_cast<float>(index) * kSpacing - static_cast<float>(count - 1) * (kSpacing / 2) + kOffset;
}

void BattleCharIcon::awake() { cache(); }

void BattleCharIcon::cache() {
    // The face sprite stands for the whole set: once it is found, the lookups are not repeated.
    if (mIconChar) return;
    mIconChar = spriteAt(*transform(), "Char");
    mIconBack = spriteAt(*transform(), "Back");
    hpBar = spriteAt(*transform(), "HpBar/bar");
    hpBackBar = spriteAt(*transform(), "HpBar/backbar");
    hpLight = spriteAt(*transform(), "HpBar/lightbar");
}

// Hidden between rounds and at the end: the selection goes, the bar is full again, the group and
// the death look are dropped, and the icon stays hidden until the next binding shows it.
void BattleCharIcon::onDisable() {
    if (curSelectChar.get() == this) {
        setSelectShown(false);
        curSelectChar.reset();
    }
    // The bar has to be refilled here, because hpSet ignores a bar that stands at 0 and an icon
    // emptied in one round would not move in the next.
    setHp(1);
    charUnitKey.clear();
    deathEnd();
    gameObject()->setActive(false);
}

void BattleCharIcon::onDestroy() {
    if (curSelectChar.get() == this) curSelectChar.reset();
}

battle::CharUnit* BattleCharIcon::group() const {
    // The group is looked up by key on each call instead of being held, so a group that was
    // cleared in the meantime is not reached through an old pointer. The result can be null.
    return charUnitKey.empty() ? nullptr : battle::CharUnit::getCharUnit(charUnitKey).get();
}

// ---- binding ---------------------------------------------------------------------------------

void BattleCharIcon::setCharUnit(battle::CharUnit& unitGroup, const shell::Char& hero, int count, int index) {
    // Binding may come before awake has run, so the sprites are looked up here as well.
    cache();
    charUnitKey = unitGroup.Key();
    auto* leader = dynamic_cast<battle::CharBattle*>(unitGroup.Char());
    if (leader) leader->setCharIcon(gameObject());
    if (auto* face = mIconChar.get(); face && face->spriteName().size() >= 6) {
        std::string name = face->spriteName();
        // The sixth character of the face's sprite name is the hero's number: with charIndex 3,
        // "abcde0_1" becomes "abcde3_1". The size check above keeps position 5 inside the name.
        name.replace(5, 1, std::to_string(hero.charIndex));
        face->setSpriteName(name);
    }
    // The back sprite must be set before badStateDeath below, which stores the current name for
    // deathEnd to restore.
    if (auto* back = mIconBack.get()) back->setSpriteName(hero.getElIconName("Icon"));
    transform()->setLocalPosition({iconX(index, count), kRowY, 0});
    gameObject()->setActive(true);
    // A leader in play is asked to report its HP through "hpSetEnd". Without one the hero counts
    // as fallen: both bars go to 0 and the death look is put on.
    if (leader && leader->gameObject()->activeInHierarchy()) {
        leader->gameObject()->sendMessage("hpSetEnd");
        return;
    }
    setHp(0);
    setBackHp(0);
    setHpLightAlpha(0);
    badStateDeath();
}

// ---- HP --------------------------------------------------------------------------------------

void BattleCharIcon::hpSet(float share) {
    // An empty bar stays empty until onDisable refills it, so late HP reports cannot revive a
    // fallen hero's icon.
    if (Hp() == 0) return;
    // A new hit replaces the running effect; two of them at once would both write the same bars.
    stopRoutine(kRoutine);
    if (gameObject()->activeInHierarchy()) startRoutine(kRoutine, engine::Value(share));
    else {
        setHp(share);
        setBackHp(share);
    }
    // The death look comes at once and does not wait for the bar to run down.
    if (share <= 0) badStateDeath();
}

// The lost part stays behind the new fill and halves three times, 0.15 s apart, then closes.
engine::Routine BattleCharIcon::hpGageEffect(float share) {
    setHpLightAlpha(0.7f);
    co_await engine::wait::seconds(kStep);
    setHpLightAlpha(0.5f);
    setHp(share);
    // For a drop from 1.0 to 0.6 the back bar goes 0.8, 0.7, 0.65 in this loop and is set to 0.6
    // after it, while the light fades from 0.5 to 0.3 and then 0.
    const float lights[] = {0.3f, 0, 0};
    for (float light : lights) {
        co_await engine::wait::seconds(kStep);
        setHpLightAlpha(light);
        setBackHp(Hp() + (BackHp() - Hp()) * 0.5f);
    }
    co_await engine::wait::seconds(kStep);
    setBackHp(Hp());
}

float BattleCharIcon::Hp() const { return hpBar ? hpBar->fillAmount() : 0; }
void BattleCharIcon::setHp(float f) {
    if (hpBar) hpBar->setFillAmount(f);
}
float BattleCharIcon::BackHp() const { return hpBackBar ? hpBackBar->fillAmount() : 0; }
void BattleCharIcon::setBackHp(float f) {
    if (hpBackBar) hpBackBar->setFillAmount(f);
}
void BattleCharIcon::setHpLightAlpha(float a) {
    if (hpLight) hpLight->setAlpha(a);
}

// ---- death look ------------------------------------------------------------------------------

void BattleCharIcon::badStateDeath() {
    curState = BadState::Death;
    setLast(mIconChar.get(), '7');
    if (auto* back = mIconBack.get()) {
        backSpriteName = back->spriteName();
        back->setSpriteName("Icon_Death");
    }
}

void BattleCharIcon::deathEnd() {
    // Without this check an icon that never had the death look would get an outdated or empty back
    // sprite name.
    if (curState != BadState::Death) return;
    setLast(mIconChar.get(), '1');
    if (auto* back = mIconBack.get()) back->setSpriteName(backSpriteName);
    curState = BadState::non;
}

// ---- selection -------------------------------------------------------------------------------

void BattleCharIcon::setSelectChar() {
    if (BattleCharIcon* selected = curSelectChar.get()) {
        selected->setSelectShown(false);
        if (battle::CharUnit* g = selected->group()) g->selectColor(false);
        // Pressing the selected icon again ends with nothing selected; pressing another one moves
        // the selection there.
        if (selected == this) {
            curSelectChar.reset();
            return;
        }
    } else if (BattleSkillIcon* aiming = BattleSkillIcon::curSelectSkill.get()) {
        aiming->setSelectSkill();
    }
    curSelectChar = engine::Ref<BattleCharIcon>(this);
    setSelectShown(true);
    // A fallen hero's icon can still be selected, but its group is not coloured.
    if (battle::CharUnit* g = group(); g && Hp() > 0) g->selectColor(true);
}

void BattleCharIcon::setSelectShown(bool on) const {
    if (engine::Transform* mark = transform()->find("Select")) mark->gameObject()->setActive(on);
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BattleCharIcon)
