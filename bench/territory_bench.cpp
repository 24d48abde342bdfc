// The home map: frames of a map full of wandering units, and the entry cost of ten heroes made
// fresh against ten taken from the home unit pool.
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Module.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/Module.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Module.h"
#include "bremto/QDManager.h"
#include "shell/Char.h"
#include "shell/MainScene.h"
#include "territory/HomePlacement.h"
#include "territory/MainNavMove.h"
#include "territory/Module.h"
#include "territory/TerritoryPoolManager.h"

#include "AllocCounter.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace engine;

namespace {

// A home map of eight areas of twelve slots on open ground, its controller running.
struct HomeMap {
    TestLoop loop;
    shell::MainScene* home = nullptr;
    Transform* charPos = nullptr;
    territory::TerritoryPoolManager* pool = nullptr;

    HomeMap() {
        log::init("", false);
        loop.writeContent("Resources/QD/Prefab/00000000.prefab",
                          R"({"name": "00000000", "children": [{"name": "Body"}, {"name": "Skill"}]})");
        loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
        GameObject* holder = loop.create("TerritoryUnitPoolManager");
        loop.create("parentObject", holder->transform());
        pool = holder->addComponent<territory::TerritoryPoolManager>();
        GameObject* map = loop.create("11010002");
        map->addComponent<NavArea>()->size = {40, 40};
        charPos = loop.create("Char Pos", map->transform())->transform();
        for (int a = 0; a < 8; ++a) {
            GameObject* area = loop.create("CPos00" + std::to_string(a + 1), charPos);
            for (int s = 0; s < 12; ++s) {
                GameObject* slot = loop.create("S" + std::to_string(s), area->transform());
                slot->transform()->setLocalPosition({float(s) * 1.5f - 8, 0, float(a) * 2 - 8});
            }
        }
        home = map->addComponent<shell::MainScene>();
        loop.step(2);
    }
};

// 96 units strolling: one frame per iteration; the worst frame (the one-second checks) counted.
void BM_HomeMapFrames(benchmark::State& st) {
    HomeMap w;
    for (int a = 0; a < w.charPos->childCount(); ++a)
        for (int s = 0; s < w.charPos->child(a)->childCount(); ++s) {
            Transform* slot = w.charPos->child(a)->child(s);
            GameObject* unit = w.loop.create("Unit", slot);
            unit->addComponent<NavMeshAgent>();
            unit->addComponent<territory::MainNavMove>()->key = slot->parent()->gameObject()->name();
        }
    w.loop.step(2);
    double worst = 0;
    long before = bench::allocationCount();
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        w.loop.step();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    st.counters["worst_frame_ms"] = worst;
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(st.iterations());
}
BENCHMARK(BM_HomeMapFrames)->Iterations(600)->Unit(benchmark::kMicrosecond);

// Ten heroes placed with fresh copies (each dropped from the pool afterwards).
void BM_EnterTenFreshHeroes(benchmark::State& st) {
    HomeMap w;
    shell::Char hero;
    hero.charIndex = 1;
    for (auto _ : st) {
        for (int i = 0; i < 10; ++i) territory::HomePlacement::CreateHero(*w.home, w.charPos, i + 1, hero);
        st.PauseTiming();
        for (auto& r : w.home->listHeros) {
            w.pool->Despawn(r.get(), true);
            w.loop.world().destroyImmediate(r.get());
        }
        w.home->listHeros.clear();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_EnterTenFreshHeroes)->Unit(benchmark::kMicrosecond);

// Ten heroes taken back from the pool, as on a second visit.
void BM_EnterTenPooledHeroes(benchmark::State& st) {
    HomeMap w;
    shell::Char hero;
    hero.charIndex = 1;
    for (int i = 0; i < 10; ++i) territory::HomePlacement::CreateHero(*w.home, w.charPos, i + 1, hero);
    w.home->setMoveHeroToManager();
    w.home->listHeros.clear();
    for (auto _ : st) {
        for (int i = 0; i < 10; ++i) territory::HomePlacement::CreateHero(*w.home, w.charPos, i + 1, hero);
        st.PauseTiming();
        w.home->setMoveHeroToManager();
        w.home->listHeros.clear();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_EnterTenPooledHeroes)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void registerModules() {
    engine::registerCore();
    engine::registerNavigation();
    engine::registerPhysics();
    territory::registerTypes();
}
}  // namespace

// The fresh entry as a ratio of the pooled one.
int main(int argc, char** argv) {
    return bench::RatioReporter::runMain(argc, argv, {{"BM_EnterTenFreshHeroes", "BM_EnterTenPooledHeroes"}},
                                         registerModules);
}
