/*
 * Runs one skill button of the battle HUD, from binding it to a unit's skill through aiming and
 * casting to the cooldown. The button moves from active to coolTime and back, or to dath when its
 * unit dies. One static reference, shared by the buttons, holds the one being aimed. A cooldown is
 * a tween that reports each value to setCool and its end to coolEnd. Casting also puts the
 * neighbouring buttons on a short shared cooldown.
 */
#include "battle_hud/BattleSkillIcon.h"

#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle/SheetRow.h"
#include "battle/StatParticipant.h"
#include "battle_hud/BattleCharIcon.h"
#include "battle_hud/BattleUI.h"
#include "bremto/OvrinChar.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "shell/CellNumber.h"
#include "shell/Char.h"
#include "shell/DelegateWizard.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicUILabelView.h"
#include "shell/SoundManager.h"
#include "shell/UIAtlasManager.h"
#include "battle/TutorialLink.h"

#include <cstdio>

namespace battle_hud {

// Null while no button is aiming. Selecting a button replaces the reference, so at most one can
// hold the aim.
engine::Ref<BattleSkillIcon> BattleSkillIcon::curSelectSkill;

namespace {

// Paths are relative to the button's own transform. The lookups at the end yield null for a
// missing child, and callers then skip that part of the display.
constexpr const char* kIcon = "Skill";
constexpr const char* kSelect = "Select";
constexpr const char* kCoolSprite = "CoolTime/CoolSprite";
constexpr const char* kCoolLabel = "CoolTime/CoolLabel";
constexpr const char* kEffect = "SKillEffect";
constexpr const char* kFace = "sChar/char";
constexpr const char* kBack = "sChar/back";

// While this holds, a cast skips the timer check, every selected skill is aimed first, and an aim
// cannot be cancelled by a second tap.
bool inTutorial() { return battle::TutorialLink::guided(); }

// The name with everything after its first seven characters replaced by `last`.
std::string faceWithLast(const std::string& name, char last) { return name.substr(0, 7) + last; }

// Without the atlas manager just the name is set, and the sprite keeps the atlas it has.
void setNameWithAtlas(engine::ui::Sprite& sprite, const std::string& name) {
    if (auto* atlases = shell::UIAtlasManager::my.get()) atlases->spriteNameToSet(sprite, name);
    else sprite.setSpriteName(name);
}

}  // namespace

// setCool, coolEnd and allSkillCool are also named as strings in runSweep and skillUse, so a
// rename must reach those strings too.
void BattleSkillIcon::describe(engine::TypeInfo<BattleSkillIcon>& t) {
    t.base<engine::Behaviour>();
    t.field("skillState", &BattleSkillIcon::skillState);
    t.field("skillUseType", &BattleSkillIcon::skillUseType);
    t.field("skillCoolTime", &BattleSkillIcon::skillCoolTime);
    t.field("curCoolTime", &BattleSkillIcon::curCoolTime);
    t.field("skillIndex", &BattleSkillIcon::skillIndex);
    t.method("setSelectSkill", &BattleSkillIcon::setSelectSkill);
    t.method("skillUse", &BattleSkillIcon::skillUse);
    t.method("allSkillCool", &BattleSkillIcon::allSkillCool);
    t.method("skillCharDeath", &BattleSkillIcon::skillCharDeath);
    t.method("setCool", &BattleSkillIcon::setCool);
    t.method("coolEnd", &BattleSkillIcon::coolEnd);
    t.method("setCoolEnd", &BattleSkillIcon::setCoolEnd);
    t.method("coolPause", &BattleSkillIcon::coolPause);
    t.method("coolResume", &BattleSkillIcon::coolResume);
}

// Centres the row around zero, then adds the slot's offset. With a count of 3, indexes 0, 1 and 2
// give -kSpacing, 0 and +kSpacing before the offset. Slots 1 and -1 share one offset; other slots
// use the second.
float BattleSkillIcon::slotX(int index, int count, int slot) {
    const float o = slot == 1 || slot == -1 ? kSlot1Offset : kSlot2Offset;
    return static_cast<float>(index) * kSpacing - static_cast<float>(count - 1) * (kSpacing / 2) + o;
}

// ---- life cycle ------------------------------------------------------------------------------

void BattleSkillIcon::start() {
    setChildActive(kEffect, true);
    engine::Ref<BattleSkillIcon> self(this);
    // The delegate is registered under this object, which is the key onDestroy removes it by. The
    // captured reference is tested before the call in case the button is gone.
    shell::DelegateWizard::battleAllSkillPause += shell::CustomDelegate([self] { if (self) self->coolPause(); }, this);
    shell::DelegateWizard::battleAllSkillResume += shell::CustomDelegate([self] { if (self) self->coolResume(); }, this);
    // The sweep uses the icon's sprite name plus an underscore, so "abc" pairs with "abc_".
    // setSkillUnit follows the same rule.
    if (auto* icon = sprite(kIcon); icon && !icon->spriteName().empty())
        if (auto* sweep = sprite(kCoolSprite)) sweep->setSpriteName(icon->spriteName() + "_");
}

// The first round of a battle (or a plunder map) starts every button ready; later rounds carry
// a cooldown under way over.
void BattleSkillIcon::onEnable() {
    BattleUI* ui = BattleUI::My();
    battle::BattleStage* stage = battle::BattleStage::battleStage.get();
    if ((ui && ui->curRound == 1) || (stage && stage->isPlunderMap)) setCoolEnd();
    // An empty label means no cooldown is showing. setCoolEnd empties it as well, so a button just
    // reset passes this test too.
    if (auto* cool = label(kCoolLabel); cool && cool->text().empty()) showReadyEffect();
}

void BattleSkillIcon::onDisable() {
    // Outside the tutorial skillUse accepts no use type but raid, so a reused button starts from
    // it.
    skillUseType = SkillUseType::raid;
    if (curSelectSkill.get() == this) endAim();
    // Undoes deathLook so the button can serve another unit: the face name ends in 1 again and the
    // saved back sprite returns. A running cooldown is not reset here.
    if (skillState == state::dath) {
        skillState = state::active;
        if (auto* cool = label(kCoolLabel)) cool->setText("");
        if (auto* sweep = sprite(kCoolSprite)) sweep->setFillAmount(0);
        if (auto* face = sprite(kFace)) face->setSpriteName(faceWithLast(face->spriteName(), '1'));
        if (auto* back = sprite(kBack)) back->setSpriteName(backSpriteName);
    }
    skillUnit.reset();
    // The object itself goes inactive, and setSkillUnit activates it again.
    gameObject()->setActive(false);
}

void BattleSkillIcon::onDestroy() {
    shell::DelegateWizard::battleAllSkillPause.remove(this);
    shell::DelegateWizard::battleAllSkillResume.remove(this);
    if (curSelectSkill.get() == this) curSelectSkill.reset();
}

// ---- binding ---------------------------------------------------------------------------------

void BattleSkillIcon::setSkillUnit(battle::StatParticipant* unit, const shell::Char& hero, int slot, int count,
                                   int index) {
    // Effect, face and back start hidden on each binding, whichever branch follows.
    setChildActive(kEffect, false);
    setChildActive(kFace, false);
    setChildActive(kBack, false);
    auto* icon = sprite(kIcon);
    auto* sweep = sprite(kCoolSprite);
    auto* press = icon ? icon->gameObject()->getComponent<engine::ui::ButtonScale>() : nullptr;
    // Slots count from 1 and skills from 0, so slot 2 reads skillSet[1]. Slot -2 maps to the same
    // place, but the row lookup below takes positive slots alone.
    const int s = slot < 0 ? -slot - 1 : slot - 1;
    const int data = s >= 0 && s < static_cast<int>(hero.skillSet.size()) ? hero.skillSet[static_cast<size_t>(s)] : -1;
    std::optional<std::string> iconName;
    std::optional<int> cool;
    if (slot > 0 && data >= 0) {
        battle::SheetRow row("activeskill", "idataindex", shell::CellNumber::eightDigits(data));
        iconName = row.text("iiconindex");
        cool = row.toInt("icooltime");
    }
    // Both the icon name and the cooldown are needed. A positive slot lacking either is logged,
    // while a negative slot is blank on purpose and stays quiet.
    if (!iconName || !cool) {
        if (slot > 0) ELOG_ERROR("battle HUD: {} has no skill row for slot {}", gameObject()->name(), slot);
        if (icon) {
            icon->setSpriteName("");
            icon->gameObject()->setActive(false);
        }
        if (press) press->setEnabled(false);
        if (sweep) sweep->setSpriteName("");
        // A negative index marks a button without a skill: slot 2 without a row gives -2, and slot
        // -2 stays -2. selectable, setCool and setCoolEnd test for it.
        skillIndex = slot > 0 ? -slot : slot;
    } else {
        if (icon) {
            setNameWithAtlas(*icon, *iconName);
            icon->gameObject()->setActive(true);
        }
        skillCoolTime = static_cast<float>(*cool);
        if (sweep) setNameWithAtlas(*sweep, *iconName + "_");
        infoDataIndex = data;
        skillUnit = engine::Ref<battle::StatParticipant>(unit);
        skillIndex = s;
        if (press) press->setEnabled(true);
    }
    transform()->setLocalPosition({slotX(index, count, slot), kRowY, 0});
    gameObject()->setActive(true);
    // The dead look goes on after activation, because onEnable can set the state back to active.
    if (!unit) deathLook();
}

// The fill of 1 covers the icon completely, and a face named "abcdefg1" becomes "abcdefg7". The
// back sprite's name is saved before it is overwritten, since onDisable needs it to restore the
// look.
void BattleSkillIcon::deathLook() {
    skillState = state::dath;
    if (auto* cool = label(kCoolLabel)) cool->setText("");
    if (auto* sweep = sprite(kCoolSprite)) sweep->setFillAmount(1);
    if (auto* face = sprite(kFace)) face->setSpriteName(faceWithLast(face->spriteName(), '7'));
    if (auto* back = sprite(kBack)) {
        backSpriteName = back->spriteName();
        back->setSpriteName("Icon_Death");
    }
}

// Formats the index as setSkillUnit did for its lookup, so both reach the same row.
std::string BattleSkillIcon::skillKey() const { return infoDataIndex >= 0 ? shell::CellNumber::eightDigits(infoDataIndex) : ""; }

// ---- selecting -------------------------------------------------------------------------------

bool BattleSkillIcon::selectable() const {
    if (skillIndex < 0) return false;
    // In the tutorial a second tap on the aiming button is ignored, which keeps the aim in place.
    if (inTutorial() && curSelectSkill.get() == this) return false;
    return true;
}

// One tap starts aiming or casts at once. A second tap on the aiming button cancels, and a tap on
// another button moves the aim there.
void BattleSkillIcon::setSelectSkill() {
    if (!selectable()) return;
    // While a tweened character is set, the tap produces a notice and changes no selection.
    if (models::bremto::OvrinChar::curTweenObject) {
        engine::ui::UICamera* ui = engine::ui::UICamera::main(world());
        engine::Camera* camera = ui ? ui->gameObject()->getComponent<engine::Camera>() : nullptr;
        shell::PublicUILabelView::publicLabelView(shell::LanguageMgr::Instance().getInCodeLanguageString(kBusyNotice),
                                                  camera, {0.5f, 0.75f}, {0.5f, 0.85f}, 3.0f);
        return;
    }
    if (skillState != state::active) return;
    if (BattleSkillIcon* aiming = curSelectSkill.get()) {
        // The old button loses its highlight here because the shared reference is about to be
        // replaced or cleared.
        aiming->setChildActive(kSelect, false);
        if (aiming == this) {
            // With use type icon, cancelling the aim starts the cooldown; with other types the
            // button stays active.
            if (skillUseType == SkillUseType::icon) {
                skillState = state::coolTime;
                startSweep(curCoolTime, skillCoolTime);
            }
            endAim();
            return;
        }
    } else if (BattleCharIcon* hero = BattleCharIcon::curSelectChar.get()) {
        hero->setSelectChar();
    }
    curSelectSkill = engine::Ref<BattleSkillIcon>(this);
    const std::string key = skillKey();
    battle::SheetRow row("activeskill", "idataindex", key);
    const std::string use = row.text("iuse").value_or("");
    // Just the value "2" is aimed by the player. Other values, a missing one included, cast at
    // once at the unit's own position, except in the tutorial.
    if (use != "2" && !inTutorial()) {
        if (skillUnit) skillUse(skillUnit->transform()->position());
        return;
    }
    if (auto* sound = shell::SoundManager::my.get()) sound->effectSoundStopPlay(row.text("svoicesound").value_or(""));
    setChildActive(kSelect, true);
    setHintShown(true);
    // The language manager supplies the name of the column that holds the description, so the hint
    // follows the chosen language.
    const std::string column = shell::LanguageMgr::Instance().getSheetLanguageString("sdiscription");
    if (engine::GameObject* h = hud())
        if (engine::Transform* t = h->transform()->find(std::string(kHint) + "/Tuto_Label02"))
            if (auto* text = t->gameObject()->getComponent<engine::ui::Label>())
                text->setText("(" + row.text(column).value_or("") + ")");
}

// Clears whichever button is aiming, not necessarily this one. onDisable and skillCharDeath
// therefore check first that the aim is theirs.
void BattleSkillIcon::endAim() {
    if (BattleSkillIcon* aiming = curSelectSkill.get()) aiming->setChildActive(kSelect, false);
    curSelectSkill.reset();
    setHintShown(false);
}

// ---- casting ---------------------------------------------------------------------------------

void BattleSkillIcon::skillUse(engine::Vec3 target) {
    BattleUI* ui = BattleUI::My();
    // Outside the tutorial a cast needs use type raid, a battle UI and a running timer. A refusal
    // leaves the cooldown untouched.
    if (!inTutorial() &&
        (skillUseType != SkillUseType::raid || !ui || ui->timeState() != battle::TimerState::run)) {
        ELOG_INFO("battle HUD: {} refuses the cast (the battle timer is not running)", gameObject()->name());
        return;
    }
    if (inTutorial()) battle::TutorialLink::tell(battle::GuidedEvent::skillEnd);
    const std::string key = skillKey();
    const std::string range = battle::SheetRow("activeskill", "idataindex", key).text("iimageindex").value_or("");
    // The range name is handed over before the unit's skillUse call further down.
    if (auto* link = battle::BattleHudLink::current()) link->setCurSkillRangeTargetName(range);
    if (BattleSkillIcon* aiming = curSelectSkill.get()) aiming->setChildActive(kSelect, false);
    setChildActive(kEffect, false);
    skillState = state::coolTime;
    // Starting from 0 with a cooldown of 12, the sweep runs from 0 to 12 in 12 seconds.
    startSweep(curCoolTime, skillCoolTime);
    endAim();
    ELOG_INFO("battle HUD: {} casts skill {} at ({:.2f}, {:.2f}, {:.2f})", gameObject()->name(), key, target.x,
              target.y, target.z);
    // A unit of another type casts nothing, though the button still cools down.
    if (auto* unit = dynamic_cast<battle::CharBattle*>(skillUnit.get())) unit->skillUse(skillIndex, target);
    engine::Transform* parent = transform()->parent();
    // Siblings are recognised by "SkillIcon" in their object names, so those names are part of the
    // contract. The caster is left out and keeps its full cooldown.
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        engine::Transform* sibling = parent->child(i);
        if (sibling != transform() && sibling->gameObject()->name().find("SkillIcon") != std::string::npos)
            sibling->gameObject()->sendMessage("allSkillCool");
    }
}

