// Battle: a whole story round of the demo content played headless (the headless HUD link, no
// drawing) with ten units a side: the formation's nine heroes and the first one's follower
// against ten forest archers, all on the demo unit graphs, on the demo round's flat map.
//
// BM_FightingFrame: one frame while the graphs step and damage flows; a battle that is over is
// cleared and launched again outside the timing, so every measured frame is a fighting one (the
// test for it, a walk over the twenty participants, is timed with the frame).
// BM_IdleFrame (its baseline): the same frame of the same round with the same twenty units, their
// graph runners paused once the battle has started, so nothing searches, walks or hits.
// BM_WholeBattle: one battle from the launch to the result line.
#include "battle/BattleStage.h"
#include "battle/CharUnit.h"
#include "battle/Module.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/StatParticipant.h"
#include "battle/headless/BattleLaunch.h"
#include "battle/headless/HeadlessHudLink.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Module.h"
#include "engine/TestLoop.h"
#include "engine/World.h"
#include "engine/nav/Module.h"
#include "engine/nav/NavMeshAgent.h"
#include "online/Module.h"
#include "shell/AutoXmlParser.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "statemachine/StateMachineBehaviour.h"
#include "territory/Module.h"
#include "tutorials/Module.h"

#include "AllocCounter.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using battle::OvrinBehaviourScript;

constexpr const char* kStage = "111001";
constexpr const char* kRound = "1110011";
constexpr const char* kArcher = "10010002";
constexpr int kHeroes = 9;
constexpr int kEnemySlots = 5;  // two archers each
constexpr int kFrameLimit = 60 * 600;

int activeUnits(const char* tag) {
    int n = 0;
    for (const auto& entry : OvrinBehaviourScript::OvrinScriptList())
        if (entry && entry->gameObject()->activeInHierarchy() && entry->gameObject()->compareTag(tag)) ++n;
    return n;
}

// The run cannot measure what it claims: say so with the last log lines, and stop.
[[noreturn]] void fail(const char* what) {
    const auto lines = engine::log::captured();
    for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
        std::fprintf(stderr, "%s\n", lines[i].c_str());
    auto* stage = battle::BattleStage::battleStage.get();
    std::fprintf(stderr, "battle_round_bench: %s (start %d, battle %d, %d own and %d enemy units active)\n", what,
                 stage && stage->isStart, stage && stage->isBattleStart, activeUnits("My"), activeUnits("Enumy"));
    std::fflush(stderr);
    std::_Exit(1);
}

// Nine copies of hero 1 in the nine formation cells (bow and leather armour); the first one has
// the forest sprite as its follower.
void player() {
    shell::UserData::userInfo = shell::UserInfo::Create();
    shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "p", "t");
    auto& info = *shell::UserData::userInfo;
    auto& record = *shell::UserData::userSaveData;
    shell::Char hero;
    hero.charIndex = 1;
    hero.level = 1;
    hero.skillSet = {-1, -1, -1, -1, -1};
    hero.itemEquip = {"item:w", "item:a", "", "", ""};
    info.charList.assign(kHeroes, hero);
    info.charList[0].follwerIndex = {"mon:1", "", "", "", ""};
    info.battlePosition.clear();
    for (int cell = 1; cell <= kHeroes; ++cell) info.battlePosition.push_back(cell);
    info.hasItem = {std::make_shared<shell::Item>(99021003, 0.0f, 1), std::make_shared<shell::Item>(99031003, 0.0f, 1)};
    info.hasMonster = {std::make_shared<shell::Monster>(99050010, 0.5f, 1)};
    record.invenItemIndexDic["item:w"] = 0;
    record.invenItemIndexDic["item:a"] = 1;
    record.invenMonIndexDic["mon:1"] = 0;
}

// The demo round's row, in memory only: slots 1 to 5 hold two archers each, all at once.
void tenArchers(shell::AutoXmlParser& store) {
    shell::Sheet& sheet = store.xmlData["morvaneround"];
    const auto& ids = sheet["iroundindex"];
    size_t row = 0;
    while (row < ids.size() && ids[row] != kRound) ++row;
    if (row == ids.size()) fail("the demo round's row is missing");
    for (int s = 1; s <= 10; ++s) {
        const std::string nn = (s < 10 ? "0" : "") + std::to_string(s);
        const bool used = s <= kEnemySlots;
        sheet["iposition1" + nn].at(row) = used ? kArcher : "-1";
        sheet["inumber1" + nn].at(row) = used ? "2" : "0";
        sheet["itime1" + nn].at(row) = "-1";
    }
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

    // Clears whatever the last battle left and launches a new one; answers at its result line.
    void launch() {
        clearField();
        result = false;
        if (!battle::headless::launchStoryStage(kStage)) fail("the demo stage does not launch");
    }
    // Launches a battle and steps until its units fight.
    void launchToFight() {
        launch();
        if (!loop.stepUntil([this] { return fighting(); }, kFrameLimit)) fail("the battle never starts");
        if (activeUnits("My") != kHeroes + 1 || activeUnits("Enumy") != 2 * kEnemySlots)
            fail("the round does not hold ten units a side");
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
        player();
        tenArchers(*shell::AutoXmlParser::Instance);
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
};

void BM_FightingFrame(benchmark::State& st) {
    Arena& arena = Arena::get();
    arena.launchToFight();
    long outside = 0;
    long battles = 1;
    const long before = bench::allocationCount();
    for (auto _ : st) {
        if (!arena.fighting()) {
            st.PauseTiming();
            const long at = bench::allocationCount();
            arena.launchToFight();
            ++battles;
            outside += bench::allocationCount() - at;
            st.ResumeTiming();
        }
        arena.loop.step();
    }
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before - outside) / double(st.iterations());
    st.counters["battles"] = double(battles);
    st.counters["live_behaviours"] = double(arena.loop.world().liveBehaviourCount());
}
BENCHMARK(BM_FightingFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& st) {
    Arena& arena = Arena::get();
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

void BM_WholeBattle(benchmark::State& st) {
    Arena& arena = Arena::get();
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

void registerModules() {
    engine::registerCore();
    online::registerTypes();  // the demo game scene holds the notice client
    territory::registerTypes();  // and the home unit pool and the deck panel
    battle::registerTypes();
    engine::registerNavigation();  // the round map's walkable ground
    tutorials::registerTypes();  // the start-up hand-over's tutorial and loading components
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RatioReporter::runMain(argc, argv, {{"BM_FightingFrame", "BM_IdleFrame"}}, registerModules);
}
