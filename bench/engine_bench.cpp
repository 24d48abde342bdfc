// Engine core: update dispatch, routine resumption, messages by name, path lookup, destroys.
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/Module.h"
#include "engine/TestLoop.h"

#include "AllocCounter.h"

#include "RatioReporter.h"
#include "engine/Log.h"
#include "engine/Describe.h"

#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <vector>

using namespace engine;

namespace {

// Measures single engine mechanisms on small synthetic worlds, two of them against handwritten
// loops that do the same work without the engine. The behaviours and coroutines here do almost
// nothing beyond adding one to a counter, so the measured time is mostly the cost of reaching
// them. Setup runs before the timed loop, or with the timing paused where each pass needs fresh
// objects. The main function pairs the dispatch and routine benchmarks with their baselines by
// registered name.
class Spinner : public Behaviour {
public:
    static void describe(TypeInfo<Spinner>& t) {
        t.base<Behaviour>();
        // Makes the method reachable by its name, which the message benchmark relies on when it
        // sends "poke".
        t.method("poke", &Spinner::poke);
    }
    int n = 0;
    void update() override { ++n; }
    void lateUpdate() override { ++n; }
    void fixedUpdate() override { ++n; }
    void poke() { ++n; }
};

// Overrides no frame hook, as most of the game's behaviours.
class Idler : public Behaviour {
public:
    static void describe(TypeInfo<Idler>& t) { t.base<Behaviour>(); }
};

// Never finishes by itself. The wait comes before the increment, so the start adds nothing and
// each later resumption adds one; the counter must outlive the last resumption.
Routine everyFrame(int* counter) {
    for (;;) {
        co_await wait::nextFrame();
        ++*counter;
    }
}

// The bare minimum of a resumable routine: a coroutine that suspends at every wait and is
// resumed by hand; the baseline of the engine's routine resumption.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // The body does not run at creation, so a new coroutine needs one resume just to reach its
        // first wait.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    // A plain handle with no destructor: copies refer to the same coroutine frame, and whoever
    // holds it must destroy that frame exactly once.
    std::coroutine_handle<promise_type> handle;
};

BareCoroutine bareEveryFrame(int* counter) {
    for (;;) {
        co_await std::suspend_always{};
        ++*counter;
    }
}

// Declared ahead of the test loop in the benchmarks that use it, so logging is set up before the
// world is made.
struct Quiet {
    Quiet() { log::init("", false); }
};

// The count becomes part of the registered benchmark names through Arg, so the names ending in
// /10000 and /1000 in main have to change along with it.
constexpr int kCount = 10000;