void BattleSkillIcon::allSkillCool() {
    // Buttons already cooling keep their own remaining time, and dead ones stay dead.
    if (skillState != state::active) return;
    setChildActive(kEffect, false);
    // Starts near the end so that kSharedCool seconds remain. If that were 2 and the skill's
    // cooldown 10, the sweep would run from 8 to 10 and the label would count down from 2.
    curCoolTime = skillCoolTime - kSharedCool;
    skillState = state::coolTime;
    startSweep(curCoolTime, kSharedCool);
}

void BattleSkillIcon::skillCharDeath(battle::StatParticipant* unit) {
    if (!unit || skillUnit.get() != unit) return;
    // The sweep must stop first, or its coolEnd would later turn the dead button active again.
    stopSweep();
    if (curSelectSkill.get() == this) endAim();
    deathLook();
}

// ---- the sweep -------------------------------------------------------------------------------

// Linear, so the seconds shown and the fill match the time the skill stays locked.
void BattleSkillIcon::startSweep(float from, float seconds) {
    stopSweep();
    sweepTo = skillCoolTime;
    // Units per second, kept for coolResume. From 8 to 10 in 2 seconds gives 1; a duration of zero
    // gives 0 instead of a division by zero.
    sweepRate = seconds > 0 ? (skillCoolTime - from) / seconds : 0;
    // Shows the starting value at once, without waiting for the tween's first update.
    setCool(from);
    runSweep(from, seconds);
}

