/*
 * Runs the battle HUD from launch to result. A launch fills the round list, NextMapLoad walks
 * through it one map at a time, the timer measures the seconds spent, and the end of the battle
 * posts that time and opens the result screen or leads home. The round counter, the timer state
 * and the elapsed seconds are the state these steps share, so the list must be set before a map is
 * loaded. The remaining methods pass calls on to the icons, gauges, filter and labels, mostly
 * logging a content error when a widget is missing.
 */
#include "battle_hud/BattleUI.h"

#include "battle/BattleStage.h"
#include "battle/BattleTearDown.h"
#include "battle/CharUnit.h"
#include "battle/Option.h"
#include "battle/SheetRow.h"
#include "battle/StatParticipant.h"
#include "battle_hud/BattleCamera.h"
#include "battle_hud/BattleCharIcon.h"
#include "battle_hud/BattleHpGage.h"
#include "battle_hud/BattleSkillIcon.h"
#include "battle_hud/BattleTap.h"
#include "battle_hud/BattleCoin.h"
#include "battle_hud/BattleResult.h"
#include "battle_hud/EndFilter.h"
#include "battle_hud/ResultPost.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/BlackScreenLoad.h"
#include "shell/DelegateWizard.h"
#include "shell/HomeScene.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserSaveData.h"
#include "battle/TutorialLink.h"
#include "shell/TutorialState.h"
#include "worldmap/Raid_Mgr.h"

#include <algorithm>
#include <cctype>

namespace battle_hud {

using battle::STAGETYPE;
using battle::TimerState;

// Cache for My(); onDestroy clears it when the cached HUD goes away.
engine::Ref<BattleUI> BattleUI::my;

namespace {

bool onPlunderMap() {
    battle::BattleStage* stage = battle::BattleStage::battleStage.get();
    return stage && stage->isPlunderMap;
}

// The lambda takes an unsigned char because isspace is undefined for negative values, which a
// plain char can hold. An id such as " 5110 019" comes out as "5110019".
std::string withoutBlanks(std::string id) {
    id.erase(std::remove_if(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; }), id.end());
    return id;
}

}  // namespace

// Routines and delayed calls are started by these strings, such as "timer", "LabelSet", "endEvent"
// and "tutorialPopupClose", so a name changed here must change at its callers too. Some differ
// from the member they stand for, as "roundCoin" does.
void BattleUI::describe(engine::TypeInfo<BattleUI>& t) {
    t.base<shell::UIBase>();
    t.field("curRound", &BattleUI::curRound);
    t.field("roundIndexList", &BattleUI::roundIndexList);
    t.field("roundCoin", &BattleUI::roundCoins);
    t.field("nStageType", &BattleUI::stageType);
    t.field("maxTime", &BattleUI::maxSeconds);
    t.field("curTime", &BattleUI::curSeconds);
    t.method("NextMapLoad", &BattleUI::NextMapLoad);
    t.method("timerStart", &BattleUI::timerStart);
    t.method("timerStop", &BattleUI::timerStop);
    t.method("speedInit", &BattleUI::speedInit);
    t.method("optionOpen", &BattleUI::optionOpen);
    t.method("backHome", &BattleUI::backHome);
    t.method("end", &BattleUI::end);
    t.method("tutorialPopupClose", &BattleUI::tutorialPopupClose);
    t.routine("timer", &BattleUI::timer);
    t.routine("LabelSet", &BattleUI::LabelSet);
    t.routine("endEvent", &BattleUI::endEvent);
}

// A failed lookup is not cached, so the next call searches the scene again.
BattleUI* BattleUI::My() {
    if (my) return my.get();
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find(kPath) : nullptr;
    auto* hud = t ? t->gameObject()->getComponent<BattleUI>() : nullptr;
    if (hud) my = engine::Ref<BattleUI>(hud);
    return hud;
}

// Here r counts from 0, so r == n - 1 is the last round. In a BOSS stage of three rounds, an id
// starting with "5110019" uses "bossround" at r = 2 but "morvaneround" at r = 1. An id shorter
// than seven characters is compared whole and does not match.
const char* BattleUI::roundSheet(STAGETYPE type, int r, int n, std::string_view id) {
    if (type == STAGETYPE::BOSS && r == n - 1 && id.substr(0, 7) == "5110019") return "bossround";
    if (type == STAGETYPE::TRIBUTE) return "tributestageround";
    return "morvaneround";
}

void BattleUI::start() { UIBase::start(); }

void BattleUI::onEnable() {
    if (!isLink()) return;
    startRoutine("LabelSet");
    speedInit();
}