// One frame of 10,000 behaviours: range(0) of them override update, late update and fixed
// update, the rest none.
void BM_UpdateDispatch(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    const int busy = static_cast<int>(st.range(0));
    for (int i = 0; i < kCount; ++i) {
        // Spreads the busy behaviours evenly: 10,000 busy gives a stride of 1 and 1,000 a stride
        // of 10. The argument must lie between 1 and the count, and divide it for the number of
        // busy ones to be exact.
        if (i % (kCount / busy) == 0)
            loop.create("U")->addComponent<Spinner>();
        else
            loop.create("I")->addComponent<Idler>();
    }
    // Start-up work is done in these two steps, before the allocation count is read and the timing
    // begins.
    loop.step(2);
    long before = bench::allocationCount();
    for (auto _ : st) loop.step();
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(st.iterations());
    // An inverted rate is time divided by the value: 1,000 frames in 0.1 s give 0.1 / (1,000 x
    // 10,000), or 10 ns. The divisor includes the idle behaviours, while the baseline divides by
    // its busy ones alone, so at 1,000 busy compare frame times, not this counter.
    st.counters["ns_per_behaviour"] =
        benchmark::Counter(double(st.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(kCount)->Arg(kCount / 10)->Unit(benchmark::kMicrosecond);

// Baseline of the update dispatch: the same hook calls a frame makes, through plain loops of
// virtual calls over the behaviours that override them: the fixed steps the frame's 1/60 s
// holds (0.02 s each), then update, then late update.
void BM_VirtualCallLoop(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    std::vector<Behaviour*> objects;
    for (int i = 0; i < static_cast<int>(st.range(0)); ++i) objects.push_back(loop.create("U")->addComponent<Spinner>());
    loop.step(2);
    double fixedDue = 0;
    for (auto _ : st) {
        // Carries the remainder between frames: with 1/60 s frames and 0.02 s steps, the first
        // frame runs no fixed step and each of the next five runs one. The small tolerance keeps
        // rounding from losing the step that falls due exactly on the sixth frame.
        for (fixedDue += 1.0 / 60; fixedDue + 1e-9 >= Clock::kFixedStep; fixedDue -= Clock::kFixedStep)
            for (Behaviour* b : objects) b->fixedUpdate();
        for (Behaviour* b : objects) b->update();
        for (Behaviour* b : objects) b->lateUpdate();
        benchmark::ClobberMemory();
    }
    st.counters["ns_per_behaviour"] = benchmark::Counter(double(st.iterations()) * double(objects.size()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VirtualCallLoop)->Arg(kCount)->Arg(kCount / 10)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    auto* owner = loop.create("Owner")->addComponent<Spinner>();
    int counter = 0;
    // All the routines share one owner, one name and one counter, so the step has 10,000 separate
    // routines to resume, not 10,000 objects to visit.
    for (int i = 0; i < kCount; ++i) owner->startRoutine("r", everyFrame(&counter));
    loop.step(2);
    long before = bench::allocationCount();
    for (auto _ : st) loop.step();
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(st.iterations());
    st.counters["ns_per_routine"] =
        benchmark::Counter(double(st.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

// Baseline of routine resumption: 10,000 bare coroutines doing the same work, resumed by a
// plain loop once a frame.
void BM_BareCoroutineResume(benchmark::State& st) {
    int counter = 0;
    std::vector<BareCoroutine> routines;
    for (int i = 0; i < kCount; ++i) {
        routines.push_back(bareEveryFrame(&counter));
        routines.back().handle.resume();  // up to its first wait, as a started routine runs
    }
    for (auto _ : st) {
        for (auto& r : routines) r.handle.resume();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counter);
    // These coroutines loop forever and are still suspended here, so their frames are released
    // only by this call.
    for (auto& r : routines) r.handle.destroy();
    st.counters["ns_per_routine"] =
        benchmark::Counter(double(st.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareCoroutineResume)->Unit(benchmark::kMicrosecond);

void BM_SendMessage(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    auto* g = loop.create("G");
    // Eight components on one object carry the method, so the figure is for one send to the whole
    // object, not for one call.
    for (int i = 0; i < 8; ++i) g->addComponent<Spinner>();
    for (auto _ : st) benchmark::DoNotOptimize(g->sendMessage("poke"));
}
BENCHMARK(BM_SendMessage);

void BM_PathLookup(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    auto* root = loop.create("Root");
    Transform* t = root->transform();
    // Each level gets five other children before the one on the path, then the walk goes down into
    // that one, so the lookup meets siblings at all four levels.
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
        // Lets the new objects go through a frame before the timing resumes, so their start-up is
        // not charged to the destroys.
        loop.step();
        st.ResumeTiming();
        for (auto* g : objs) loop.world().destroy(g);
        // Timed together with the destroy calls because the removal is deferred to the frame. The
        // pointers in the list must not be used after it; each pass builds a new list.
        loop.step();
    }
}
BENCHMARK(BM_DeferredDestroy1000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void registerModules() {
    engine::registerCore();
}
}  // namespace

int main(int argc, char** argv) {
    return bench::RatioReporter::runMain(
        argc, argv, {{"BM_UpdateDispatch/10000", "BM_VirtualCallLoop/10000"},
                     {"BM_UpdateDispatch/1000", "BM_VirtualCallLoop/1000"},
                     {"BM_RoutineResume", "BM_BareCoroutineResume"}}, registerModules);
}
