// Battle: a whole story round of the demo content played headless (the headless HUD link, no
// drawing, the game's own types registered) on the demo round's flat map, on the demo unit
// graphs: the formation's heroes (with followers) against forest archers and the round's tower.
//
// BM_FightingFrame: one frame with ten a side (the formation's nine heroes and the first one's
// follower against ten archers) while the graphs step and damage flows; a battle that is over is
// cleared and launched again outside the timing, so every measured frame is a fighting one (the
// test for it, a walk over the participants, is timed with the frame).
// BM_IdleFrame (its first baseline): the same frame of the same round with the same units, their
// graph runners paused once the battle has started, so nothing searches, walks or hits.
// BM_PlainFightLoop (its second baseline): the same number of units as plain arrays doing the
// same kinds of work a fighting frame does for them: the nearest enemy, a walk towards it, an
// attack cool-down and a clip that advances.
// BM_FightingUnits/N: the fighting frame with N units, about half a side, per unit.
// BM_WholeBattle: one battle from the launch to the result line.
#include "Modules.h"
#include "battle/BattleStage.h"
#include "battle/CharUnit.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/StatParticipant.h"
#include "battle/headless/BattleLaunch.h"
#include "battle/headless/HeadlessHudLink.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "shell/AutoXmlParser.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "statemachine/StateMachineBehaviour.h"

#include "AllocCounter.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>


namespace {

using battle::OvrinBehaviourScript;

constexpr const char* kStage = "111001";
constexpr const char* kRound = "1110011";
constexpr const char* kArcher = "10010002";
constexpr const char* kTowerName = "castleweapon";
constexpr int kFormationCells = 9;
constexpr int kFollowerSlots = 5;
constexpr int kEnemySlots = 12;
constexpr int kTowerMounts = 5;
constexpr int kFrameLimit = 60 * 600;

bool isTower(const engine::GameObject& g) { return g.name().starts_with(kTowerName); }

// Active participants with this tag; towers counted apart from the others.
int activeUnits(const char* tag, bool towers = false) {
    int n = 0;
    for (const auto& entry : OvrinBehaviourScript::OvrinScriptList())
        if (entry && entry->gameObject()->activeInHierarchy() && entry->gameObject()->compareTag(tag) &&
            isTower(*entry->gameObject()) == towers)
            ++n;
    return n;
}

// The run cannot measure what it claims: say so with the last log lines, and stop.
[[noreturn]] void fail(const char* what) {
    const auto lines = engine::log::captured();
    for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
        std::fprintf(stderr, "%s\n", lines[i].c_str());
    auto* stage = battle::BattleStage::battleStage.get();
    std::fprintf(stderr,
                 "battle_round_bench: %s (start %d, battle %d, %d own units, %d enemy units and %d towers active)\n",
                 what, stage && stage->isStart, stage && stage->isBattleStart, activeUnits("My"), activeUnits("Enumy"),
                 activeUnits("Enumy", true));
    std::fflush(stderr);
    std::_Exit(1);
}

// How many units of each kind a fight of `units` holds: about half a side, the own side made of
// up to nine heroes in the formation cells and then followers, the rest archers.
struct Sides {
    int heroes = 0;
    int followers = 0;
    int archers = 0;
    static Sides of(int units) {
        const int own = std::min(units / 2, kFormationCells * (1 + kFollowerSlots));
        Sides s;
        s.heroes = std::min(own, kFormationCells);
        s.followers = own - s.heroes;
        s.archers = units - own;
        return s;
    }
    int own() const { return heroes + followers; }
};

// Copies of hero 1 in the first formation cells (bow and leather armour), the followers (forest
// sprites) handed out hero by hero, the first hero first.
void player(const Sides& sides) {
    shell::UserData::userInfo = shell::UserInfo::Create();
    shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "p", "t");
    auto& info = *shell::UserData::userInfo;
    auto& record = *shell::UserData::userSaveData;
    shell::Char hero;
    hero.charIndex = 1;
    hero.level = 1;
    hero.skillSet = {-1, -1, -1, -1, -1};
    hero.itemEquip = {"item:w", "item:a", "", "", ""};
    hero.follwerIndex = {"", "", "", "", ""};
    info.charList.assign(static_cast<size_t>(sides.heroes), hero);
    info.battlePosition.clear();
    for (int cell = 1; cell <= sides.heroes; ++cell) info.battlePosition.push_back(cell);
    info.hasItem = {std::make_shared<shell::Item>(99021003, 0.0f, 1), std::make_shared<shell::Item>(99031003, 0.0f, 1)};
    info.hasMonster.clear();
    record.invenItemIndexDic["item:w"] = 0;
    record.invenItemIndexDic["item:a"] = 1;
    for (int f = 0; f < sides.followers; ++f) {
        const std::string key = "mon:" + std::to_string(f + 1);
        info.charList[static_cast<size_t>(f / kFollowerSlots)].follwerIndex[static_cast<size_t>(f % kFollowerSlots)] =
            key;
        record.invenMonIndexDic[key] = static_cast<int>(info.hasMonster.size());
        info.hasMonster.push_back(std::make_shared<shell::Monster>(99050010, 0.5f, 1));
    }
}

