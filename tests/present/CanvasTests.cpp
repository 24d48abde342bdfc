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
#include "engine/draw/Canvas.h"
#include "engine/draw/Font.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

using namespace engine;
using namespace engine::draw;

namespace {
uint32_t argb(int a, int r, int g, int b) { return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }
}

TEST(Canvas, FillBlendsAndClips) {
    Canvas c(20, 10);
    c.clear(Color::black());
    c.fillRect(2, 2, 4, 4, Color(1, 0, 0, 1));
    EXPECT_EQ(c.pixel(3, 3), argb(255, 255, 0, 0));
    EXPECT_EQ(c.pixel(6, 3), argb(255, 0, 0, 0));
    c.fillRect(2, 2, 4, 4, Color(0, 0, 1, 0.5f));
    uint32_t p = c.pixel(3, 3);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 127, 1);
    EXPECT_NEAR(int(p & 0xFF), 128, 1);
    c.setClip(RectI{10, 0, 5, 10});
    c.fillRect(0, 0, 20, 10, Color(0, 1, 0, 1));
    EXPECT_EQ(c.pixel(12, 5), argb(255, 0, 255, 0));
    EXPECT_EQ(c.pixel(9, 5) & 0x00FF00u, 0u);
    EXPECT_EQ(c.pixel(15, 5) & 0x00FF00u, 0u);
}

TEST(Canvas, PngRoundTripWithSuperSize) {
    TestLoop loop;
    Canvas c(8, 4);
    c.clear(Color(0, 0, 0, 1));
    c.fillRect(0, 0, 4, 4, Color(1, 1, 0, 1));
    auto file = loop.storageDir() / "pic.png";
    ASSERT_TRUE(c.savePng(file, 2));
    auto back = Canvas::loadPng(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 16);
    EXPECT_EQ(back->height(), 8);
    EXPECT_EQ(back->pixel(7, 7), argb(255, 255, 255, 0));
    EXPECT_EQ(back->pixel(8, 0), argb(255, 0, 0, 0));
    EXPECT_FALSE(c.savePng("/proc/no/such/dir/x.png"));
}

namespace {
// The picture as SDL_image writes it (libpng at its default compression), from the canvas's
// pixels made opaque and scaled up: the size the game's own writer is measured against.
std::string sdlImagePng(const Canvas& c, int k, const std::filesystem::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.width() * k, c.height() * k, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x) row[x] = c.pixel(x / k, y / k) | 0xFF000000u;
    }
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok ? files::read(file).value_or("") : "";
}

// Flat areas, gradients both ways, hard edges, soft text-like strokes and noise: rows where each
// of the five filters wins.
Canvas mixedPicture(int w, int h, uint32_t seed) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const uint32_t noise = seed >> 8;
            uint32_t px;
            switch ((y / 5) % 6) {
                case 0: px = 0x203040; break;
                case 1: px = (uint32_t(x * 3) & 0xFF) << 16 | (uint32_t(y * 5) & 0xFF) << 8 | 0x80; break;
                case 2: px = noise & 0xFFFFFF; break;
                case 3: px = ((x / 7 + y / 3) % 2) ? 0xF0E0D0 : 0x102030; break;
                case 4: px = (uint32_t(x + y) & 0xFF) * 0x010101u ^ (noise & 0x070707); break;
                default: px = (uint32_t(x * x + y) & 0xFF) << 8 | (uint32_t(255 - y * 4) & 0xFF); break;
            }
            c.pixels()[size_t(y) * size_t(w) + size_t(x)] = (noise & 0xFF000000u) | px;  // alpha is not kept
        }
    return c;
}
}  // namespace

