/*
 * Renders a fixture scene to PNG files and compares the pixels read back with what the widgets and
 * the camera should have put there. A Drawn loads the scene and keeps a first picture in shot, and
 * rectOf gives the area of that picture a widget covers. A test that changes a widget then asks
 * for a capture, steps the loop and loads the file, in that order, because the step is what draws
 * and writes it.
 */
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
#include "engine/draw/FrameRenderer.h"
#include "engine/draw/UiPass.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using engine::draw::Canvas;

namespace {
// Takes one 8-bit channel from an ARGB pixel: shift 16 is red, 8 green and 0 blue, so 0xFF204060
// gives 0x20, 0x40 and 0x60.
int channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

struct Drawn {
    TestLoop loop{{.contentRoot = std::string(MORVANE_SOURCE_DIR) + "/tests/present/fixtures"}};
    // A failed load leaves this 1 by 1 picture. The constructor can only use EXPECT checks, since
    // an ASSERT returns from its function, which a constructor does not allow.
    Canvas shot{1, 1};
    Drawn() {
        loop.world().screen() = {1136, 640};
        EXPECT_TRUE(loop.world().loadSceneNow("Fixture"));
        EXPECT_EQ(loop.world().contentErrors(), 0);
        loop.step();
        draw::FrameRenderer::of(loop.world()).captureScreenshot("fixture.png");
        loop.step();
        auto png = Canvas::loadPng(loop.storageDir() / "fixture.png");
        EXPECT_TRUE(png);
        if (png) shot = *png;
    }
    // The path must find an object with a widget that has a screen rectangle, since both results
    // are used directly. Rows count from the top, as in Canvas::pixel.
    draw::RectI rectOf(const char* path) {
        auto* w = GameObject::find(path)->getComponent<ui::Widget>();
        return *draw::UiPass::screenRect(loop.world(), *w, shot.height());
    }
};
}  // namespace

TEST(Drawing, FixtureSceneShowsTheSpriteTheLabelAndTheCube) {
    Drawn d;
    ASSERT_EQ(d.shot.width(), 1136);
    // The sprite: its name colour tinted red, inside its rectangle.
    auto r = d.rectOf("UI Root/Badge");
    EXPECT_EQ(r.w, 120);
    EXPECT_EQ(r.h, 80);
    // The red tint leaves only the red part of the name colour, so green and blue must be exactly
    // 0 while red may be 2 levels off.
    Color expect = draw::UiPass::nameColor("badge");
    uint32_t inside = d.shot.pixel(r.x + r.w - 5, r.y + r.h - 5);
    EXPECT_NEAR(channel(inside, 16), std::lround(expect.r * 255), 2);
    EXPECT_EQ(channel(inside, 8), 0);
    EXPECT_EQ(channel(inside, 0), 0);
    uint32_t outside = d.shot.pixel(r.x + r.w + 10, r.y + r.h / 2);
    EXPECT_NE(outside, inside);
    // The label: bright text pixels inside its rectangle.
    auto l = d.rectOf("UI Root/Title");
    int lit = 0;
    // The background's blue is about 77 of 255, so a threshold of 200 counts text pixels only.
    for (int y = l.y; y < l.y + l.h; ++y)
        for (int x = l.x; x < l.x + l.w; ++x) lit += channel(d.shot.pixel(x, y), 0) > 200;
    EXPECT_GT(lit, 100);
    // The cube: red at its projected place on the camera's background.
    auto* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    Vec3 s = cam->worldToScreenPoint({3, 0, 0});
    // Screen points have y going up and pictures have rows going down: y 0 is row 639 of 640.
    uint32_t cube = d.shot.pixel(int(s.x), d.shot.height() - 1 - int(s.y));
    EXPECT_EQ(channel(cube, 16), 255);
    EXPECT_EQ(channel(cube, 8), 0);
    uint32_t sky = d.shot.pixel(5, d.shot.height() / 2);
    EXPECT_NEAR(channel(sky, 0), std::lround(0.3 * 255), 2);
}

TEST(Drawing, FilledSpritesShowTheirFillAmountAndHiddenWidgetsDrawNothing) {
    Drawn d;
    auto* badge = GameObject::find("UI Root/Badge")->getComponent<ui::Sprite>();
    badge->setType(ui::SpriteType::Filled);
    badge->setFillDirection(ui::FillDirection::Horizontal);
    badge->setFillAmount(0.25f);
    auto* title = GameObject::find("UI Root/Title");
    // Measured before the label is hidden, so the lookup does not depend on finding an inactive
    // object.
    auto l = d.rectOf("UI Root/Title");
    title->setActive(false);
    draw::FrameRenderer::of(d.loop.world()).captureScreenshot("fill.png");
    d.loop.step();
    auto png = Canvas::loadPng(d.loop.storageDir() / "fill.png");
    ASSERT_TRUE(png);
    auto r = d.rectOf("UI Root/Badge");
    // A quarter of the 120 pixels is 30: the left sample, 15 pixels in, is inside the fill and the
    // right one, 105 in, is outside.
    uint32_t left = png->pixel(r.x + r.w / 8, r.y + r.h / 2);
    uint32_t right = png->pixel(r.x + r.w * 7 / 8, r.y + r.h / 2);
    EXPECT_EQ(channel(left, 8), 0);
    EXPECT_GT(channel(left, 16), 100);
    EXPECT_NE(left, right);
    // The label's area is background now.
    int lit = 0;
    for (int y = l.y; y < l.y + l.h; ++y)
        for (int x = l.x; x < l.x + l.w; ++x) lit += channel(png->pixel(x, y), 0) > 200;
    EXPECT_EQ(lit, 0);
}

// A fill at its whole amount, every way it runs and inverted or not, shows the sprite whole;
// just below it, some of the sprite is left out.
TEST(Drawing, AWholeFillShowsTheWholeSprite) {
    Drawn d;
    auto* badge = GameObject::find("UI Root/Badge")->getComponent<ui::Sprite>();
    const auto r = d.rectOf("UI Root/Badge");
    const auto drawnNow = [&](const std::string& file) {
        draw::FrameRenderer::of(d.loop.world()).captureScreenshot(file);
        d.loop.step();
        return Canvas::loadPng(d.loop.storageDir() / file).value_or(Canvas(1, 1));
    };
    const auto badgePixels = [&](const Canvas& c) {
        std::vector<uint32_t> out;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) out.push_back(c.pixel(x, y));
        return out;
    };
    // The reference is the picture taken before the sprite is switched to Filled.
    const auto whole = badgePixels(d.shot);
    badge->setType(ui::SpriteType::Filled);
    for (const auto direction : {ui::FillDirection::Horizontal, ui::FillDirection::Vertical, ui::FillDirection::Radial360})
        for (const bool inverted : {false, true}) {
            badge->setFillDirection(direction);
            badge->setInvert(inverted);
            badge->setFillAmount(1);
            EXPECT_EQ(badgePixels(drawnNow("whole.png")), whole) << int(direction) << inverted;
            badge->setFillAmount(0.9f);
            EXPECT_NE(badgePixels(drawnNow("most.png")), whole) << int(direction) << inverted;
        }
}
