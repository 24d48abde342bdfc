#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/World.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/draw/PictureWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using engine::draw::Canvas;
using engine::draw::FrameRenderer;
using engine::draw::PictureWriter;
namespace fs = std::filesystem;

namespace {

// A picture whose every pixel depends on its place and the seed.
Canvas pattern(int w, int h, uint32_t seed) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            c.pixels()[size_t(y) * size_t(w) + size_t(x)] = 0xFF000000u | ((y / 4) % 2 ? seed >> 8 : uint32_t(x * 3 + y));
        }
    return c;
}

PictureWriter::Picture pictureOf(const Canvas& c, const fs::path& file, int superSize = 1, int shrink = 1) {
    return {file, c.pixels(), c.width(), c.height(), superSize, shrink};
}

// Makes the renderers of the test's worlds write in the background, and puts it back.
struct BackgroundWriting {
    BackgroundWriting() { FrameRenderer::setBackgroundWriting(true); }
    ~BackgroundWriting() { FrameRenderer::setBackgroundWriting(false); }
};

}  // namespace

// The worker writes each picture with the bytes the frame's own writer gives (shrunk and
// enlarged ones too), in the order they were handed over: a file named twice ends with the
// later picture.
TEST(PictureWriter, WritesThePicturesInOrderWithTheSameBytesAsTheCanvas) {
    TestLoop loop;
    const fs::path dir = loop.storageDir();
    struct Case {
        const char* file;
        Canvas canvas;
        int superSize, shrink;
    };
    const Case cases[] = {
        {"a.png", pattern(64, 40, 1), 1, 1},
        {"half/b.png", pattern(64, 40, 2), 1, 2},
        {"c.png", pattern(9, 7, 3), 3, 1},
        {"a.png", pattern(30, 50, 4), 1, 1},  // replaces the first
        {"d.png", pattern(33, 17, 5), 1, 4},
    };
    {
        PictureWriter writer(1);
        for (const auto& c : cases) writer.write(pictureOf(c.canvas, dir / "worker" / c.file, c.superSize, c.shrink));
        writer.finish();
        EXPECT_TRUE(writer.takeFailures().empty());
    }
    for (const auto& c : cases) ASSERT_TRUE(c.canvas.savePng(dir / "canvas" / c.file, c.superSize, c.shrink)) << c.file;
    for (const auto& c : cases) {
        const auto worker = files::read(dir / "worker" / c.file);
        ASSERT_TRUE(worker) << c.file;
        EXPECT_TRUE(*worker == files::read(dir / "canvas" / c.file).value_or("")) << c.file;
    }
    const auto replaced = Canvas::loadPng(dir / "worker/a.png");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->width(), 30);
}

// A picture that cannot be written is kept as a failure, once, and the ones after it are
// still written; the writer's end waits for every picture handed over.
TEST(PictureWriter, KeepsFailuresAndItsEndWaitsForEveryPicture) {
    TestLoop loop;
    const fs::path dir = loop.storageDir();
    const Canvas c = pattern(200, 120, 9);
    std::vector<PictureWriter::Failure> failures;
    {
        PictureWriter writer;
        writer.write(pictureOf(c, "/proc/no/such/dir/x.png"));
        for (int i = 0; i < 6; ++i) writer.write(pictureOf(c, dir / ("shot-" + std::to_string(i) + ".png")));
        writer.finish();
        failures = writer.takeFailures();
        EXPECT_TRUE(writer.takeFailures().empty());
        for (int i = 6; i < 12; ++i) writer.write(pictureOf(c, dir / ("shot-" + std::to_string(i) + ".png")));
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, "/proc/no/such/dir/x.png");
    EXPECT_FALSE(failures[0].error.empty());
    for (int i = 0; i < 12; ++i) {
        const auto back = Canvas::loadPng(dir / ("shot-" + std::to_string(i) + ".png"));
        ASSERT_TRUE(back) << i;
        EXPECT_EQ(back->pixels(), c.pixels()) << i;
    }
}

