/*
 * Draws the total HP of both sides as two bars with a trailing bar behind each. hpGageStart clears
 * the maxima and starts a routine that calls step once per frame; the first step adds up the
 * maximum HP of the units in play, and later steps compare the current HP with those sums. The
 * units are told apart by their tags. hpGageEnd, which also runs on disable, stops the routine.
 */
#include "battle_hud/BattleHpGage.h"

#include "battle/BattleStage.h"
#include "battle/BossChar.h"
#include "battle/CharBattle.h"
#include "battle/OvrinBehaviourScript.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace battle_hud {

engine::Ref<BattleHpGage> BattleHpGage::my;

namespace {

constexpr const char* kRoutine = "HpGage";

template <class T>
engine::Ref<T> widgetAt(engine::Transform& root, const char* path) {
    // A missing object or component gives an empty reference, which the fill helpers below read as
    // 0 and ignore on writing.
    engine::Transform* t = root.find(path);
    return engine::Ref<T>(t ? t->gameObject()->getComponent<T>() : nullptr);
}

float fillOf(const engine::Ref<engine::ui::Sprite>& s) { return s ? s->fillAmount() : 0; }
void setFill(const engine::Ref<engine::ui::Sprite>& s, float f) {
    if (s) s->setFillAmount(f);
}

bool isActiveUnit(const battle::OvrinBehaviourScript& unit) {
    // An entry without a class name is left out of the sums and counts even while its object is
    // active.
    return !unit.getClassName().empty() && unit.gameObject()->activeInHierarchy();
}

// A hit proxy sits below "BossDamageField", directly or one level down.
bool underBossField(const engine::Transform& t) {
    // The caller must have made sure of a parent and a grandparent; enemyCount skips entries
    // without them first.
    return t.parent()->gameObject()->name() == "BossDamageField" ||
           t.parent()->parent()->gameObject()->name() == "BossDamageField";
}

}  // namespace

void BattleHpGage::describe(engine::TypeInfo<BattleHpGage>& t) {
    t.base<engine::Behaviour>();
    t.field("isStart", &BattleHpGage::isStart);
    t.field("myMaxHp", &BattleHpGage::myMaxHp);
    t.field("enumyMaxHp", &BattleHpGage::enumyMaxHp);
    t.method("hpGageStart", &BattleHpGage::hpGageStart);
    t.method("hpGageEnd", &BattleHpGage::hpGageEnd);
    t.method("AddMyMaxHp", &BattleHpGage::AddMyMaxHp);
    t.method("AddEnumyMaxHp", &BattleHpGage::AddEnumyMaxHp);
    t.routine(kRoutine, &BattleHpGage::HpGage);
}

BattleHpGage* BattleHpGage::My() {
    // The reference is kept until the gauge is destroyed. A failed lookup is not stored, so the
    // next call searches again.
    if (my) return my.get();
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find(kPath) : nullptr;
    auto* gauge = t ? t->gameObject()->getComponent<BattleHpGage>() : nullptr;
    if (gauge) my = engine::Ref<BattleHpGage>(gauge);
    return gauge;
}

void BattleHpGage::cache() {
    // Once the left bar is found the lookups are not repeated; step can therefore call this each
    // frame at little cost.
    if (LHpSprite) return;
    engine::Transform& r = *transform();
    lHpLabel = widgetAt<engine::ui::Label>(r, "LGageFrame/Lhp");
    RHpLabel = widgetAt<engine::ui::Label>(r, "RGageFrame/Rhp");
    LHpSprite = widgetAt<engine::ui::Sprite>(r, "LGageFrame/LGageBar");
    RHpSprite = widgetAt<engine::ui::Sprite>(r, "RGageFrame/RGageBar");
    LHPBackSprite = widgetAt<engine::ui::Sprite>(r, "LGageFrame/LBackGageBar");
    RHPBackSprite = widgetAt<engine::ui::Sprite>(r, "RGageFrame/RBackGageBar");
}

void BattleHpGage::onDisable() { hpGageEnd(); }

void BattleHpGage::onDestroy() {
    if (my.get() == this) my.reset();
}

void BattleHpGage::hpGageStart() {
    myMaxHp = 0;
    enumyMaxHp = 0;
    // This makes the next step gather the maxima again, which is why they are set to 0 above: step
    // adds to them.
    isStart = false;
    stopRoutine(kRoutine);
    // On an inactive object nothing is started, and the gauge stays still until the next
    // hpGageStart on an active one.
    if (gameObject()->activeInHierarchy()) startRoutine(kRoutine);
}