size_t roundRow(shell::Sheet& sheet) {
    const auto& ids = sheet["iroundindex"];
    size_t row = 0;
    while (row < ids.size() && ids[row] != kRound) ++row;
    if (row == ids.size()) fail("the demo round's row is missing");
    return row;
}

// The demo round's row, in memory only: the archers spread over the enemy slots, two a slot
// while they fit, all at once; the row's towers stay as they are.
void archers(shell::AutoXmlParser& store, int count) {
    shell::Sheet& sheet = store.xmlData["morvaneround"];
    const size_t row = roundRow(sheet);
    const int slots = std::clamp((count + 1) / 2, 1, kEnemySlots);
    for (int s = 1; s <= kEnemySlots; ++s) {
        const std::string nn = (s < 10 ? "0" : "") + std::to_string(s);
        const int here = s <= slots ? count / slots + (s <= count % slots ? 1 : 0) : 0;
        sheet["iposition1" + nn].at(row) = here > 0 ? kArcher : "-1";
        sheet["inumber1" + nn].at(row) = std::to_string(here);
        sheet["itime1" + nn].at(row) = "-1";
    }
}

// The towers the round's row sets up.
int rowTowers(shell::AutoXmlParser& store) {
    shell::Sheet& sheet = store.xmlData["morvaneround"];
    const size_t row = roundRow(sheet);
    int n = 0;
    for (int m = 1; m <= kTowerMounts; ++m) n += sheet["ibarricade70" + std::to_string(m)].at(row) != "-1";
    return n;
}

// The demo game scene started once (table store, login scene), with the player state above.
class Arena {
public:
    // Made once and never torn down: the world outlives the benchmarks and the process exits
    // with it.
    static Arena& get() {
        static Arena* arena = new Arena;
        return *arena;
    }