void BattleUI::onDisable() {
    // The time scale belongs to the world's clock, not to this object, so the speed set by
    // speedInit would otherwise outlast the HUD.
    if (isLink()) world().clock().setTimeScale(1);
}

void BattleUI::onDestroy() {
    if (isLink()) setCurrent(nullptr);
    // The check keeps the destruction of another instance from clearing a cache that points
    // elsewhere.
    if (my.get() == this) my.reset();
}

// ---- rounds ----------------------------------------------------------------------------------

void BattleUI::setRoundList(const std::vector<std::string>& rounds) {
    setCurrent(this);
    roundIndexList = rounds;
    // Back to 0, so that the next NextMapLoad loads the first entry of the new list.
    curRound = 0;
    setLabel(kGoldLabel, "0");
}

// Acts on the HUD that My() finds. Without one the launch is logged and dropped.
void BattleUI::takeLaunch(const worldmap::Launch& launch) {
    BattleUI* hud = My();
    if (!hud) {
        ELOG_ERROR("content error: no battle HUD at \"GameScene/{}\" to take the launch", kPath);
        return;
    }
    hud->launch_ = launch;
    hud->setRoundList(launch.rounds);
    hud->stageType = static_cast<STAGETYPE>(launch.stageType);
    hud->roundCoins = launch.roundCoins;
}

void BattleUI::addRoundList(const std::string& round) { roundIndexList.push_back(round); }

void BattleUI::NextMapLoad() {
    const int r = curRound;
    const int n = static_cast<int>(roundIndexList.size());
    // The bounds check leaves the id empty when the rounds have run out, instead of reading past
    // the list.
    const std::string id = r >= 0 && r < n ? withoutBlanks(roundIndexList[static_cast<size_t>(r)]) : std::string();
    const char* sheet = roundSheet(stageType, r, n, id);
    // The sheet was chosen with the old, zero-based value. From here on curRound counts from 1:
    // loading the first of three rounds leaves it at 1, which LabelSet shows as "1/3". It advances
    // even when the map lookup below fails.
    curRound = r + 1;
    auto scene = battle::SheetRow(sheet, "iroundindex", id).text("imapimageindex");
    if (!scene) {
        ELOG_ERROR("battle HUD: round {} (id \"{}\") has no map in sheet {}; leading home", curRound, id, sheet);
        backHome();
        return;
    }
    ELOG_INFO("battle HUD: round {} of {} loads {}", curRound, n, *scene);
    shell::BlackScreenLoad::levelLoad(*scene);
}

engine::Routine BattleUI::LabelSet() {
    // Waiting a frame lets changes made to curRound and the stage in the enabling frame reach the
    // label.
    co_await engine::wait::nextFrame();
    setLabel(kRoundLabel, onPlunderMap() ? std::string("1/1")
                                         : std::to_string(curRound) + "/" + std::to_string(roundIndexList.size()));
}

// ---- timer -----------------------------------------------------------------------------------

void BattleUI::timeReset(float seconds) {
    // The state is set directly, not through timerStop, so the battle skills are not paused by a
    // reset.
    state = TimerState::stop;
    setTimer(1);
    curSeconds = 0;
    maxSeconds = seconds;
}

void BattleUI::timerStart() {
    // A timer that is already running gets no second routine, which would count the time twice.
    // The skills are resumed on every call.
    if (state == TimerState::stop) {
        state = TimerState::run;
        if (gameObject()->activeInHierarchy()) startRoutine("timer");
    }
    shell::DelegateWizard::battleAllSkillResume();
}

void BattleUI::timerStop() {
    if (state == TimerState::run) {
        state = TimerState::stop;
        stopRoutine("timer");
    }
    shell::DelegateWizard::battleAllSkillPause();
}

void BattleUI::setTimeState(TimerState s) {
    // Every state other than run counts as a stop.
    if (s == TimerState::run) timerStart();
    else timerStop();
}

engine::Routine BattleUI::timer() {
    while (state == TimerState::run) {
        co_await engine::wait::nextFrame();
        // The timer may have been stopped during the wait; the second check keeps that frame out
        // of the elapsed time.
        if (state != TimerState::run) break;
        timerStep(static_cast<float>(world().clock().deltaTime()));
    }
}

// The bar empties once the time is up; nothing ends on time, the time only rates the clear.
void BattleUI::timerStep(float dt) {
    // With 60 seconds allowed, 30 elapsed and a step of 0.5, the bar shows 0.5 and the elapsed
    // time becomes 30.5. At 59.8 the same step passes the limit, so the fill is 0 instead of a
    // sliver. A limit of 0 also takes the first branch and so avoids the division.
    setTimer(curSeconds + dt >= maxSeconds ? 0.0f : 1.0f - curSeconds / maxSeconds);
    curSeconds += dt;
}