// Writing in the background, a renderer logs each screenshot as it hands the frame over, and
// lists as written (once they are) only the ones that were, with the bytes the frame gives when
// written at once; a failure is logged.
TEST(PictureWriter, TheRendererHandsItsScreenshotsOverAndReportsFailures) {
    BackgroundWriting background;
    TestLoop loop;
    loop.world().screen() = {96, 48};
    auto& r = FrameRenderer::of(loop.world());
    r.addPass(FrameRenderer::kUiPass, [](Canvas& c) { c.fillRect(10, 10, 30, 20, Color(0.9f, 0.2f, 0.1f, 1)); });
    log::clearCaptured();
    r.captureScreenshot("bg.png");
    r.captureScreenshot("/proc/no/such/dir/x.png");
    loop.step();
    EXPECT_TRUE(log::capturedContains("screenshot " + (loop.storageDir() / "bg.png").string()));
    ASSERT_TRUE(r.canvas().savePng(loop.storageDir() / "at-once.png"));
    EXPECT_EQ(r.writtenShots(), (std::vector<fs::path>{loop.storageDir() / "bg.png"}));
    EXPECT_TRUE(log::capturedContains("cannot write picture /proc/no/such/dir/x.png"));
    const auto written = files::read(loop.storageDir() / "bg.png");
    ASSERT_TRUE(written);
    EXPECT_TRUE(*written == files::read(loop.storageDir() / "at-once.png").value_or(""));
}

// Frame after frame, each screenshot shows its own frame, full size or shrunk, though the
// renderer hands its canvas's own pixels over and draws the next frame into a written one's.
TEST(PictureWriter, EachFramesScreenshotShowsThatFrame) {
    BackgroundWriting background;
    TestLoop loop;
    loop.world().screen() = {64, 40};
    auto& r = FrameRenderer::of(loop.world());
    int step = 0;
    r.addPass(FrameRenderer::kUiPass, [&](Canvas& c) {
        c.fillRect(float(4 * step), 6, 10, 12, Color(0.2f, 0.8f, 0.3f, 1));
        c.fillRect(0, float(2 * step), 64, 3, Color(0.9f, 0.1f, 0.6f, 0.5f));
    });
    std::vector<Canvas> frames;
    std::vector<fs::path> asked;
    for (step = 0; step < 6; ++step) {
        const std::string name = "f" + std::to_string(step);
        // Alone; before a shrunk one; after a shrunk one and before another full-size one.
        std::vector<std::pair<std::string, int>> shots{{name + ".png", 1}};
        if (step % 3 == 1) shots.push_back({name + "-half.png", 2});
        if (step % 3 == 2) shots = {{name + "-half.png", 2}, {name + ".png", 1}, {name + "-again.png", 1}};
        for (const auto& [file, shrink] : shots) {
            r.captureScreenshot(file, 1, shrink);
            asked.push_back(loop.storageDir() / file);
        }
        loop.step();
        frames.push_back(r.canvas());
    }
    ASSERT_EQ(r.writtenShots(), asked);  // in the order they were asked for
    for (step = 0; step < 6; ++step) {
        const std::string name = "f" + std::to_string(step);
        for (const std::string& full : {name, name + "-again"}) {
            if (full != name && step % 3 != 2) continue;
            const auto back = Canvas::loadPng(loop.storageDir() / (full + ".png"));
            ASSERT_TRUE(back) << full;
            EXPECT_EQ(back->pixels(), frames[size_t(step)].pixels()) << full;
        }
        if (step % 3 == 0) continue;
        const auto half = Canvas::loadPng(loop.storageDir() / (name + "-half.png"));
        ASSERT_TRUE(half) << name;
        EXPECT_EQ(half->pixels(), frames[size_t(step)].shrunk(2).pixels()) << name;
    }
    EXPECT_NE(frames[0].pixels(), frames[1].pixels());
}
