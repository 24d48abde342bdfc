// Software drawing: one frame of 2,000 widgets.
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
#include "engine/TestLoop.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/draw/Module.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"

#include "RatioReporter.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>

using namespace engine;

static void BM_DrawFrame2000Widgets(benchmark::State& st) {
    log::init("", false);
    TestLoop loop;
    loop.world().screen() = {1136, 640};
    auto* root = loop.create("UI Root");
    root->setLayer(5);
    root->addComponent<ui::Root>();
    root->addComponent<ui::Panel>();
    loop.create("Camera", root->transform())->addComponent<ui::UICamera>();
    for (int i = 0; i < 2000; ++i) {
        auto* g = loop.create("W" + std::to_string(i), root->transform());
        g->transform()->setLocalPosition({float(i % 50) * 22 - 550, float(i / 50) * 15 - 300, 0});
        if (i % 10 == 0) {
            auto* l = g->addComponent<ui::Label>();
            l->setText("12");
            l->setFontSize(12);
            l->setDimensions(20, 14);
        } else {
            auto* s = g->addComponent<ui::Sprite>();
            s->setSpriteName("icon" + std::to_string(i % 7));
            s->setDimensions(20, 14);
        }
    }
    loop.step();
    auto& r = draw::FrameRenderer::of(loop.world());
    r.drawFrame();
    for (auto _ : st) r.drawFrame();
}
BENCHMARK(BM_DrawFrame2000Widgets)->Unit(benchmark::kMillisecond);

namespace {
void registerModules() {
    engine::registerDrawing();
}
}  // namespace

// No baselines here; the report carries the load average.
int main(int argc, char** argv) { return bench::RatioReporter::runMain(argc, argv, {}, registerModules); }