// Leaves sweepTo and sweepRate alone, so coolResume can call it for the remaining part.
void BattleSkillIcon::runSweep(float from, float seconds) {
    engine::tween::Args a;
    a.fromFloat = from;
    a.toFloat = sweepTo;
    a.time = seconds;
    a.ease = engine::tween::Ease::Linear;
    a.onUpdate.method = "setCool";
    a.onComplete.method = "coolEnd";
    engine::tween::valueTo(gameObject(), engine::tween::Kind::ValueFloat, std::move(a));
}

void BattleSkillIcon::stopSweep() {
    engine::tween::stop(gameObject(), engine::tween::Kind::ValueFloat);
    // Dropping the pause flag keeps a later coolResume from reviving a stopped sweep.
    sweepPaused = false;
}

// The value is the time already served, not the time left. With a cooldown of 12 and a value of
// 4.5, 7.5 remain: the label shows 7, since the fraction is cut off, and the fill is 0.625. The
// value is stored for coolResume even on a button without a skill.
void BattleSkillIcon::setCool(float value) {
    sweepValue = value;
    if (skillIndex < 0) return;
    const float left = skillCoolTime - value;
    if (auto* cool = label(kCoolLabel)) cool->setText(std::to_string(static_cast<int>(left)));
    if (auto* sweep = sprite(kCoolSprite)) sweep->setFillAmount(skillCoolTime > 0 ? left / skillCoolTime : 0);
}