    // The units of the next launches.
    void field(int units) {
        sides_ = Sides::of(units);
        player(sides_);
        archers(*shell::AutoXmlParser::Instance, sides_.archers);
    }
    int units() const { return sides_.own() + sides_.archers; }
    // Clears whatever the last battle left and launches a new one; answers at its result line.
    void launch() {
        clearField();
        result = false;
        if (!battle::headless::launchStoryStage(kStage)) fail("the demo stage does not launch");
    }
    // Launches a battle and steps until its units fight; every unit set up must be there.
    void launchToFight() {
        launch();
        if (!loop.stepUntil([this] { return fighting(); }, kFrameLimit)) fail("the battle never starts");
        if (activeUnits("My") != sides_.own()) fail("the own side is not the formation's heroes and followers");
        if (activeUnits("Enumy") != sides_.archers) fail("the enemy side is not the archers set up");
        if (activeUnits("Enumy", true) != towers_) fail("the round's towers are not on the field");
    }
    bool fighting() const {
        auto* stage = battle::BattleStage::battleStage.get();
        return stage && stage->isBattleStart && activeUnits("Enumy") > 0 && activeUnits("My") > 0;
    }
    void pauseGraphs(bool paused) {
        for (const auto& entry : OvrinBehaviourScript::OvrinScriptList())
            if (entry && entry->gameObject()->activeInHierarchy())
                if (auto* runner = entry->gameObject()->getComponent<StateMachine::StateMachineBehaviour>())
                    runner->isPaused = paused;
    }
    // Fighting frames, a battle that ends launched again outside the timing; the counters say
    // how many battles it took, what was allocated inside the timing and what stays alive.
    void fightingFrames(benchmark::State& st) {
        launchToFight();
        long outside = 0;
        long battles = 1;
        const long before = bench::allocationCount();
        for (auto _ : st) {
            if (!fighting()) {
                st.PauseTiming();
                const long at = bench::allocationCount();
                launchToFight();
                ++battles;
                outside += bench::allocationCount() - at;
                st.ResumeTiming();
            }
            loop.step();
        }
        st.counters["allocs_per_frame"] = double(bench::allocationCount() - before - outside) / double(st.iterations());
        st.counters["battles"] = double(battles);
        st.counters["live_behaviours"] = double(loop.world().liveBehaviourCount());
    }

    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    bool result = false;

private:
    Arena() {
        engine::log::init("", false);
        loop.world().screen() = {1136, 640};
        if (!loop.world().loadSceneNow("GameScene")) fail("no demo game scene");
        if (!loop.stepUntil([] { return shell::AutoXmlParser::Instance && shell::AutoXmlParser::Instance->isInit; }, 1000))
            fail("the table store does not load");
        if (!loop.stepUntil([] { return engine::GameObject::find("LoginScene") != nullptr; }, 1000))
            fail("the start-up does not reach the login scene");
        towers_ = rowTowers(*shell::AutoXmlParser::Instance);
        field(20);
        battle::headless::HeadlessHudLink::onResult() = [this](battle::ResultType) { result = true; };
    }
    // What the round change does between rounds: every unit back to the pool, no groups, the
    // victory's slow motion undone.
    // A pooled unit keeps its agent stopped from its last attack, and the next walk-in would not
    // move it, so the agents are resumed here; a pooled hero is armed again at every set-up, so
    // its weapon is taken off (as the first set-up does with the template's own).
    void clearField() {
        for (const auto& entry : OvrinBehaviourScript::OvrinScriptList()) {
            if (!entry) continue;
            if (auto* agent = entry->gameObject()->getComponent<engine::NavMeshAgent>()) agent->setStopped(false);
            if (!entry->gameObject()->activeInHierarchy()) continue;
            entry->gameObject()->sendMessage("weaponRemove", {}, true);
            entry->gameObject()->sendMessage("disable");
        }
        battle::CharUnit::charUnitClear();
        loop.world().clock().setTimeScale(1);
        engine::log::clearCaptured();
    }

    Sides sides_;
    int towers_ = 0;
};

