// Battle: the unit graphs' target search among the participants of a full round.
#include "battle/FindClosestOvrin.h"
#include "battle/Module.h"
#include "battle/OvrinBehaviourScript.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Module.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"

#include "AllocCounter.h"
#include "RatioReporter.h"
#include "engine/Describe.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <vector>

namespace {

// A registered participant of the ordinary unit's class, with nothing else.
class BenchUnit : public battle::OvrinBehaviourScript {
public:
    static void describe(engine::TypeInfo<BenchUnit>& t);
    void buffEffectUpdate(const battle::BuffEffect*) override {}
    void setClassName() override { className = "CharBattle"; }
    float getRes() override { return 0; }
};

void BenchUnit::describe(engine::TypeInfo<BenchUnit>& t) { t.base<battle::OvrinBehaviourScript>(); }

// Sets up logging from its constructor, so declaring it first in a benchmark does this before the
// loop and the units exist.
struct Quiet {
    Quiet() { engine::log::init("", false); }
};

// 20 heroes ("My") and 20 monsters ("Enumy") spread over the field; returns the first hero.
engine::GameObject* field(engine::TestLoop& loop) {
    engine::World::current().tags().addTag("My");
    engine::World::current().tags().addTag("Enumy");
    engine::GameObject* first = nullptr;
    for (int i = 0; i < 40; ++i) {
        bool hero = i % 2 == 0;
        engine::GameObject* g = loop.create(hero ? "Hero" : "Monster");
        // The modulo terms spread the units without random numbers, so each run searches the same
        // field. Heroes stand at z -4 to -8, monsters at 4 to 10. For i = 3, a monster: 21 % 13 -
        // 6 = 2 and 4 + 3 % 7 = 7, so it stands at (2, 0, 7).
        g->transform()->setPosition({float((i * 7) % 13) - 6, 0, hero ? -4.0f - float(i % 5) : 4.0f + float(i % 7)});
        g->addComponent<BenchUnit>();
        g->setTag(hero ? "My" : "Enumy");
        if (!first) first = g;
    }
    loop.step();  // participants register when they start
    return first;
}

void BM_FindClosestOvrin40(benchmark::State& st) {
    Quiet q;
    engine::TestLoop loop;
    engine::GameObject* hero = field(loop);
    auto search = StateMachine::makeNode<StateMachine::Action::FindClosestOvrin>();
    search->gameObject->SetValue(hero);
    search->tag->SetValue("Enumy");
    search->everyFrame = true;
    search->OnEnter();
    // Read after OnEnter, so allocations made while building and entering the node stay out of the
    // count.
    long before = bench::allocationCount();
    for (auto _ : st) {
        search->OnUpdate();
        benchmark::DoNotOptimize(search->store->Stored().get());
    }
    st.counters["allocs_per_search"] = double(bench::allocationCount() - before) / double(st.iterations());
    // 1 when the stored target carries the enemy tag, else 0, so a search that finds nothing shows
    // in the report and does not pass for a fast one.
    st.counters["found_enemy"] = search->store->Value() && search->store->Value().as<engine::GameObject>()->tag() == "Enumy";
}
BENCHMARK(BM_FindClosestOvrin40)->Unit(benchmark::kNanosecond);

// The same search written by hand over the same participants: the registry walk, the tag test
// and the squared distance, without the node.
void BM_HandWrittenNearest40(benchmark::State& st) {
    Quiet q;
    engine::TestLoop loop;
    engine::GameObject* hero = field(loop);
    // Built once outside the timed loop, so that constructing the string is not measured.
    const std::string tag = "Enumy";
    for (auto _ : st) {
        engine::Vec3 from = hero->transform()->position();
        engine::GameObject* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const auto& ref : battle::OvrinBehaviourScript::OvrinScriptList()) {
            battle::OvrinBehaviourScript* p = ref.get();
            // An entry whose participant is gone yields null and is passed over before its tag is
            // read.
            if (!p || p->gameObject()->tag() != tag) continue;
            float d = (p->transform()->position() - from).sqrMagnitude();
            // Squared distances order the units as real ones do, without a square root: 25 < 36
            // just as 5 < 6. The strict comparison keeps the first of two equally near units.
            if (d < bestDistance && p->gameObject() != hero) {
                best = p->gameObject();
                bestDistance = d;
            }
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_HandWrittenNearest40)->Unit(benchmark::kNanosecond);

// runMain calls this before the benchmarks run, so the types are registered by the time field adds
// its units.
void registerModules() {
    engine::registerCore();
    battle::registerTypes();
}

}  // namespace

ENGINE_DESCRIBED(BenchUnit)

int main(int argc, char** argv) {
    // Both sides do one search per iteration, so the pair keeps the default work of 1 and the
    // ratio is the node's time over the plain loop's.
    return bench::RatioReporter::runMain(argc, argv, {{"BM_FindClosestOvrin40", "BM_HandWrittenNearest40"}},
                                         registerModules);
}