// Every written picture reads back (through libpng, which checks each chunk's checksum and the
// compressed stream's) as exactly its pixels, opaque and scaled up, and the fast compression
// keeps the files within twice the size of libpng's own (a game screenshot: about 1.7 times).
TEST(Canvas, PngFilesReadBackAsTheirPixelsWithinTwiceLibpngsSize) {
    TestLoop loop;
    auto shot = Canvas::loadPng(std::filesystem::path(MORVANE_SOURCE_DIR) / "docs/demo-home.png");
    ASSERT_TRUE(shot);
    Canvas tiny(1, 1);
    tiny.clear(Color(0.2f, 0.4f, 0.6f, 1));
    struct Case {
        const char* what;
        Canvas canvas;
        int superSize;
    };
    const Case cases[] = {
        {"a game screenshot", *shot, 1},
        {"mixed rows", mixedPicture(97, 90, 7), 1},
        {"mixed rows, scaled up", mixedPicture(31, 30, 9), 3},
        {"one row", mixedPicture(50, 1, 3), 1},
        {"one column", mixedPicture(1, 40, 5), 1},
        {"one pixel", tiny, 1},
        {"one pixel, scaled up", tiny, 2},
    };
    for (const auto& c : cases) {
        const auto ours = loop.storageDir() / "ours.png";
        ASSERT_TRUE(c.canvas.savePng(ours, c.superSize)) << c.what;
        auto back = Canvas::loadPng(ours);
        ASSERT_TRUE(back) << c.what;
        ASSERT_EQ(back->width(), c.canvas.width() * c.superSize) << c.what;
        ASSERT_EQ(back->height(), c.canvas.height() * c.superSize) << c.what;
        int wrong = 0;
        for (int y = 0; y < back->height(); ++y)
            for (int x = 0; x < back->width(); ++x)
                wrong += back->pixel(x, y) != (c.canvas.pixel(x / c.superSize, y / c.superSize) | 0xFF000000u);
        EXPECT_EQ(wrong, 0) << c.what;
        const std::string libpng = sdlImagePng(c.canvas, c.superSize, loop.storageDir() / "sdl.png");
        ASSERT_FALSE(libpng.empty()) << c.what;
        EXPECT_LE(double(std::filesystem::file_size(ours)), 2.0 * double(libpng.size()) + 64) << c.what;
    }
}

// The same pixels always make the same file, and a new picture replaces the old one whole
// (no temporary file is left beside it).
TEST(Canvas, PngFilesAreTheSameForTheSamePixels) {
    TestLoop loop;
    const auto dir = loop.storageDir() / "same";
    const Canvas picture = mixedPicture(120, 70, 11);
    ASSERT_TRUE(picture.savePng(dir / "a.png"));
    ASSERT_TRUE(mixedPicture(60, 20, 12).savePng(dir / "b.png"));
    ASSERT_TRUE(picture.savePng(dir / "b.png"));
    EXPECT_EQ(files::read(dir / "a.png").value_or("a"), files::read(dir / "b.png").value_or("b"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
}

// Each block of the shrunk picture is the rounded mean of its pixels; a ragged edge is dropped.
TEST(Canvas, ShrinkingAveragesEachBlock) {
    Canvas c(5, 2);
    c.clear(Color(0, 0, 0, 1));
    c.fillRect(0, 0, 1, 2, Color(1, 1, 1, 1));  // the first block: half white
    c.fillRect(2, 0, 2, 2, Color(1, 0, 0, 1));  // the second block: all red
    Canvas small = c.shrunk(2);
    ASSERT_EQ(small.width(), 2);
    ASSERT_EQ(small.height(), 1);
    EXPECT_EQ(small.pixel(0, 0), argb(255, 128, 128, 128));
    EXPECT_EQ(small.pixel(1, 0), argb(255, 255, 0, 0));
}

// Every channel, alpha too, is its own rounded mean, for blocks whose count is a power of two
// and ones whose count is not, on pictures with ragged edges and ones smaller than a block.
TEST(Canvas, ShrinkingAveragesEveryChannelForAnyBlockSize) {
    struct Case {
        int w, h, by;
    };
    for (const Case k : {Case{9, 7, 2}, Case{10, 9, 3}, Case{17, 12, 4}, Case{8, 8, 16}, Case{40, 33, 5}, Case{3, 9, 4}}) {
        Canvas c(k.w, k.h);
        uint32_t seed = uint32_t(k.w * 31 + k.by);
        for (auto& p : c.pixels()) p = seed = seed * 1664525u + 1013904223u;
        const Canvas small = c.shrunk(k.by);
        ASSERT_EQ(small.width(), std::max(1, k.w / k.by));
        ASSERT_EQ(small.height(), std::max(1, k.h / k.by));
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) {
                uint32_t want = 0;
                for (int ch = 0; ch < 4; ++ch) {
                    uint32_t sum = 0, n = 0;
                    for (int yy = y * k.by; yy < std::min(k.h, (y + 1) * k.by); ++yy)
                        for (int xx = x * k.by; xx < std::min(k.w, (x + 1) * k.by); ++xx, ++n) sum += (c.pixel(xx, yy) >> (8 * ch)) & 0xFF;
                    want |= ((sum + n / 2) / n) << (8 * ch);
                }
                ASSERT_EQ(small.pixel(x, y), want) << k.w << "x" << k.h << " by " << k.by << " at " << x << "," << y;
            }
        // Made in memory that held other pixels, more of them or fewer: the same picture.
        for (const size_t held : {size_t(3), size_t(k.w * k.h)})
            EXPECT_EQ(c.shrunk(k.by, std::vector<uint32_t>(held, 0xDEADBEEFu)).pixels(), small.pixels()) << held;
    }
}

TEST(Font, DrawsKoreanTextPixels) {
    Canvas c(200, 40);
    c.clear(Color::black());
    Font& f = Font::shared();
    ASSERT_TRUE(f.available()) << "a Korean-capable font must be installed (fonts-nanum)";
    int w = f.drawLine(c, "버전 체크중입니다", 2, 2, 16, Color::white(), Color::white());
    EXPECT_GT(w, 40);
    int lit = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) lit += (c.pixel(x, y) & 0xFF) > 128;
    EXPECT_GT(lit, 50);
    EXPECT_GT(f.measure("가나다", 16).first, f.measure("가", 16).first);
    // Measured lines are kept by text and size: asked again, the same; another size, another.
    const auto small = f.measure("버전", 12), large = f.measure("버전", 24);
    EXPECT_LT(small.first, large.first);
    EXPECT_LT(small.second, large.second);
    EXPECT_EQ(f.measure("버전", 12), small);
    EXPECT_EQ(f.measure("버전", 24), large);
}

