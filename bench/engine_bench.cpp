// Engine core: update dispatch, routine resumption, messages by name, path lookup, destroys.
#include "engine/Engine.h"
#include "engine/TestLoop.h"

#include "AllocCounter.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Spinner : public Behaviour {
public:
    static void describe(TypeInfo<Spinner>& t) {
        t.base<Behaviour>();
        t.method("poke", &Spinner::poke);
    }
    int n = 0;
    void update() override { ++n; }
    void poke() { ++n; }
};

Routine everyFrame(int* counter) {
    for (;;) {
        co_await wait::nextFrame();
        ++*counter;
    }
}

struct Quiet {
    Quiet() { log::init("", false); }
};

void BM_UpdateDispatch(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    for (int i = 0; i < 10000; ++i) loop.create("U")->addComponent<Spinner>();
    loop.step(2);
    long before = bench::allocationCount();
    for (auto _ : st) loop.step();
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(st.iterations());
    st.counters["ns_per_behaviour"] =
        benchmark::Counter(double(st.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    auto* owner = loop.create("Owner")->addComponent<Spinner>();
    int counter = 0;
    for (int i = 0; i < 10000; ++i) owner->startRoutine("r", everyFrame(&counter));
    loop.step(2);
    long before = bench::allocationCount();
    for (auto _ : st) loop.step();
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(st.iterations());
    st.counters["ns_per_routine"] =
        benchmark::Counter(double(st.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

void BM_SendMessage(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    auto* g = loop.create("G");
    for (int i = 0; i < 8; ++i) g->addComponent<Spinner>();
    for (auto _ : st) benchmark::DoNotOptimize(g->sendMessage("poke"));
}
BENCHMARK(BM_SendMessage);

void BM_PathLookup(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    auto* root = loop.create("Root");
    Transform* t = root->transform();
    for (const char* n : {"a", "b", "c", "d"}) {
        for (int i = 0; i < 5; ++i) loop.create(std::string("x") + std::to_string(i), t);
        t = loop.create(n, t)->transform();
    }
    const std::string path = "a/b/c/d";
    for (auto _ : st) benchmark::DoNotOptimize(root->transform()->find(path));
}
BENCHMARK(BM_PathLookup);

void BM_DeferredDestroy1000(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    for (auto _ : st) {
        st.PauseTiming();
        std::vector<GameObject*> objs;
        for (int i = 0; i < 1000; ++i) {
            auto* g = loop.create("D");
            g->addComponent<Spinner>();
            objs.push_back(g);
        }
        loop.step();
        st.ResumeTiming();
        for (auto* g : objs) loop.world().destroy(g);
        loop.step();
    }
}
BENCHMARK(BM_DeferredDestroy1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
