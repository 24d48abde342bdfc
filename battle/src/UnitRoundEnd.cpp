/*
 * Plays out the end of a round on a unit: the coins or the plunder map's end, the victory clip,
 * and the run to the exit. The entry methods start routines on the unit by name. The routine
 * bodies are static and take the CharBattle, because they go on after the short-lived UnitRoundEnd
 * object is gone.
 */
#include "UnitRoundEnd.h"

#include "UnitClips.h"
#include "battle/BattleHudLink.h"
#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Tween.h"
#include "models/MorvaneCharacters.h"
#include "shell/SoundManager.h"

namespace battle {

namespace {

constexpr double kCoinFlight = 4.3;
constexpr double kRunSpeed = 8.0;

}  // namespace

void UnitRoundEnd::coinView() {
    BattleStage* stage = BattleStage::battleStage.get();
    // Without a stage the map counts as an ordinary one and the coins run.
    if (stage && stage->isPlunderMap) unit.startRoutine("plunderMapEnd");
    else unit.startRoutine("coin_");
}

engine::Routine UnitRoundEnd::plunderMapEnd(CharBattle&) {
    co_await engine::wait::seconds(2.0);
    if (auto* hud = BattleHudLink::current()) hud->setTimeState(TimerState::stop);
    if (BattleStage* stage = BattleStage::battleStage.get()) stage->stageEnd();
}

// Gold (worth 50) while more than 50 remain, then single coins, two a frame after a first empty
// frame, bouncing out from the body's shadow toward the HUD's bag. A round of no coins (or a
// negative amount) has no last coin to end it, so it ends at once.
engine::Routine UnitRoundEnd::coins(CharBattle& unit) {
    auto* hud = BattleHudLink::current();
    // Without a HUD the count is 0, so the round ends through the branch for no coins.
    const int n = hud ? hud->roundCoinOf(hud->CurRound()) : 0;
    if (hud) hud->setCoinNum(n);
    engine::Transform* shadow = unit.transform()->find("Shadow");
    // Read once before the first wait, so all coins start from the same point.
    const engine::Vec3 drop = (shadow ? shadow : unit.transform())->position();
    auto* pool = engine::pool::Pool::shared(unit.world());
    auto& random = engine::Random::stream("battle");
    for (int i = 0; i < n; ++i) {
        if (i % 2 == 0) co_await engine::wait::nextFrame();
        // Doubling the draw spreads the landing points up to 2.4 from the body on each axis.
        const float x = 2 * random.range(-1.2f, 1.2f);
        const float z = 2 * random.range(-1.2f, 1.2f);
        // A gold coin moves i on by 50 in all, 49 here and 1 in the loop. For n = 120, gold falls
        // at i = 0 and 50, then 20 single coins follow from i = 100. A remainder of exactly 50 is
        // paid in single coins.
        const bool gold = n - i > 50;
        if (gold) i += 49;
        engine::Transform* coin = pool && hud ? pool->spawn(hud->coinTemplate(gold)) : nullptr;
        if (!coin) continue;
        coin->setPosition(drop);
        coin->setLocalScale({0.9f, 0.9f, 0.45f});
        engine::tween::Args a;
        // An arc 1.5 high to the landing point, then a small hop of 0.2 on the spot.
        a.path = {drop, drop + engine::Vec3{x / 2, 1.5f, z / 2}, drop + engine::Vec3{x, 0, z},
                  drop + engine::Vec3{x, 0.2f, z}, drop + engine::Vec3{x, 0, z}};
        a.moveToPath = false;
        a.time = kCoinFlight;
        a.ease = engine::tween::Ease::EaseOutBounce;
        a.onComplete.method = "bagGo";
        engine::tween::moveTo(coin->gameObject(), a);
    }
    if (n <= 0) {
        ELOG_INFO("battle coins: round {} drops none; it ends now", hud ? hud->CurRound() : 0);
        if (BattleStage* stage = BattleStage::battleStage.get()) stage->stageEnd();
    }
    // The coins fly on tweens of their own objects, so the body can leave before the last one
    // lands at 4.3 s.
    unit.invoke("GOdespawn", 4.0);
}

void UnitRoundEnd::endChar() {
    unit.AIReset();
    // The agent is stopped only while enabled and on the nav mesh; death, for one, disables it.
    if (auto* nma = unit.agent(); nma && nma->enabled() && nma->isOnNavMesh()) nma->stop();
    BattleStage* stage = BattleStage::battleStage.get();
    auto* hud = BattleHudLink::current();
    // On a plunder map the clip plays in any round. Elsewhere it waits for the last one, such as
    // CurRound 3 with three entries in the list, and castle weapons are left out.
    if (!(stage && stage->isPlunderMap)) {
        const bool lastRound = hud && static_cast<int>(hud->RoundIndexList().size()) == hud->CurRound();
        if (!lastRound || unit.gameObject()->name().find("castleweapon") != std::string::npos) return;
    }
    UnitClips(unit).playBoth("Victory01");
}

void UnitRoundEnd::battleEndRun() {
    // Own units and all others turn to opposite headings, and endRun then moves them along their
    // forward axis.
    unit.transform()->setLocalEulerAngles(unit.gameObject()->compareTag("My") ? engine::Vec3{0, 90, 0}
                                                                              : engine::Vec3{0, 270, 0});
    playRun();
    unit.startRoutine("endRun");
    if (auto* sound = shell::SoundManager::my.get()) sound->effectSoundDelayPlay("endrun");
    if (auto* hud = BattleHudLink::current()) hud->endFilterEnd();
}

void UnitRoundEnd::playRun() {
    if (auto* pc = unit.OvrinChar_pc()) pc->animationPlay("Move01");
    else if (auto* own = unit.gameObject()->getComponent<engine::Animation>()) UnitClips(unit).playOn(*own, "Move01");
}

engine::Routine UnitRoundEnd::endRun(CharBattle& unit) {
    co_await engine::wait::nextFrame();
    engine::Transform* t = unit.transform();
    // The step follows the frame time: at 0.02 s a frame the unit moves 0.16.
    t->setLocalPosition(t->localPosition() + t->forward() * static_cast<float>(kRunSpeed * unit.world().clock().deltaTime()));
    UnitRoundEnd(unit).playRun();
    // One run covers one frame and starts the next, so the unit keeps running until its routines
    // are stopped, as disabling does.
    unit.startRoutine("endRun");
}

// The category is taken by value because the routine reads it after the wait, when a caller's
// string may be gone.
engine::Routine UnitRoundEnd::delayedClip(CharBattle& unit, std::string category) {
    // The random wait of up to a second keeps units from starting the clip in step.
    co_await engine::wait::seconds(engine::Random::stream("battle").range(0.0f, 1.0f));
    UnitClips(unit).playBoth(category);
}

}  // namespace battle