void BattleHpGage::hpGageEnd() { stopRoutine(kRoutine); }

engine::Routine BattleHpGage::HpGage() {
    for (;;) {
        // The wait comes first, so the units are first summed a frame after hpGageStart and not
        // during the call.
        co_await engine::wait::nextFrame();
        step();
    }
}

void BattleHpGage::step() {
    cache();
    int mine = 0, theirs = 0, standing = 0;
    for (const auto& entry : battle::OvrinBehaviourScript::OvrinScriptList()) {
        if (!entry || !isActiveUnit(*entry)) continue;
        const std::string& tag = entry->gameObject()->tag();
        // Counts the active entries tagged "My", including those that are no CharBattle and add no
        // HP.
        if (tag == "My") ++standing;
        if (auto* unit = dynamic_cast<const battle::CharBattle*>(entry.get())) {
            if (tag == "My") {
                mine += unit->getCurHp();
                // The maximum is added in the first step only; a unit that falls later leaves the
                // sum, so the bar goes down instead of being rescaled.
                if (!isStart) myMaxHp += unit->getMaxHp();
            } else if (tag == "Enumy") {
                theirs += unit->getCurHp();
                if (!isStart) enumyMaxHp += unit->getMaxHp();
            }
        } else if (auto* boss = dynamic_cast<const battle::BossChar*>(entry.get())) {
            if (tag == "Boss") theirs += boss->getCurHp();
            if (!isStart) enumyMaxHp += boss->getMaxHp();
        }
    }
    // Both sums must be above 0 before the divisions. Until then the bars and labels keep what
    // they show.
    if (myMaxHp > 0 && enumyMaxHp > 0) {
        // With 300 HP left of 400 the fill is 0.75.
        setLhpFill(static_cast<float>(mine) / static_cast<float>(myMaxHp));
        setRhpFill(static_cast<float>(theirs) / static_cast<float>(enumyMaxHp));
        if (!isStart) {
            // The trailing bars begin full whatever the current HP is.
            setLhpBackFill(1);
            setRhpBackFill(1);
        } else {
            setLhpBackFill(LhpBackFill() + (LhpBackFill() - LhpFill()) * kTrail);
            setRhpBackFill(RhpBackFill() + (RhpBackFill() - RhpFill()) * kTrail);
        }
        // The text is the HP with the number of units in brackets: 300 HP and three units read
        // "300(3)".
        if (lHpLabel) lHpLabel->setText(std::to_string(mine) + "(" + std::to_string(standing) + ")");
        if (RHpLabel) RHpLabel->setText(std::to_string(theirs) + "(" + std::to_string(enemyCount()) + ")");
    }
    // From here on the maxima are no longer summed, even if this step found no units.
    isStart = true;
}

// Hit proxies of the boss (the fields under "BossDamageField") carry the enemy tag but are no
// units; every pending timed spawn brings its leader and its extra members.
int BattleHpGage::enemyCount() {
    int count = 0;
    for (const auto& entry : battle::OvrinBehaviourScript::OvrinScriptList()) {
        if (!entry || !isActiveUnit(*entry)) continue;
        const engine::Transform* t = entry->transform();
        // Entries at the top of the scene or one level below it are not counted, since the boss
        // field check needs two levels of parents.
        if (!t->parent() || !t->parent()->parent()) continue;
        const std::string& tag = entry->gameObject()->tag();
        if ((tag == "Enumy" && !underBossField(*t)) || tag == "Boss") ++count;
    }
    // Two enemies in play and one pending wave with MonNum 3 give 2 + 4 = 6.
    if (battle::BattleStage* stage = battle::BattleStage::battleStage.get())
        for (const auto& wave : stage->charUnitTimeGenDataList) count += wave.MonNum() + 1;
    return count;
}

float BattleHpGage::LhpFill() const { return fillOf(LHpSprite); }
void BattleHpGage::setLhpFill(float f) { setFill(LHpSprite, f); }
float BattleHpGage::RhpFill() const { return fillOf(RHpSprite); }
void BattleHpGage::setRhpFill(float f) { setFill(RHpSprite, f); }
float BattleHpGage::LhpBackFill() const { return fillOf(LHPBackSprite); }
void BattleHpGage::setLhpBackFill(float f) { setFill(LHPBackSprite, f); }
float BattleHpGage::RhpBackFill() const { return fillOf(RHPBackSprite); }
void BattleHpGage::setRhpBackFill(float f) { setFill(RHPBackSprite, f); }

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BattleHpGage)
