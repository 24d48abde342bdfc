// Software drawing: one frame of 2,000 widgets. Screenshots: a game screenshot (the home
// scene, 1136 x 640) written as PNG by the canvas (its own filter choice, libdeflate at its
// fastest level), against the same pixels written by SDL_image's writer (libpng and zlib at
// their defaults); each reports its file's size (file_kB), since the two compress differently.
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

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace engine;

// Times two separate costs: redrawing a fixed widget tree, and writing one picture as PNG through
// two different writers. The drawing benchmark builds its scene and steps it once before the
// timing, then repeats only the draw call on an unchanged tree. The two save benchmarks load the
// same picture, write to a temporary file of their own, read the size of the last file written and
// then delete it. The main function hands the two save benchmarks to the ratio reporter as a pair,
// while the drawing benchmark has no counterpart.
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
        // Fifty columns by forty rows: x runs from -550 to 528 and y from -300 to 285. The 22 by
        // 15 spacing exceeds the 20 by 14 widgets, so neighbours do not overlap.
        g->transform()->setLocalPosition({float(i % 50) * 22 - 550, float(i / 50) * 15 - 300, 0});
        // One widget in ten is a label, which gives 200 labels and 1,800 sprites.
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
    // An untimed draw, so that work only the first frame needs stays out of the measurement.
    r.drawFrame();
    for (auto _ : st) r.drawFrame();
}
BENCHMARK(BM_DrawFrame2000Widgets)->Unit(benchmark::kMillisecond);

namespace {

draw::Canvas screenshot() {
    auto shot = draw::Canvas::loadPng(std::filesystem::path(MORVANE_SOURCE_DIR) / "docs/demo-home.png");
    if (!shot) {
        std::fprintf(stderr, "draw_bench: cannot read docs/demo-home.png\n");
        std::exit(1);
    }
    return *shot;
}

std::filesystem::path shotFile(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string("morvane-draw-bench-") + name + ".png");
}

void BM_SaveScreenshot(benchmark::State& st) {
    const draw::Canvas shot = screenshot();
    const auto file = shotFile("canvas");
    for (auto _ : st)
        if (!shot.savePng(file)) st.SkipWithError("the picture was not written");
    // Must come after the loop and before the removal. Every pass overwrites the same path, so
    // this is the size of one picture, not a sum.
    st.counters["file_kB"] = double(std::filesystem::file_size(file)) / 1024.0;
    std::filesystem::remove(file);
}
BENCHMARK(BM_SaveScreenshot)->Unit(benchmark::kMillisecond);

void BM_SaveScreenshotSdlImage(benchmark::State& st) {
    const draw::Canvas shot = screenshot();
    const auto file = shotFile("sdl-image");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, shot.width(), shot.height(), 32, SDL_PIXELFORMAT_ARGB8888);
    // The copy into SDL's layout happens before the timing. Rows are found by pitch, which counts
    // bytes and may be larger than width times four; the OR sets the top byte, the alpha in
    // ARGB8888, to opaque.
    for (int y = 0; y < shot.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < shot.width(); ++x) row[x] = shot.pixel(x, y) | 0xFF000000u;
    }
    for (auto _ : st)
        if (IMG_SavePNG(s, file.c_str()) != 0) st.SkipWithError("the picture was not written");
    SDL_FreeSurface(s);
    st.counters["file_kB"] = double(std::filesystem::file_size(file)) / 1024.0;
    std::filesystem::remove(file);
}
BENCHMARK(BM_SaveScreenshotSdlImage)->Unit(benchmark::kMillisecond);

void registerModules() {
    engine::registerDrawing();
}
}  // namespace

int main(int argc, char** argv) {
    return bench::RatioReporter::runMain(argc, argv, {{"BM_SaveScreenshot", "BM_SaveScreenshotSdlImage"}},
                                         registerModules);
}
