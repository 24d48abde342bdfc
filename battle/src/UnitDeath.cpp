/*
 * Takes a unit from its fatal hit to the effect of that death on the round. die strips the unit
 * step by step, then endRound decides between the next wave, the victory slow motion and a plain
 * despawn. The sides are counted by object tag and active state, so die must change the tag before
 * endRound asks whether enemies are left.
 */
#include "UnitDeath.h"

#include "DamageIntake.h"
#include "UnitClips.h"
#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle/DamageFormula.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tween.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"

namespace battle {

namespace {

constexpr const char* kDeadTag = "Untagged";

}  // namespace

void UnitDeath::die(int amount, float factor) {
    if (unit.isCastleWeapon)
        if (auto* sound = shell::SoundManager::my.get()) sound->effectSoundPlay("destruction");
    clearBuffs();
    if (engine::GameObject* root = engine::GameObject::find("GameScene"))
        if (engine::Transform* icons = root->transform()->find("UI Root/BattleUI/SkillInfoIcon1300"))
            icons->gameObject()->broadcastMessage("skillCharDeath", engine::Value(static_cast<engine::Object*>(&unit)));
    emptyGauge();
    // The body stays active for its death clip, so the new tag is what takes it out of the count
    // in enemiesGone.
    unit.gameObject()->setTag(kDeadTag);
    unit.AIReset();
    UnitClips(unit).playDeath();
    if (auto* nma = unit.agent()) nma->setEnabled(false);
    if (unit.gameObject()->name().find("castleweapon") != std::string::npos)
        unit.gameObject()->sendMessage("offView", {}, true);
    leaveGroup();
    // An amount that passes unvaried stands for an instant kill, so a text replaces the number.
    if (!DamageFormula::passesUnvaried(amount)) unit.damageLabelView(amount, factor);
    else unit.textLabelView(shell::LanguageMgr::Instance().getInCodeLanguageString("즉사"));
    endRound();
}

void UnitDeath::clearBuffs() {
    if (unit.buffEffectDic) unit.buffEffectDic->clear();
    if (unit.buffKeyList) unit.buffKeyList->clear();
    // Called after both containers are emptied, so the recompute finds no buffs and brings the end
    // stats back to base and lifts a stun.
    unit.buffEffectUpdate(nullptr);
    unit.hideBuffObjects();
}

void UnitDeath::emptyGauge() {
    if (unit.hpBarGo) {
        unit.hpBarGo->sendMessage("setHpActive", engine::Value(true), true);
        unit.hpBarGo->sendMessage("gageView", engine::Value(0.0f), true);
    }
    unit.iconHp = 0;
    DamageIntake(unit).reportIcon();
}

void UnitDeath::leaveGroup() {
    // The model's type tells the group which kind of member leaves; without a model or a key
    // nothing is removed.
    if (models::bremto::OvrinChar* m = unit.model(); m && !unit.charUnitKey.empty())
        if (auto group = CharUnit::getCharUnit(unit.charUnitKey))
            group->removeChar(m->charType == models::bremto::OvrinChar::Type::Monster, &unit);
}

// The last enemy brings the next wave forward or starts the victory slow motion; otherwise the
// HUD icon refreshes. The body leaves 4 s later.
void UnitDeath::endRound() {
    ELOG_INFO("battle: {} falls at {:.2f} s", unit.gameObject()->name(), unit.world().clock().time());
    if (unit.battleUnitChack() && unit.isHpSetEnd) {
        BattleStage* stage = BattleStage::battleStage.get();
        if (stage && !stage->charUnitTimeGenDataList.empty()) {
            for (const auto& wave : stage->charUnitTimeGenDataList)
                if (wave.MonGenTime() == 0) return;
            stage->stageNextTimeGen();
        } else {
            playVictorySlowMotion();
            // No despawn is scheduled on this path: the tween and the coin routine run on this
            // unit, and disabling it would stop them. The coin routine schedules the despawn
            // itself.
            return;
        }
    } else {
        unit.invoke("hpSetEnd", 0.1);
    }
    unit.invoke("GOdespawn", 4.0);
}

// From 0.05 to 2 in 1.3 s of game time, each step setting the time scale; then the coins.
void UnitDeath::playVictorySlowMotion() {
    engine::tween::Args a;
    a.fromFloat = 0.05f;
    a.toFloat = 2.0f;
    a.time = 1.3;
    // Linear, so halfway through, at 0.65 of 1.3, the value handed to timeSet is 1.025.
    a.ease = engine::tween::Ease::Linear;
    a.onUpdate.method = "timeSet";
    a.onComplete.method = "coinView";
    engine::tween::valueTo(unit.gameObject(), engine::tween::Kind::ValueFloat, std::move(a));
}

bool UnitDeath::enemiesGone() {
    int own = 0, enemies = 0;
    for (auto& entry : OvrinBehaviourScript::OvrinScriptList()) {
        // Inactive units, such as pooled ones, count for neither side.
        if (!entry || !entry->gameObject()->activeInHierarchy()) continue;
        const std::string& tag = entry->gameObject()->tag();
        if (tag == "My") ++own;
        else if (tag == "Enumy" || tag == "Boss") ++enemies;
    }
    // Checked before the own side, so when both sides are gone the answer is true and the stage
    // isn't ended here.
    if (enemies == 0) return true;
    // The question has a side effect: with enemies left and no own unit, each call ends the stage.
    if (own == 0)
        if (BattleStage* stage = BattleStage::battleStage.get()) stage->stageEnd();
    return false;
}

}  // namespace battle
