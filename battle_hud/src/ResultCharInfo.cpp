/*
 * Fills one hero's panel and counts the battle's experience up on it. nameSet reads the hero and
 * the sheets, draws the start values and schedules getExpInvoke; that starts a tween, which feeds
 * expGet step by step and ends in expGetSave. The hero's record stays untouched until expGetSave
 * writes level and experience back. If the panel is destroyed before that, onDestroy works out the
 * gain and saves it.
 */
#include "battle_hud/ResultCharInfo.h"

#include "battle/SheetRow.h"
#include "battle_hud/BattleResult.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/CellNumber.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

namespace battle_hud {

namespace {

void playSound(const char* name) {
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay(name);
}

// Points into the player's own list, so look it up afresh by index instead of keeping it; null for
// an index outside the list, -1 included.
shell::Char* heroAt(int index) {
    auto& info = shell::UserData::userInfo;
    if (!info || index < 0 || static_cast<size_t>(index) >= info->charList.size()) return nullptr;
    return &info->charList[static_cast<size_t>(index)];
}

}  // namespace

void ResultCharInfo::describe(engine::TypeInfo<ResultCharInfo>& t) {
    t.base<engine::Behaviour>();
    t.field("charIndex", &ResultCharInfo::charIndex);
    t.field("level", &ResultCharInfo::level);
    t.field("exp", &ResultCharInfo::exp);
    // invoke and the tween find these methods by the registered text, so a rename must also reach
    // the strings in nameSet and getExpInvoke.
    t.method("nameSet", &ResultCharInfo::nameSet);
    t.method("getExpInvoke", &ResultCharInfo::getExpInvoke);
    t.method("expGet", &ResultCharInfo::expGet);
    t.method("expGetSave", &ResultCharInfo::expGetSave);
}

engine::ui::Label* ResultCharInfo::labelAt(engine::Ref<engine::ui::Label>& cache, const char* path) {
    if (!cache)
        if (engine::Transform* t = transform()->find(path))
            cache = engine::Ref<engine::ui::Label>(t->gameObject()->getComponent<engine::ui::Label>());
    return cache.get();
}

engine::ui::Label* ResultCharInfo::ExpLabel() { return labelAt(mExpLabel, "Exp/vLabel"); }

int ResultCharInfo::levelCell(int lv, const char* column) const {
    const battle::SheetRow row(sheetName, "ilevel", std::to_string(lv));
    return row.toInt(column).value_or(0);
}

void ResultCharInfo::nameSet(int heroIndex) {
    if (isNameSet) return;
    isNameSet = true;
    charIndex = heroIndex;
    const shell::Char* hero = heroAt(heroIndex);
    if (!hero) ELOG_ERROR("result screen: no hero at list index {} for its panel", heroIndex);
    level = hero ? hero->level : 1;
    const std::string key = std::to_string(heroIndex);
    if (auto& sheets = shell::AutoXmlParser::Instance) {
        const std::string column = shell::LanguageMgr::_Instance().getSheetLanguageString("scharactername");
        name = sheets->getAttributeFind("abilitybasestate", "icharacterindex", key, column);
        sheetName = sheets->getAttributeFind("abilitybasestate", "icharacterindex", key, "isheetname");
    }
    if (name == kPlayerNamePlaceholder && shell::UserData::userInfo && shell::UserData::userInfo->player_name)
        name = *shell::UserData::userInfo->player_name;
    // tempExp keeps the total from before the battle; expGet and onDestroy add the gain to it,
    // while exp moves with the count.
    exp = tempExp = hero ? hero->exp : 0;
    nextExp = levelCell(level, "iexp");
    // exp is a running total over all levels. With 300 as level 2's itotalexp and 200 as level 3's
    // iexp, a level 3 hero at 350 has curExp 50, reads "350/500" and fills a quarter of the gauge.
    backlevelExp = level >= 2 ? levelCell(level - 1, "itotalexp") : 0;
    curExp = exp - backlevelExp;
    showLevel();
    showExp();
    // At the cap no count starts, so the write-back is left to onDestroy.
    if (level >= kMaxLevel) return;
    BattleResult* screen = BattleResult::My();
    getExp = screen ? screen->expOf(heroIndex) : 0;
    invoke("getExpInvoke", kCountDelay);
}

void ResultCharInfo::getExpInvoke() {
    playSound("result_exp");
    engine::tween::Args a;
    a.fromFloat = 0;
    a.toFloat = static_cast<float>(getExp);
    a.time = kCountSeconds;
    a.ease = engine::tween::Ease::Linear;
    a.onUpdate.method = "expGet";
    a.onComplete.method = "expGetSave";
    engine::tween::valueTo(gameObject(), engine::tween::Kind::ValueFloat, std::move(a));
}

// The tween hands over the gain so far, not a step, so rounding down does not add up: 12.7 on a
// start of 350 shows 362.
void ResultCharInfo::expGet(float gained) { setExp(static_cast<int>(gained) + tempExp); }

void ResultCharInfo::setName(const std::string& text) {
    if (auto* l = labelAt(mLabel, "Exp/name")) l->setText(text);
}

void ResultCharInfo::showLevel() { setName("LV." + std::to_string(level) + " " + name); }

void ResultCharInfo::showExp() {
    if (auto* l = ExpLabel()) l->setText(std::to_string(exp) + "/" + std::to_string(backlevelExp + nextExp));
    if (!mGage)
        if (engine::Transform* t = transform()->find("Exp/gage"))
            mGage = engine::Ref<engine::ui::Sprite>(t->gameObject()->getComponent<engine::ui::Sprite>());
    if (mGage) mGage->setFillAmount(nextExp > 0 ? static_cast<float>(curExp) / static_cast<float>(nextExp) : 1.0f);
}

void ResultCharInfo::setExp(int value) {
    exp = value;
    curExp = exp - backlevelExp;
    // At most one level rises per call. With backlevelExp 300 and nextExp 200, a value of 520
    // lifts the level, moves backlevelExp to 500 and leaves curExp at 20.
    if (curExp >= nextExp && canRise()) {
        ++level;
        showLevel();
        backlevelExp += nextExp;
        nextExp = levelCell(level, "iexp");
        curExp = exp - backlevelExp;
        if (!isLevelUp) {
            isLevelUp = true;
            if (engine::Transform* mark = transform()->find("Levelup")) mark->gameObject()->setActive(true);
        }
    }
    showExp();
}

void ResultCharInfo::expGetSave() {
    // Marks the gain as booked, so that onDestroy does not book it again.
    isSave = true;
    if (shell::Char* hero = heroAt(charIndex)) {
        hero->level = level;
        hero->exp = exp;
    }
    shell::UserData::save();
}

// The whole gain at once, every level-up with its sound; a level sheet without a row for the next
// level, or the cap, ends the rise.
void ResultCharInfo::onDestroy() {
    if (!isNameSet || isSave) return;
    // Starts again from tempExp, as exp may already hold part of the gain; level, backlevelExp and
    // nextExp go on from where setExp left them, so levels already shown are not raised twice.
    exp = tempExp + getExp;
    while (canRise() && exp >= nextExp + backlevelExp) {
        ++level;
        backlevelExp += nextExp;
        nextExp = levelCell(level, "iexp");
        playSound("useup");
    }
    expGetSave();
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::ResultCharInfo)