void BM_FightingFrame(benchmark::State& st) {
    Arena& arena = Arena::get();
    arena.field(20);
    arena.fightingFrames(st);
}
BENCHMARK(BM_FightingFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& st) {
    Arena& arena = Arena::get();
    arena.field(20);
    arena.launchToFight();
    arena.pauseGraphs(true);
    arena.loop.step(10);  // shots and hits already under way land
    const long before = bench::allocationCount();
    for (auto _ : st) arena.loop.step();
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(st.iterations());
    st.counters["still_fighting"] = arena.fighting();
    arena.pauseGraphs(false);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// N units, about half a side; the counter is the frame's cost per unit.
void BM_FightingUnits(benchmark::State& st) {
    Arena& arena = Arena::get();
    arena.field(static_cast<int>(st.range(0)));
    arena.fightingFrames(st);
    st.counters["per_unit"] = benchmark::Counter(double(st.iterations()) * arena.units(),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    arena.field(20);
}
BENCHMARK(BM_FightingUnits)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Unit(benchmark::kMicrosecond);

// The fight's work written as plain arrays: per unit and frame the nearest living enemy, a walk
// towards it until in reach, an attack cool-down that hits when it runs out, and a clip that
// advances and goes back to walking when an attack's clip ends. A unit that falls is replaced at
// once, so every frame does the work of a frame of a fight in full swing.
class PlainFight {
public:
    explicit PlainFight(int units) {
        const Sides sides = Sides::of(units);
        for (int i = 0; i < units; ++i) {
            const bool own = i < sides.own();
            const int rank = own ? i : i - sides.own();
            side.push_back(own ? 0 : 1);
            x.push_back(own ? -8.0f - float(rank % 3) : 8.0f + float(rank % 3));
            z.push_back(float(rank / 3) * 1.5f - 6.0f);
            hp.push_back(kHp);
            cool.push_back(0.1f * float(rank % 7));
            clip.push_back(kWalk);
            clipTime.push_back(0);
            facing.push_back(0);
        }
    }
    void frame(float dt) {
        const size_t n = side.size();
        for (size_t i = 0; i < n; ++i) {
            const int t = nearest(i);
            if (t < 0) continue;
            const float dx = x[size_t(t)] - x[i], dz = z[size_t(t)] - z[i];
            const float d = std::sqrt(dx * dx + dz * dz);
            facing[i] = std::atan2(dx, dz);
            if (d > kReach) {
                const float stepLen = std::min(kSpeed * dt, d - kReach);
                x[i] += dx / d * stepLen;
                z[i] += dz / d * stepLen;
            } else if ((cool[i] -= dt) <= 0) {
                cool[i] = kCoolDown;
                // A unit that falls is replaced at once by a fresh one in its place.
                if ((hp[size_t(t)] -= kDamage) <= 0) hp[size_t(t)] = kHp;
                clip[i] = kAttack;
                clipTime[i] = 0;
            }
            clipTime[i] += dt;
            if (clipTime[i] >= kClipLength[clip[i]]) {
                clipTime[i] = clip[i] == kAttack ? 0 : clipTime[i] - kClipLength[clip[i]];
                clip[i] = kWalk;
            }
        }
    }
    std::vector<float> x, z, hp, cool, clipTime, facing;
    std::vector<int> side, clip;

private:
    static constexpr int kWalk = 0, kAttack = 1;
    static constexpr float kClipLength[2] = {0.8f, 0.6f};
    static constexpr float kHp = 1000, kReach = 4, kSpeed = 3.5f, kCoolDown = 1.2f, kDamage = 7;
    int nearest(size_t i) const {
        int best = -1;
        float bestD = 0;
        for (size_t j = 0; j < side.size(); ++j) {
            if (side[j] == side[i] || hp[j] <= 0) continue;
            const float dx = x[j] - x[i], dz = z[j] - z[i];
            const float d = dx * dx + dz * dz;
            if (best < 0 || d < bestD) {
                best = int(j);
                bestD = d;
            }
        }
        return best;
    }
};

void BM_PlainFightLoop(benchmark::State& st) {
    PlainFight fight(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        fight.frame(1.0f / 60);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(fight.hp.data());
}
BENCHMARK(BM_PlainFightLoop)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_WholeBattle(benchmark::State& st) {
    Arena& arena = Arena::get();
    arena.field(20);
    long frames = 0;
    long heroWins = 0;
    for (auto _ : st) {
        arena.launch();
        for (int i = 0; i < kFrameLimit && !arena.result; ++i, ++frames) arena.loop.step();
        if (!arena.result) fail("a battle did not reach its result");
        heroWins += activeUnits("Enumy") == 0;
    }
    st.SetItemsProcessed(st.iterations());
    st.counters["frames_per_battle"] = double(frames) / double(st.iterations());
    st.counters["won"] = double(heroWins) / double(st.iterations());
}
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RatioReporter::runMain(
        argc, argv, {{"BM_FightingFrame", "BM_IdleFrame"}, {"BM_FightingFrame", "BM_PlainFightLoop/20"}},
        app::registerModules);
}