// Reached when the sweep runs out. It replaces the plain ready loop started by setCoolEnd with
// clip "01" followed by "02", which a direct setCoolEnd does not do.
void BattleSkillIcon::coolEnd() {
    setCoolEnd();
    if (skillIndex < 0) return;
    if (engine::Transform* effect = transform()->find(kEffect))
        if (auto* anim = effect->gameObject()->getComponent<engine::Animation>()) {
            anim->play("01");
            anim->playQueued("02");
        }
}

void BattleSkillIcon::setCoolEnd() {
    curCoolTime = 0;
    // Brings the fill to 0 but writes "0" into the label. The label is therefore emptied
    // afterwards, as onEnable reads an empty label as ready.
    if (skillIndex >= 0) setCool(skillCoolTime);
    engine::tween::stop(gameObject());
    sweepPaused = false;
    skillState = state::active;
    if (auto* cool = label(kCoolLabel)) cool->setText("");
    if (skillIndex >= 0) showReadyEffect();
}

void BattleSkillIcon::showReadyEffect() {
    setChildActive(kEffect, true);
    engine::Transform* effect = transform()->find(kEffect);
    if (auto* anim = effect ? effect->gameObject()->getComponent<engine::Animation>() : nullptr) anim->play("02");
}

// The sweep stops where it is; resuming runs the rest at the same rate.
void BattleSkillIcon::coolPause() {
    // A second pause is ignored, as is one on a button that is not cooling down.
    if (skillState != state::coolTime || sweepPaused) return;
    engine::tween::stop(gameObject(), engine::tween::Kind::ValueFloat);
    sweepPaused = true;
}

