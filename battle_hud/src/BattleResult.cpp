#include "battle_hud/BattleResult.h"

#include "ResultButtons.h"
#include "ResultPanels.h"
#include "ResultParts.h"
#include "ResultPodium.h"
#include "ResultRewards.h"
#include "battle_hud/BattleUI.h"
#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"
#include "shell/CellNumber.h"

#include <array>

namespace battle_hud {

using battle::ResultType;

engine::Ref<BattleResult> BattleResult::my;

namespace {

constexpr std::array<const char*, 4> kPanels = {"Victory", "Defeat", "PillageVictory", "PillageDefeat"};
constexpr const char* kButtonsTutorial = "33000";

}  // namespace

void BattleResult::describe(engine::TypeInfo<BattleResult>& t) {
    t.base<engine::Behaviour>();
    t.field("type", &BattleResult::type);
    t.field("isCharView", &BattleResult::isCharView);
    t.field("isResultPopupEnd", &BattleResult::isResultPopupEnd);
    t.method("charView", &BattleResult::charView);
    t.method("animationPlay", &BattleResult::animationPlay);
    t.method("orderShake", &BattleResult::orderShake);
    t.method("close", &BattleResult::close);
    t.method("touchChack", &BattleResult::touchChack);
    t.method("itmeOpen1", &BattleResult::itmeOpen1);
    t.method("itmeOpen2", &BattleResult::itmeOpen2);
    t.method("itmeOpen3", &BattleResult::itmeOpen3);
    t.method("rePlay", &BattleResult::rePlay);
    t.method("nextStage", &BattleResult::nextStage);
    t.method("backHome", &BattleResult::backHome);
    t.method("pillageTouchChack", &BattleResult::pillageTouchChack);
    t.method("setPillageVictoryView", &BattleResult::setPillageVictoryView);
    t.method("pillageBoxOpen", &BattleResult::pillageBoxOpen);
    t.method("setPillageBoxOpen", &BattleResult::setPillageBoxOpen);
    t.routine("boxView", &BattleResult::boxView);
    t.routine("boxPopup", &BattleResult::boxPopup);
}

BattleResult* BattleResult::My() {
    if (my) return my.get();
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find(kPath) : nullptr;
    auto* screen = t ? t->gameObject()->getComponent<BattleResult>() : nullptr;
    if (screen) my = engine::Ref<BattleResult>(screen);
    return screen;
}

void BattleResult::onDestroy() {
    if (my.get() == this) my.reset();
}

void BattleResult::onDisable() {
    close();
    isCharView = false;
    if (my.get() == this) my.reset();
    exp.clear();
    typeObject.reset();
}

// ---- rating and rules ------------------------------------------------------------------------

BattleResult::Rating BattleResult::rate(float t, int time1, int time2) {
    Rating r{3, "압도적 대승!!!"};
    if (t > static_cast<float>(time1)) r = {2, "완벽한 승리!!"};
    if (t > static_cast<float>(time2)) r = {1, "평범한 승리!"};
    return r;
}

bool BattleResult::CheckResultButtonPossible(const std::string& stageName) { return ResultButtons::possible(stageName); }

int BattleResult::expOf(int heroIndex) const {
    auto it = exp.find(heroIndex);
    return it == exp.end() ? 0 : it->second;
}

// ---- opening ---------------------------------------------------------------------------------

void BattleResult::openVictory(const std::string& text) {
    exp.clear();
    type = ResultType::Victory;
    reply = text;
    ResultRewards::countVictory(*this, text);
    ELOG_INFO("result screen: Victory opens with {} characters", text.size());
    resultOpen();
}

void BattleResult::open(ResultType result) {
    type = result;
    resultOpen();
}

void BattleResult::resultOpen() {
    cancelInvoke("charView");
    invoke("charView", kCharViewSeconds);
    isResultPopupEnd = true;
    if (BattleUI* hud = BattleUI::My()) hud->timerStop();
    ResultPanels::hideWorldBars();
    world().clock().setTimeScale(1);
    if (gameObject()->activeSelf()) return;
    gameObject()->setActive(true);
    ELOG_INFO("result screen: {} shown", battle::resultName(type));
    ResultPanels::setup(*this);
    if (type != ResultType::PillageDefeat) ResultPodium::place(*this, ResultPodium::deployedModels());
}

// ---- the panel -------------------------------------------------------------------------------

void BattleResult::animationPlay(std::string clip) {
    if (engine::Animation* a = result::panelAnimation(*this); a && a->hasClip(clip)) a->play(clip);
}

void BattleResult::charView() {
    result::setTouchCollider(*this, true);
    isCharView = true;
}

void BattleResult::starAnimation(int stars) {
    engine::Transform* starPos = typeObject ? typeObject->transform()->find("Title/StarPos") : nullptr;
    if (auto* a = starPos ? starPos->gameObject()->getComponent<engine::Animation>() : nullptr)
        a->defaultClip = "0" + std::to_string(stars);
}

engine::Transform* BattleResult::getCharPos(int heroes) const {
    return typeObject ? typeObject->transform()->find("CharPos/" + std::to_string(heroes)) : nullptr;
}

void BattleResult::childLayerSet(engine::Transform* root, const std::string& layerName) {
    ResultPodium::childLayerSet(root, layerName);
}

void BattleResult::orderShake() {
    engine::tween::Args a;
    a.amount = {15, 15, 0};
    a.time = 0.8;
    a.isLocal = true;
    engine::tween::shakePosition(gameObject(), std::move(a));
}

void BattleResult::close() {
    if (!typeObject) return;
    ResultPodium::clear(*this);
    for (const char* panel : kPanels)
        if (engine::GameObject* g = result::part(*this, panel)) g->setActive(false);
    typeObject.reset();
    gameObject()->setActive(false);
}

// ---- the flows -------------------------------------------------------------------------------

bool BattleResult::isTouchEnable() {
    const int64_t now = world().clock().nowTicks() / 10000;
    if (touchTime != 0 && touchTime + kTouchGuardMillis >= now) return false;
    touchTime = now;
    return true;
}

void BattleResult::touchChack() {
    if (!isTouchEnable() || type != ResultType::Victory) return;
    if (isCharView) {
        result::setTouchCollider(*this, false);
        startRoutine("boxView");
        return;
    }
    engine::Animation* a = result::panelAnimation(*this);
    const int clip = a ? shell::CellNumber::toInt(a->defaultClip).value_or(0) : 0;
    if (clip < 3 || !isResultPopupEnd) return;
    ResultButtons::homeAfterBox(*this, a->defaultClip);
}

engine::Routine BattleResult::boxView() {
    isCharView = false;
    gameObject()->broadcastMessage("appearAni", engine::Value(true));
    co_await engine::wait::seconds(kBoxViewSeconds);
    if (type == ResultType::Victory) result::setPanelClip(*this, "02", true);
}

void BattleResult::itmeOpen(int box) {
    if (!isTouchEnable()) return;
    result::playEffect("box_gacha");
    result::setPanelClip(*this, "0" + std::to_string(box + 2), true);
    startRoutine("boxPopup");
}

engine::Routine BattleResult::boxPopup() {
    co_await engine::wait::seconds(kBoxPopupSeconds);
    const bool b = result::hasTutorial(kButtonsTutorial);
    ELOG_INFO("BattleResult.cs 1062 boxPopup b={} getRewardIndex={} getRewardKey={}", b, getRewardIndex, getRewardKey);
    result::playEffect("gacha_completion");
    ResultRewards::giveDrop(*this);
    ResultButtons::afterPopup(*this);
}

// ---- the result buttons ----------------------------------------------------------------------

void BattleResult::rePlay() {
    if (!isTouchEnable()) return;
    ResultButtons::rePlay(*this);
}

void BattleResult::nextStage() {
    if (!isTouchEnable()) return;
    ResultButtons::nextStage();
}

void BattleResult::backHome() {
    if (!isTouchEnable()) return;
    ResultButtons::backHome(*this);
}

// ---- the plunder victory ---------------------------------------------------------------------

void BattleResult::openPillageVictory(const std::string& text) {
    world().clock().setTimeScale(1);
    if (gameObject()->activeSelf()) return;
    gameObject()->setActive(true);
    reply = text;
    ELOG_INFO("result screen: PillageVictory opens with {} characters: {}", text.size(), text);
    type = ResultType::PillageVictory;
    ResultPanels::setup(*this);
    isPillageVictoryView = false;
    isPillageBoxOpen = false;
    if (engine::Animation* a = result::panelAnimation(*this); a && a->hasClip("Victory1")) {
        a->play("Victory1");
        if (a->hasClip("Victory2")) a->playQueued("Victory2");
    }
    ResultRewards::countPlunder(*this, text);
    invoke("setPillageVictoryView", 3.5);
}

void BattleResult::pillageTouchChack() {
    if (!isTouchEnable() || type != ResultType::PillageVictory) return;
    if (isPillageVictoryView) {
        isPillageVictoryView = false;
        if (engine::Animation* a = result::panelAnimation(*this); a && a->hasClip("Victory3")) {
            a->play("Victory3");
            if (a->hasClip("Victory4")) a->playQueued("Victory4");
        }
        invoke("pillageBoxOpen", 4.5);
        invoke("setPillageBoxOpen", 5.0);
        return;
    }
    if (!isPillageBoxOpen) return;
    ResultButtons::homeAfterPlunder(*this);
}

// The box reward goes to the first free slot with its key registered, as every other reward does.
void BattleResult::pillageBoxOpen() {
    result::playEffect("gacha_completion");
    ResultRewards::giveDrop(*this);
}

void BattleResult::setPillageBoxOpen() {
    result::playEffect("box_gacha");
    isPillageBoxOpen = true;
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BattleResult)