void BattleUI::setTimer(float fill) {
    if (auto* bar = sprite(kTimerBar)) bar->setFillAmount(fill);
}

// A star mark sits along the bar at that fraction of its width, from its left end.
void BattleUI::setStarMark(const std::string& star, float fraction) {
    engine::ui::Sprite* bar = sprite(kTimerBar);
    engine::Transform* mark = transform()->find("TimerBar1200/" + star);
    if (!bar || !mark) return;
    engine::Vec3 p = mark->localPosition();
    // The bar's position is taken as its middle, hence the 0.5. For a bar at x = 100 with a width
    // of 400, a fraction of 0.25 gives 100 - 100 = 0, a quarter of the way from the left end at
    // -100.
    p.x = bar->transform()->localPosition().x + (fraction - 0.5f) * static_cast<float>(bar->width());
    mark->setLocalPosition(p);
}

// ---- speed, options, home --------------------------------------------------------------------

void BattleUI::speedInit() {
    auto record = shell::UserData::getUserSaveData();
    const float speed = record ? record->GameSpeed() : shell::UserSaveData::kDefaultGameSpeed;
    // Only exactly 1.0 and 1.7 have their own sprites; any other speed shows "Battle_OptionC". A
    // missing button does not keep the speed from being applied.
    const char* name = speed == 1.0f ? "Battle_OptionA" : speed == 1.7f ? "Battle_OptionB" : "Battle_OptionC";
    if (auto* button = sprite(kOptionButton)) button->setSpriteName(name);
    world().clock().setTimeScale(speed);
}

void BattleUI::optionOpen() {
    // The options stay closed during either kind of tutorial.
    if (shell::TutorialState::charRoomTutorial() || battle::TutorialLink::guided())
        return;
    if (battle::Option* option = battle::Option::my.get()) option->open(battle::OptionType::Battle);
    else ELOG_ERROR("battle HUD: no options popup to open");
}

void BattleUI::unitTearDown(bool everyParticipant) { battle::BattleTearDown::run(everyParticipant); }

// The units are torn down and the raid flag is cleared before the home scene is looked up, so both
// happen even when no home is found and nothing loads.
void BattleUI::backHome() {
    unitTearDown(false);
    worldmap::Raid_Mgr::_Instance().setRaid(false);
    const std::string home = shell::homeScene();
    if (home.empty()) {
        ELOG_ERROR("battle HUD: no home scene for the player's territory");
        return;
    }
    ELOG_INFO("battle HUD: home to {}", home);
    shell::BlackScreenLoad::levelLoad(home);
}

// ---- the end of the battle -------------------------------------------------------------------

void BattleUI::end() {
    // Activated first because the routine runs on this object, which may have been hidden.
    gameObject()->setActive(true);
    startRoutine("endEvent");
}

// The request is synchronous, so an accepted reply opens the result screen in the frame of `end`.
// A reply of one character or less, of any kind, books nothing and shows the failure dialog,
// whose OK leads home.
engine::Routine BattleUI::endEvent() {
    BattleResult* screen = BattleResult::My();
    // A plunder map sends no request and books nothing here.
    if (onPlunderMap()) {
        if (screen) screen->openPillageVictory("");
        co_return;
    }
    const ResultPost post = ResultPost::fromLaunch(curSeconds);
    const std::string reply = post.send();
    if (!ResultPost::accepted(reply)) {
        ELOG_ERROR("battle result: {} gave no result (\"{}\"); nothing is booked", post.path, reply);
        shell::PublicPopup::okPopupOpen(shell::LanguageMgr::_Instance().getInCodeLanguageString("통신 실패"),
                                        shell::CustomDelegate([self = engine::Ref<BattleUI>(this)] {
                                            // The dialog can outlive the HUD, so the callback
                                            // holds a Ref and does nothing if the HUD is gone by
                                            // the time OK is pressed.
                                            if (self) self->backHome();
                                        }),
                                        nullptr);
        co_return;
    }
    // Booked before the screen is opened, so an accepted result counts even if the result screen
    // is missing.
    post.book();
    if (screen) screen->openVictory(reply);
    else ELOG_ERROR("battle HUD: no result screen at \"{}\"", BattleResult::kPath);
}

// Opens the screen for a known result without posting or booking anything, unlike endEvent.
void BattleUI::resultOpen(battle::ResultType result) {
    BattleResult* screen = BattleResult::My();
    if (!screen) ELOG_ERROR("battle HUD: no result screen at \"{}\"", BattleResult::kPath);
    else if (result == battle::ResultType::Victory) screen->openVictory("");
    else if (result == battle::ResultType::PillageVictory) screen->openPillageVictory("");
    else screen->open(result);
}