void BattleSkillIcon::coolResume() {
    if (!sweepPaused) return;
    sweepPaused = false;
    // Continues from the last value setCool stored. Paused at 4.5 of 12 with a rate of 1, the rest
    // takes 7.5 seconds. If the state changed during the pause, nothing restarts.
    if (skillState == state::coolTime) runSweep(sweepValue, sweepRate > 0 ? (sweepTo - sweepValue) / sweepRate : 0);
}

// ---- children --------------------------------------------------------------------------------

void BattleSkillIcon::setHintShown(bool on) const {
    // The hint belongs to the HUD and is shared by its buttons, so it is looked up from there and
    // not below this button.
    if (engine::GameObject* h = hud())
        if (engine::Transform* hint = h->transform()->find(kHint)) hint->gameObject()->setActive(on);
}

engine::GameObject* BattleSkillIcon::hud() const {
    BattleUI* ui = BattleUI::My();
    return ui ? ui->gameObject() : nullptr;
}

// Null covers both a missing child and a child without a sprite, so callers test the result before
// use.
engine::ui::Sprite* BattleSkillIcon::sprite(const char* path) const {
    engine::Transform* t = transform()->find(path);
    return t ? t->gameObject()->getComponent<engine::ui::Sprite>() : nullptr;
}

engine::ui::Label* BattleSkillIcon::label(const char* path) const {
    engine::Transform* t = transform()->find(path);
    return t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr;
}

void BattleSkillIcon::setChildActive(const char* path, bool on) const {
    if (engine::Transform* t = transform()->find(path)) t->gameObject()->setActive(on);
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BattleSkillIcon)
