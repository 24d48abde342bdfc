/*
 * Sets up a plunder battle as a coroutine on the stage: own heroes first, then the opponent's
 * heroes and towers, then gauges and timer. readMatch turns the JSON held by worldmap::Pillage
 * into a Match, whose deck says who stands where and whose heroes carry records, stats and items.
 * Each opponent passes through beginOpponent, a one-frame wait if needed, and finishOpponent.
 * Without a usable deck the stage ends at once, while a single bad hero only leaves its cell
 * empty.
 */
#include "PlunderSetUp.h"

#include "battle/BattleHudLink.h"
#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CharUnit.h"
#include "battle/EnemySpawner.h"
#include "battle/FollowerParamInfo.h"
#include "battle/SheetRow.h"
#include "battle/StatParticipant.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "shell/CellNumber.h"
#include "statemachine/StateMachineBehaviour.h"
#include "worldmap/Pillage.h"

#include <fmt/format.h>

namespace battle {

namespace {

// Applied to the opponent's heroes and their followers alike.
constexpr engine::Vec3 kEnemyFacing{0, -90, 0};
constexpr int kFollowerFloor = 100;  // follower entries of 100 or less are empty slots

// The whole numbers of a JSON array; false when it is not one.
bool intsOf(const engine::Json& v, std::vector<int>& out) {
    if (!v.is_array()) return false;
    out.clear();
    for (const auto& e : v) {
        // A failure can leave earlier numbers in the output: [3, 1.5] fails with 3 already stored.
        // Callers must drop the result on false.
        if (!e.is_number_integer()) return false;
        out.push_back(e.get<int>());
    }
    return true;
}

// Reads one opponent hero; a missing or wrongly typed field rejects the whole hero, so no
// half-filled record gets through.
std::optional<PlunderSetUp::Opponent> opponentOf(const engine::Json& d) {
    if (!d.is_object()) return std::nullopt;
    PlunderSetUp::Opponent o;
    std::vector<int> added;
    const auto index = d.find("index");
    const auto level = d.find("level");
    if (index == d.end() || !index->is_number_integer() || level == d.end() || !level->is_number_integer())
        return std::nullopt;
    // An absent array is read as a null value and fails like a wrong type. Two items are required
    // because finishOpponent reads items[0] and beginOpponent reads items[1].
    if (!intsOf(d.value("addedStat", engine::Json()), added) || !intsOf(d.value("equipItemindexs", engine::Json()), o.items) ||
        !intsOf(d.value("equipFollowerIndexs", engine::Json()), o.followers) || o.items.size() < 2)
        return std::nullopt;
    // Deck entries count heroes from one above the JSON index: index 4 is found by deck entry 5.
    o.record.charIndex = index->get<int>() + 1;
    o.record.level = level->get<int>();
    // Surplus values are dropped, and with fewer values the remaining slots keep what the record
    // started with.
    for (size_t i = 0; i < added.size() && i < o.record.addStat.size(); ++i) o.record.addStat[i] = added[i];
    // Comes last because the end stats are asked of the record, which must have its index, level
    // and added stats by then.
    o.stats = o.record.getEnumyEndStatDic(o.items);
    return o;
}

// Lifts the pause that beginOpponent puts on the state machine; a unit without one is left alone.
void startOnNextFrame(engine::GameObject& unit) {
    if (auto* runner = unit.getComponent<StateMachine::StateMachineBehaviour>()) runner->isPaused = false;
}

}  // namespace

std::optional<PlunderSetUp::Match> PlunderSetUp::readMatch() {
    const auto& heroes = worldmap::Pillage::DicPlunderHeros();
    const auto& user = worldmap::Pillage::DicPlunderMatchUser();
    if (!heroes || !user) {
        ELOG_ERROR("plunder set-up: the plunder search handed over no opponent");
        return std::nullopt;
    }
    Match match;
    // The object test must come first, since reading a key from another JSON type throws. The last
    // cell reads entry 4 * (kEnemyCells - 1), so the deck needs one more than that: nine cells
    // would need 33 entries. Passing this check is what lets beginOpponent index the deck
    // unchecked.
    if (!user->is_object() || !intsOf(user->value("defencePosision", engine::Json()), match.deck) ||
        static_cast<int>(match.deck.size()) < 4 * (kEnemyCells - 1) + 1) {
        ELOG_ERROR("plunder set-up: the opponent's \"defencePosision\" is not a deck of whole numbers");
        return std::nullopt;
    }
    for (size_t i = 0; i < heroes->size(); ++i) {
        auto o = opponentOf((*heroes)[i]);
        if (!o) {
            ELOG_ERROR("plunder set-up: opponent hero {} is malformed; it is left out", i);
            continue;
        }
        match.heroes.push_back(std::move(*o));
    }
    return match;
}

// The stage is held by reference across several waits, so it must outlive the routine.
engine::Routine PlunderSetUp::run(BattleStage& stage) {
    // Step 1: preparation.
    auto* hud = BattleHudLink::current();
    if (hud) {
        hud->setGoldLabel("0");
        hud->setFilter();
    }
    if (engine::Transform* camera = stage.transform()->find("Mapinfo/Camera/Game Camera/UI Camera"))
        camera->setLocalEulerAngles({});
    stage.stageName = stage.world().activeScene() ? stage.world().activeScene()->name() : "";
    stage.SetSMPos();
    co_await engine::wait::seconds(0.1);

    // Step 2: the own heroes, as in round 1.
    std::vector<BattleStage::HeroPlacement> own;
    // Own cells count from 1, whereas the opponent's cells below count from 0.
    for (int cell = 1; cell <= 9; ++cell) {
        BattleStage::HeroPlacement hero = stage.beginHero(cell, true);
        if (!hero.group) continue;
        if (hero.waitsForWeapon) {
            co_await engine::wait::nextFrame();
            startOnNextFrame(*hero.unit);
        }
        stage.finishHero(hero, true, true);
        own.push_back(hero);
    }
    // The HUD is bound once, after every own hero has been finished.
    stage.bindHud(own);

    // Step 3: the opponent's records and deck.
    std::optional<Match> match = readMatch();
    if (!match) {
        // Nothing would ever end a battle without enemies: it ends now, with nothing posted.
        stage.stageEnd();
        co_return;
    }

    // Step 4: the opponent's heroes.
    for (int cell = 0; cell < kEnemyCells; ++cell) {
        // Reset for each cell, since beginOpponent only ever sets it to true.
        bool waits = false;
        const Opponent* hero = nullptr;
        engine::GameObject* unit = beginOpponent(stage, *match, cell, waits, hero);
        if (!unit) continue;
        // The frame passes between the request to destroy the old animation and the restart of the
        // state machine.
        if (waits) {
            co_await engine::wait::nextFrame();
            startOnNextFrame(*unit);
        }
        finishOpponent(stage, *unit, *hero, cell);
    }

    // Steps 5 and 6.
    towers(stage, *match);
    gaugesAndTimer(stage);
}

// Spawns and places the hero of one cell. A null result means the cell stays empty; otherwise the
// hero pointer is set and refers into the match.
engine::GameObject* PlunderSetUp::beginOpponent(BattleStage& stage, const Match& match, int cell, bool& waits,
                                                const Opponent*& hero) {
    // Each cell owns four deck entries and its hero is the first: cell 2 reads entry 8. A negative
    // entry is an empty cell and is not logged.
    const int entry = match.deck[static_cast<size_t>(4 * cell)];
    if (entry < 0) return nullptr;
    hero = nullptr;
    for (const auto& o : match.heroes)
        if (o.record.charIndex == entry) {
            hero = &o;
            break;
        }
    if (!hero) {
        ELOG_ERROR("plunder set-up: enemy cell {} names hero {}, which the opponent does not have; the cell stays empty",
                   cell, entry);
        return nullptr;
    }
    // The second item takes part in choosing the model; the first is the weapon that
    // finishOpponent sets.
    const std::string model = hero->record.getEnumyDefIndex(std::to_string(hero->items[1]));
    // Scene positions count from 1, so cell 0 starts at "StartPosEnumy1".
    engine::Transform* at = stage.position("StartPosEnumy" + std::to_string(cell + 1));
    auto* pool = BattleUnitPoolManager::my.get();
    if (model.empty() || !at || !pool) return nullptr;
    engine::GameObject* unit = pool->Spawn(model, true);
    if (!unit) {
        ELOG_ERROR("plunder set-up: no battle unit \"{}\" for enemy cell {}", model, cell);
        return nullptr;
    }
    unit->sendMessage("dicCharParameterSet", engine::Value::ofStruct(hero->stats), true);
    unit->transform()->setPosition(at->position());
    unit->transform()->setLocalEulerAngles(kEnemyFacing);
    // Only a unit with this animation component is paused and stripped of its weapon; the caller
    // must then wait a frame and lift the pause. Other units go straight to finishOpponent.
    if (auto* legacy = unit->getComponent<engine::Animation>()) {
        if (auto* runner = unit->getComponent<StateMachine::StateMachineBehaviour>()) runner->isPaused = true;
        stage.world().destroy(legacy);
        unit->sendMessage("weaponRemove", engine::Value(), true);
        waits = true;
    }
    return unit;
}

void PlunderSetUp::finishOpponent(BattleStage& stage, engine::GameObject& unit, const Opponent& hero, int cell) {
    const int weapon = hero.items[0];
    // Without an image number in the "arms" sheet, no weapon message is sent.
    if (auto image = SheetRow("arms", "iitemdataindex", std::to_string(weapon)).toInt("iimageindex1"))
        unit.sendMessage("weaponSet", engine::Value(shell::CellNumber::eightDigits(*image)), true);

    auto group = std::make_shared<CharUnit>();
    group->setChar(unit.getComponent<StatParticipant>());
    group->isEnumy = true;
    group->unitIndex = cell;
    // Holds the entries whose followers the group accepted, in order, so that taken[i] belongs to
    // patDic[i] further down. Skipped entries must not be added: with 50, 120 and 130, where 50 is
    // an empty slot, 120 pairs with index 0.
    std::vector<int> taken;
    auto* hub = models::bremto::QDManager::my.get();
    for (int entry : hero.followers) {
        if (entry <= kFollowerFloor) continue;
        auto image = SheetRow("follower", "idataindex", std::to_string(entry)).text("iimageindex");
        // A missing image, hub or template all give null and skip the follower; the log line
        // appears only when an image name was read.
        auto prefab = image && hub ? hub->prefabDic.Item(*image) : nullptr;
        if (!prefab) {
            if (image) ELOG_ERROR("plunder set-up: no object template named \"{}\"", *image);
            continue;
        }
        if (group->addPat(prefab)) taken.push_back(entry);
    }
    // A taken key is only logged, and the unit still gets its positions and follower parameters.
    if (!CharUnit::charUnitAdd(group)) ELOG_ERROR("plunder set-up: the group key of enemy cell {} is taken", cell);
    // Runs once the followers are in the group, and before the move target is set.
    group->setStopPos();
    if (engine::Transform* target = stage.position("MovePosEnumy" + std::to_string(cell + 1)))
        group->setSMPosMove(target->position());
    // Bounded by both lists, and empty members are skipped, so each follower gets the parameters
    // of its own entry.
    for (size_t i = 0; i < taken.size() && i < group->patDic.size(); ++i) {
        auto& member = group->patDic[i];
        if (!member) continue;
        member->transform()->setLocalEulerAngles(kEnemyFacing);
        member->gameObject()->sendMessage("followerParameterSet",
                                          engine::Value::ofStruct(FollowerParamInfo(std::to_string(taken[i]), 1.0f)), true);
    }
}

// Mount j ("041" to "096") takes the tower of deck entry j - 1; a missing mount or entry is
// skipped, "-1" leaves the mount empty.
void PlunderSetUp::towers(BattleStage& stage, const Match& match) {
    engine::Transform* mounts = stage.transform()->find("BattlePos/WeaponPos/WP");
    if (!mounts) return;
    EnemySpawner spawner(stage);
    for (int j = kFirstMount; j <= kLastMount; ++j) {
        engine::Transform* mount = mounts->find(fmt::format("{:03d}", j));
        // readMatch only checks that the deck covers the hero cells, so it may be too short for
        // the towers. Mount 41 is looked up as "041" and reads entry 40.
        if (!mount || j - 1 >= static_cast<int>(match.deck.size())) continue;
        const std::string code = std::to_string(match.deck[static_cast<size_t>(j - 1)]);
        if (code != "-1") spawner.tower(j, code, *mount, false);
    }
}

void PlunderSetUp::gaugesAndTimer(BattleStage& stage) {
    // The stage's time is reset even when there is no HUD to show it.
    stage.roundTime = 0;
    auto* hud = BattleHudLink::current();
    if (!hud) return;
    hud->hpGageStart();
    // The timer is left stopped at 0 with its maximum set; nothing here starts it.
    hud->setTimeState(TimerState::stop);
    hud->setTimer(1);
    hud->setMaxTime(kTimerSeconds);
    hud->setCurTime(0);
    hud->setStarMark("star3", 0.25f);
    hud->setStarMark("star2", 0.5f);
    hud->setStarMark("star1", 0.75f);
}

}  // namespace battle
