/*
 * Drives toggles, progress bars, sliders and input fields through simulated taps, drags and typed
 * text, or by direct calls, then reads back their values and the widgets that display them. Each
 * test builds its controls under a panel from the shared fixture, whose tap and drag use the same
 * coordinates as the widget positions. Handlers write to a list or a CallLog, so the tests see how
 * often a handler ran as well as with what value.
 */
#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using namespace ui_testing;

namespace {
class ControlTest : public ::testing::Test, public UiFixture {};
}  // namespace

TEST_F(ControlTest, TogglesFlipAndRadioGroupsKeepOne) {
    auto* p = panel("P", 1);
    auto* a = widget("A", p->gameObject(), -100, 0, 50, 50)->gameObject()->addComponent<Toggle>();
    auto* b = widget("B", p->gameObject(), 100, 0, 50, 50)->gameObject()->addComponent<Toggle>();
    auto* check = widget("Check", a->gameObject(), 0, 0, 10, 10, 1, false);
    auto* single = widget("C", p->gameObject(), 0, 200, 50, 50)->gameObject()->addComponent<Toggle>();
    std::vector<bool> changes;
    single->changed().add([&](bool v) { changes.push_back(v); });
    tap(0, 200);
    tap(0, 200);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // Sharing group 7 makes the two toggles exclusive: a tap that turns b on also turns a off. The
    // toggle tapped above has no group set, so a second tap could switch it off.
    a->setGroup(7);
    b->setGroup(7);
    (void)check;
    tap(-100, 0);
    EXPECT_TRUE(a->value());
    tap(100, 0);
    EXPECT_TRUE(b->value());
    EXPECT_FALSE(a->value());
    tap(100, 0);  // a radio button only switches on
    EXPECT_TRUE(b->value());
}

TEST_F(ControlTest, ProgressBarShowsItsValueOnTheForeground) {
    auto* p = panel("P", 1);
    auto* barObj = loop.create("Bar", p->transform());
    auto* fill = widget<Sprite>("Fill", barObj, 0, 0, 200, 20, 0, false);
    fill->setType(SpriteType::Filled);
    auto* bar = barObj->addComponent<ProgressBar>();
    bar->setForeground(fill);
    auto* target = loop.create("T");
    auto* log = target->addComponent<CallLog>();
    addHandler(bar->onChange(), target, "onValue");
    bar->setValue(0.25f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    bar->setValue(0.25f);  // no change, no call
    EXPECT_EQ(log->calls, (std::vector<std::string>{"value:0.250000"}));

    // A plain widget shows the value by its width; steps snap the value.
    auto* plain = widget("Plain", barObj, 0, 0, 200, 20, 0, false);
    bar->setForeground(plain);
    // Five steps put the stops at 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25 and the 200 wide
    // widget shrinks to 50.
    bar->setNumberOfSteps(5);
    bar->setValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_EQ(plain->width(), 50);
    // A value above 1 is held at 1, so the widget returns to its full width of 200 and not to 400.
    bar->setValue(2);
    EXPECT_EQ(plain->width(), 200);
}

TEST_F(ControlTest, SliderFollowsTheTouch) {
    auto* p = panel("P", 1);
    auto* back = widget("Slider", p->gameObject(), 0, 0, 400, 40);
    // With left pivots both widgets run from x = 0 to x = 400, so a touch at 100 gives 100 / 400 =
    // 0.25 and a foreground 100 wide.
    back->setPivot(Pivot::Left);
    auto* fg = widget("Fg", back->gameObject(), 0, 0, 400, 40, 1, false);
    fg->setPivot(Pivot::Left);
    auto* slider = back->gameObject()->addComponent<Slider>();
    slider->setForeground(fg);
    tap(100, 0);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
    EXPECT_EQ(fg->width(), 100);
    drag(100, 0, 300, 0);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
}

TEST_F(ControlTest, InputFieldLimitsPasswordsSubmitsAndCanBeDisabled) {
    auto* p = panel("P", 1);
    auto* box = widget("Coupon", p->gameObject(), 0, 0, 300, 40);
    auto* label = widget<Label>("Label", box->gameObject(), 0, 0, 300, 40, 1, false);
    auto* field = box->gameObject()->addComponent<InputField>();
    auto* target = loop.create("T");
    auto* log = target->addComponent<CallLog>();
    addHandler(field->onSubmit(), target, "onText");
    // The limit counts characters, not bytes: a Hangul syllable takes three bytes in UTF-8, yet
    // five of the six are kept.
    field->setCharacterLimit(5);
    field->setValue("쿠폰코드입력");
    EXPECT_EQ(field->value(), "쿠폰코드입");
    EXPECT_EQ(label->text(), "쿠폰코드입");

    field->typeText("x");  // not selected: ignored
    EXPECT_EQ(field->value(), "쿠폰코드입");
    field->setValue("ab");
    tap(0, 0);
    EXPECT_TRUE(field->selected());
    // Typed text arrives through the input, at the next frame.
    loop.world().input().typeText("cdefg");
    loop.step();
    EXPECT_EQ(field->value(), "abcde");
    loop.world().input().pressKey("backspace");
    loop.step();
    loop.world().input().releaseKey("backspace");
    EXPECT_EQ(field->value(), "abcd");
    // The password type masks only the label, one star per character; the value stays "abcd", and
    // that is what the submit handler receives below.
    field->setInputType(InputType::Password);
    EXPECT_EQ(label->text(), "****");
    loop.world().input().pressKey("return");
    loop.step();
    EXPECT_EQ(log->calls, (std::vector<std::string>{"text:abcd"}));
    EXPECT_FALSE(field->selected());

    // Disabling input stops a tap from selecting the field, but code can still set the value, and
    // the limit still cuts it to five characters.
    field->setInputEnabled(false);
    tap(0, 0);
    EXPECT_FALSE(field->selected());
    field->setValue("set by code");
    EXPECT_EQ(field->value(), "set b");
}