// A row of coverage blends each pixel as blending it alone does, inside the clip only, rows
// and columns outside it (left, right, above, below) untouched.
TEST(Canvas, BlendingARowOfCoverageIsBlendingEachPixel) {
    std::vector<uint8_t> coverage(40);
    for (size_t i = 0; i < coverage.size(); ++i) coverage[i] = uint8_t(i % 5 == 0 ? 0 : (i * 37) % 256);
    const Color colour(0.9f, 0.4f, 0.2f, 0.7f);
    struct Case {
        int x, y;
    };
    for (const Case k : {Case{0, 3}, Case{-7, 4}, Case{20, 5}, Case{5, 1}, Case{5, 12}, Case{-50, 6}}) {
        Canvas rows(48, 16), pixels(48, 16);
        for (Canvas* c : {&rows, &pixels}) {
            c->clear(Color(0.1f, 0.3f, 0.5f, 0.6f));
            c->setClip(RectI{2, 2, 40, 10});
        }
        rows.blendCoverage(k.x, k.y, coverage.data(), int(coverage.size()), colour);
        for (int i = 0; i < int(coverage.size()); ++i)
            if (coverage[size_t(i)])
                pixels.blend(k.x + i, k.y, Color(colour.r, colour.g, colour.b, colour.a * float(coverage[size_t(i)]) / 255.0f));
        EXPECT_EQ(rows.pixels(), pixels.pixels()) << k.x << "," << k.y;
    }
}

TEST(FrameRenderer, ScreenshotsAreTakenAtTheEndOfTheFrameWithEveryPass) {
    TestLoop loop;
    loop.world().screen() = {64, 32};
    auto& r = draw::FrameRenderer::of(loop.world());
    std::vector<std::string> order;
    r.addPass(FrameRenderer::kUiPass, [&](Canvas& c) {
        order.push_back("ui");
        c.fillRect(0, 0, 8, 8, Color(0, 0, 1, 1));
    });
    r.addPass(FrameRenderer::kWorldPass, [&](Canvas& c) {
        order.push_back("world");
        c.fillRect(0, 0, 16, 16, Color(1, 0, 0, 1));
    });
    loop.step();
    EXPECT_TRUE(order.empty());  // nothing asked for a frame
    r.captureScreenshot("shots/a.png");
    loop.step();
    EXPECT_EQ(order, (std::vector<std::string>{"world", "ui"}));
    auto back = Canvas::loadPng(loop.storageDir() / "shots/a.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->pixel(2, 2), argb(255, 0, 0, 255));
    EXPECT_EQ(back->pixel(12, 12), argb(255, 255, 0, 0));
}

namespace {
class CaptureAtEndOfFrame : public Behaviour {
public:
    static void describe(TypeInfo<CaptureAtEndOfFrame>& t) { t.base<Behaviour>(); }
    Routine shoot() {
        co_await wait::endOfFrame();
        draw::FrameRenderer::of(world()).captureScreenshot("late.png");
    }
};
}  // namespace

TEST(FrameRenderer, ACaptureAskedAtTheEndOfTheFrameGetsThatFrame) {
    TestLoop loop;
    loop.world().screen() = {16, 16};
    auto* b = loop.create("B")->addComponent<CaptureAtEndOfFrame>();
    auto& r = draw::FrameRenderer::of(loop.world());
    b->startRoutine("shoot", b->shoot());
    loop.step();
    EXPECT_EQ(r.writtenShots().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(loop.storageDir() / "late.png"));
}
