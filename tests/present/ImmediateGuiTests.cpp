// The immediate-mode GUI pass: drawers ask for buttons every frame, a press inside one answers
// true in that frame only, disabled or destroyed owners draw nothing, and the frame shows them.
#include "engine/Component.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TestLoop.h"
#include "engine/World.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/ui/ImmediateGui.h"

#include <gtest/gtest.h>

#include <vector>

using engine::ui::ImmediateGui;

namespace {

struct Panel {
    engine::TestLoop loop;
    engine::Behaviour* owner = nullptr;
    std::vector<std::vector<bool>> presses;  // per pass: first, second
    Panel() {
        loop.world().screen() = {800, 600};
        owner = loop.create("Buttons")->addComponent<engine::Behaviour>();
        ImmediateGui::of(loop.world()).add(*owner, [this](ImmediateGui& gui) {
            // Both answers are stored before they are recorded, so both buttons are asked for in
            // every pass, even when the first is pressed.
            const bool a = gui.button(0, 0, 100, 60, "forward");
            const bool b = gui.button(0, 60, 100, 60, "right");
            presses.push_back({a, b});
        });
    }
    // Presses pointer 0 at a GUI point (top-left origin) and lets one frame run.
    void pressAt(float x, float y) {
        // The input counts y from the bottom of the 600-pixel screen, so GUI y 90 becomes 510.
        loop.world().input().pressPointer(0, {x, 600 - y});
        loop.step();
        // The release gets a frame of its own, so one call adds two entries to presses: the press
        // first, then the frame after it.
        loop.world().input().releasePointer(0, {x, 600 - y});
        loop.step();
    }
};

TEST(ImmediateGui, AButtonAnswersTheFrameThePointerGoesDownInsideIt) {
    Panel p;
    p.loop.step();
    ASSERT_EQ(p.presses.size(), 1u);
    EXPECT_EQ(p.presses.back(), (std::vector<bool>{false, false}));
    p.pressAt(50, 90);  // inside "right"
    ASSERT_EQ(p.presses.size(), 3u);
    EXPECT_EQ(p.presses[1], (std::vector<bool>{false, true}));
    EXPECT_EQ(p.presses[2], (std::vector<bool>{false, false})) << "only in the frame of the press";
    p.pressAt(150, 30);  // beside both
    EXPECT_EQ(p.presses[3], (std::vector<bool>{false, false}));
    // The controls of the latest pass stay readable after the step, in the order they were asked
    // for.
    const auto& shown = ImmediateGui::of(p.loop.world()).controls();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].label, "right");
    EXPECT_EQ(shown[1].y, 60);
}

TEST(ImmediateGui, DisabledOrDestroyedOwnersDrawNothing) {
    Panel p;
    // Disabled before the first frame, so not even one pass may be recorded.
    p.owner->setEnabled(false);
    p.loop.step(2);
    EXPECT_TRUE(p.presses.empty());
    EXPECT_TRUE(ImmediateGui::of(p.loop.world()).controls().empty());
    p.owner->setEnabled(true);
    p.loop.step();
    EXPECT_EQ(p.presses.size(), 1u);
    // The count must stay at the 1 reached while the owner was enabled.
    p.loop.world().destroy(p.owner->gameObject());
    p.loop.step(2);
    EXPECT_EQ(p.presses.size(), 1u);
}

TEST(ImmediateGui, TheFrameShowsTheButtonsAboveEverythingElse) {
    Panel p;
    // The step runs the drawer and collects its buttons; drawFrame then paints them into the
    // renderer's canvas without a screenshot being asked for.
    p.loop.step();
    auto& r = engine::draw::FrameRenderer::of(p.loop.world());
    r.drawFrame();
    const engine::draw::Canvas& c = r.canvas();
    // Pixels lie row by row, so with a width of 800 the point (50, 100), inside the second button,
    // is index 80050.
    const auto px = [&c](int x, int y) { return c.pixels()[static_cast<size_t>(y * c.width() + x)]; };
    const uint32_t inside = px(50, 100), outside = px(400, 300);
    EXPECT_NE(inside, outside) << "a box where the button is";
}

}  // namespace
