/*
 * Checks that hover and press messages tween a button's scale to multiples of its rest scale and
 * back again. The fixture gives the button a scale of 2 before it adds the effect; each test then
 * sends messages, advances the loop in small steps and reads the scale. With a rest scale other
 * than 1, an effect that set absolute scales would fail here.
 */
#include "UiFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/ui/ButtonScale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;
using namespace ui_testing;

namespace {

struct Step {
    std::string message;
    bool on;
    float scaleAfter;  // the target's scale 0.2 s later (rest 2)
};

class ButtonScaleTest : public ::testing::Test {
protected:
    TestLoop loop;
    GameObject* button = nullptr;
    ButtonScale* effect = nullptr;

    void SetUp() override {
        button = loop.create("Button");
        button->transform()->setLocalScale(Vec3{2, 2, 2});
        effect = button->addComponent<ButtonScale>();
    }
    float scale() const { return button->transform()->localScale().x; }
    void wait(double seconds) {
        // The 1e-9 margin keeps rounding in the summed t from adding a step: wait(0.25) runs five
        // steps of 0.05 s.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) loop.stepSeconds(0.05);
    }
};

}  // namespace

TEST_F(ButtonScaleTest, PressAndHoverScaleFromTheRestScaleAndBack) {
    // The rows run in order on one button, so each expected scale depends on the hover and press
    // state left by the rows before it.
    const std::vector<Step> steps = {
        {"OnPress", true, 2.1f},   // pressed 1.05
        {"OnPress", false, 2.0f},  // released, not hovered: rest
        {"OnHover", true, 2.2f},   // hover 1.1
        {"OnPress", true, 2.1f},
        {"OnPress", false, 2.2f},  // released while hovered: hover scale
        {"OnHover", false, 2.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message + (s.on ? " true" : " false"));
        button->sendMessage(s.message, Value(s.on));
        wait(0.25);
        EXPECT_NEAR(scale(), s.scaleAfter, 1e-4);
    }
}

TEST_F(ButtonScaleTest, RunsOnWallClockAndHalfwayIsBetween) {
    // A time scale of 0 stops scaled game time, so the scale can only move if the tween runs on
    // unscaled time.
    loop.world().clock().setTimeScale(0);
    button->sendMessage("OnHover", Value(true));
    wait(0.1);
    EXPECT_GT(scale(), 2.0f);
    EXPECT_LT(scale(), 2.2f);
    wait(0.15);
    EXPECT_NEAR(scale(), 2.2f, 1e-4);
}

TEST_F(ButtonScaleTest, ADisabledEffectIgnoresMessagesAndDisablingRestoresTheRestScale) {
    button->sendMessage("OnHover", Value(true));
    wait(0.1);
    effect->setEnabled(false);
    EXPECT_FLOAT_EQ(scale(), 2.0f);
    wait(0.3);
    EXPECT_FLOAT_EQ(scale(), 2.0f);  // the running tween was stopped
    button->sendMessage("OnPress", Value(true));
    wait(0.3);
    EXPECT_FLOAT_EQ(scale(), 2.0f);
    effect->setEnabled(true);
    button->sendMessage("OnPress", Value(true));
    wait(0.3);
    EXPECT_NEAR(scale(), 2.1f, 1e-4);
}

TEST_F(ButtonScaleTest, ATweenTargetScalesInsteadOfItsOwnObject) {
    GameObject* icon = loop.create("Icon");
    // The icon has its own rest scale of 1, so a press takes it to 1.05 while the button stays at
    // 2.
    effect->tweenTarget = Ref<GameObject>(icon);
    button->sendMessage("OnPress", Value(true));
    wait(0.3);
    EXPECT_NEAR(icon->transform()->localScale().y, 1.05f, 1e-4);
    EXPECT_FLOAT_EQ(scale(), 2.0f);
}
