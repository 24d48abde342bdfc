// UI: 2,000 widgets with running tweens advancing per frame; hit testing over many touch areas.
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
#include "engine/tween/Tween.h"
#include "engine/ui/Module.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UICamera.h"

#include "AllocCounter.h"
#include "RatioReporter.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Builds a fresh scene for each benchmark run, then times either whole frames of running tweens or
// single hit tests against a static grid. The two tween benchmarks finish their set-up and first
// steps before reading the allocation counter, so their per-frame figure covers the timed loop
// alone. Constructing this struct first sets up logging before the loop and its objects exist.
struct Quiet {
    Quiet() { log::init("", false); }
};

// Shared by all three benchmarks; the hit-test grid of 40 columns takes its 50 rows from it.
constexpr int kWidgets = 2000;

void BM_WidgetTweens(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    auto* panel = loop.create("Panel");
    panel->addComponent<ui::Panel>();
    for (int i = 0; i < kWidgets; ++i) {
        auto* g = loop.create("W", panel->transform());
        auto* s = g->addComponent<ui::Sprite>();
        // Depths cycle through 0 to 6, so neighbouring widgets differ in depth.
        s->setDepth(i % 7);
        // Half fade, half move; both loop forever.
        if (i % 2 == 0) {
            auto* t = ui::TweenAlpha::begin(g, 1.0f, 0.0f);
            // Repeating styles keep the tweens busy however many iterations the library picks; a
            // one-shot tween would finish and leave idle frames in the average.
            t->style = ui::TweenStyle::PingPong;
        } else {
            auto* t = ui::TweenPosition::begin(g, 2.0f, Vec3{100, 50, 0});
            t->style = ui::TweenStyle::Loop;
            t->method = tween::Ease::EaseInOutQuad;
        }
    }
    // Steps taken here keep start-up work out of both the timing and the allocation count.
    loop.step(2);
    long before = bench::allocationCount();
    for (auto _ : st) loop.step();
    // Read after the loop, when the iteration count is final.
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(st.iterations());
}
BENCHMARK(BM_WidgetTweens)->Unit(benchmark::kMicrosecond);

void BM_ValueTweens(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    for (int i = 0; i < kWidgets; ++i) {
        // Created without a panel or sprite, so the frame cost leaves out widget work.
        auto* g = loop.create("V");
        tween::Args a;
        a.amount = {10, 0, 0};
        a.time = 1;
        a.loop = tween::LoopKind::PingPong;
        tween::moveTo(g, a);
    }
    loop.step(2);
    long before = bench::allocationCount();
    for (auto _ : st) loop.step();
    st.counters["allocs_per_frame"] = double(bench::allocationCount() - before) / double(st.iterations());
}
BENCHMARK(BM_ValueTweens)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& st) {
    Quiet q;
    TestLoop loop;
    auto* cam = loop.create("UI Camera");
    cam->addComponent<ui::UICamera>();
    auto* panel = loop.create("Panel");
    panel->addComponent<ui::Panel>();
    for (int i = 0; i < kWidgets; ++i) {
        auto* g = loop.create("B", panel->transform());
        // Columns run from x = -1 to 0.95 and rows from y = -1 to 0.96; i = 85 gives column 5, row
        // 2, so (-0.75, -0.92).
        g->transform()->setLocalPosition({static_cast<float>(i % 40) * 0.05f - 1, static_cast<float>(i / 40) * 0.04f - 1, 0});
        auto* s = g->addComponent<ui::Sprite>();
        s->setDimensions(1, 1);
        // As 40 is a multiple of 5, a whole column shares one depth.
        s->setDepth(i % 5);
        g->addComponent<ui::TouchArea>();
    }
    // DoNotOptimize keeps the otherwise unused result, and so the call, from being dropped.
    for (auto _ : st) benchmark::DoNotOptimize(ui::UICamera::raycast(loop.world(), {568, 320}));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// Handed to runMain as a callback; it registers just the core and UI modules these scenes use.
void registerModules() {
    engine::registerCore();
    engine::registerUi();
}
}  // namespace

// No baselines here; the report carries the load average.
int main(int argc, char** argv) { return bench::RatioReporter::runMain(argc, argv, {}, registerModules); }