// ---- round change, coins and the fade -------------------------------------------------------------

// The change runs on the game camera (`BattleCamera`); one is enough however often a round ends.
void BattleUI::roundChange(engine::GameObject& gameCamera) {
    ELOG_INFO("battle HUD: round change on \"{}\"", gameCamera.name());
    if (!gameCamera.getComponent<BattleCamera>()) gameCamera.addComponent<BattleCamera>();
}

void BattleUI::setCoinNum(int coins) { BattleCoin::coinNum = coins; }

std::string BattleUI::coinTemplate(bool gold) const { return gold ? "Gold" : "Coin"; }

void BattleUI::setFilter() {
    // A missing filter is passed over without a log entry.
    if (EndFilter* filter = EndFilter::My()) filter->setFilter();
}

void BattleUI::endFilterEnd() {
    if (EndFilter* filter = EndFilter::My()) filter->end();
}

void BattleUI::setSkillUnit(int button, battle::StatParticipant* leader, const shell::Char& hero, int slot, int heroCount,
                            int index) {
    // The number completes the widget's name: button 2 looks for "SkillIcon2" below the parent
    // path.
    const std::string path = std::string(BattleSkillIcon::kParent) + "/SkillIcon" + std::to_string(button);
    if (auto* icon = widgetBelow<BattleSkillIcon>(path)) icon->setSkillUnit(leader, hero, slot, heroCount, index);
}

void BattleUI::setCharUnit(int icon, battle::CharUnit& group, const shell::Char& hero, int heroCount, int index) {
    const std::string path = std::string(BattleCharIcon::kParent) + "/CharIcon" + std::to_string(icon);
    // The local hud is the character icon, not this HUD.
    if (auto* hud = widgetBelow<BattleCharIcon>(path)) hud->setCharUnit(group, hero, heroCount, index);
}

void BattleUI::hpGageStart() {
    if (BattleHpGage* gauge = BattleHpGage::My()) gauge->hpGageStart();
    else ELOG_ERROR("content error: the battle HUD has no team HP gauge \"{}\"", BattleHpGage::kPath);
}

void BattleUI::AddEnumyMaxHp(int hp) {
    if (BattleHpGage* gauge = BattleHpGage::My()) gauge->AddEnumyMaxHp(hp);
}

// A new BattleTap is built each frame, so it carries nothing over from one frame to the next.
void BattleUI::update() { BattleTap(*this).frame(); }

// moveHero calls this by name after a delay, once the tutorial's first move is accepted.
void BattleUI::tutorialPopupClose() {
    battle::TutorialLink::tell(battle::GuidedEvent::popupClosed);
}

// Returns the bar so the caller can go on working with it, or null if there is none. A missing
// name label leaves the bar shown without the boss's name.
engine::GameObject* BattleUI::showBossGageBar(const std::string& bossName) {
    engine::Transform* bar = transform()->find("bossGageBar");
    if (!bar) {
        ELOG_ERROR("content error: the battle HUD has no \"bossGageBar\" for the boss \"{}\"", bossName);
        return nullptr;
    }
    bar->gameObject()->setActive(true);
    if (engine::Transform* name = bar->find("BossGageBarFrame/name"))
        if (auto* label = name->gameObject()->getComponent<engine::ui::Label>()) label->setText(bossName);
    return bar->gameObject();
}

// ---- children --------------------------------------------------------------------------------

void BattleUI::setLabel(const char* path, const std::string& text) const {
    engine::Transform* t = transform()->find(path);
    auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr;
    if (label) label->setText(text);
    else ELOG_ERROR("content error: the battle HUD has no label \"{}\"", path);
}

// The body is in this source file, so other source files cannot instantiate it for widget types
// not used here.
template <class T>
T* BattleUI::widgetBelow(const std::string& path) const {
    engine::Transform* t = transform()->find(path);
    T* widget = t ? t->gameObject()->getComponent<T>() : nullptr;
    if (!widget) ELOG_ERROR("content error: the battle HUD has no \"{}\"", path);
    return widget;
}

// Returns null after logging when the child or its sprite is missing, so callers must check the
// result.
engine::ui::Sprite* BattleUI::sprite(const char* path) const {
    engine::Transform* t = transform()->find(path);
    auto* s = t ? t->gameObject()->getComponent<engine::ui::Sprite>() : nullptr;
    if (!s) ELOG_ERROR("content error: the battle HUD has no sprite \"{}\"", path);
    return s;
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BattleUI)
