/*
 * Sends taps and drags through the UI and checks which object receives the press, release, click
 * and drag calls. The tests stack widgets in panels, or load a scene from JSON, and attach a
 * CallLog to the possible receivers; its entries show the order of the calls as well as their
 * number. They cover the choice of the topmost widget, panel clipping, the fallback to the world
 * picker, the drag threshold and the way buttons pass clicks to named methods on a target.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonMessage.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using namespace ui_testing;

namespace {
class HitTest : public ::testing::Test, public UiFixture {};
}  // namespace

TEST_F(HitTest, ClickOnOverlappingWidgetsReachesOnlyTheTopmost) {
    auto* low = panel("Low", 1);
    auto* high = panel("High", 2);
    // The widget in the higher panel wins over a higher widget depth in the lower panel.
    auto* under = widget("Under", low->gameObject(), 0, 0, 100, 100, 50);
    auto* over = widget("Over", high->gameObject(), 20, 0, 100, 100, 0);
    auto* inPanel = widget("SamePanelHigher", high->gameObject(), 20, 0, 40, 40, 5);
    auto* logUnder = under->gameObject()->addComponent<CallLog>();
    auto* logOver = over->gameObject()->addComponent<CallLog>();
    auto* logTop = inPanel->gameObject()->addComponent<CallLog>();

    // All three widgets cover this point. "Over" beats "Under" by panel depth, 2 against 1, and
    // the small widget beats "Over" by widget depth, 5 against 0.
    tap(20, 0);
    EXPECT_EQ(logTop->calls, (std::vector<std::string>{"press", "release", "click"}));
    EXPECT_TRUE(logOver->calls.empty());
    EXPECT_TRUE(logUnder->calls.empty());
    tap(60, 40);  // outside the small widget, inside "Over"
    // One complete tap adds three entries (press, release, click), so the count of 6 further down
    // means two taps.
    EXPECT_EQ(logOver->calls.size(), 3u);
    tap(-45, 0);  // only "Under" is there
    EXPECT_EQ(logUnder->calls.size(), 3u);

    // A disabled touch area no longer catches anything.
    inPanel->gameObject()->getComponent<TouchArea>()->setEnabled(false);
    tap(20, 0);
    EXPECT_EQ(logOver->calls.size(), 6u);
    EXPECT_EQ(logTop->calls.size(), 3u);
}

TEST_F(HitTest, ClippingAndTheWorldPickerDecideTheMisses) {
    auto* p = panel("Clip", 1);
    p->setClipping(Clipping::SoftClip);
    p->setClipRegion({0, 0, 200, 100});
    // The item spans x = 50 to 110 but the clip region ends at x = 100, so a tap at 60 hits it and
    // one at 105 is inside the item yet clipped away.
    auto* w = widget("Item", p->gameObject(), 80, 0, 60, 60);
    auto* log = w->gameObject()->addComponent<CallLog>();
    auto* ground = loop.create("Ground");
    auto* groundLog = ground->addComponent<CallLog>();
    std::vector<Vec2> asked;
    // A touch that no widget catches is offered to the world picker, and the object it returns
    // gets the same calls as a widget would.
    loop.world().input().worldPicker = [&](Vec2 pt) {
        asked.push_back(pt);
        return ground;
    };
    tap(60, 0);  // visible part of the item
    EXPECT_EQ(log->calls.size(), 3u);
    tap(105, 0);  // the item's clipped part: goes to the world
    EXPECT_EQ(log->calls.size(), 3u);
    EXPECT_EQ(groundLog->calls, (std::vector<std::string>{"press", "release", "click"}));
    ASSERT_FALSE(asked.empty());
    // The first point asked for is that of the second tap, which shows that the tap caught by the
    // item never reached the picker.
    EXPECT_EQ(asked.front(), screen(105, 0));
    EXPECT_FALSE(UICamera::isOverUI());
}

TEST_F(HitTest, ReleaseElsewhereOrDraggingIsNoClick) {
    auto* p = panel("P", 1);
    auto* w = widget("W", p->gameObject(), 0, 0, 100, 100);
    auto* log = w->gameObject()->addComponent<CallLog>();
    // The widget ends at x = 50, so the pointer is released outside it. The pressed widget still
    // receives the end of the drag and the release, but no click.
    drag(0, 0, 200, 0);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"press", "dragstart", "dragend", "release"}));
    log->calls.clear();
    drag(0, 0, 3, 0, 1);  // under the drag threshold, still over the widget
    EXPECT_EQ(log->calls, (std::vector<std::string>{"press", "release", "click"}));
}

TEST_F(HitTest, ButtonCallsHandlersByNameWithTheTouchedObject) {
    auto* p = panel("P", 1);
    auto* w = widget("Start", p->gameObject(), 0, 0, 100, 50);
    auto* button = w->gameObject()->addComponent<Button>();
    auto* target = loop.create("Target");
    auto* log = target->addComponent<CallLog>();
    std::string seenTouched;
    Button* seenCurrent = nullptr;
    // Button::current() is set while the handlers run and null again afterwards, so it has to be
    // captured inside the handler.
    button->clicked().add([&](Button& b) {
        seenCurrent = Button::current();
        seenTouched = UICamera::touchedObject() ? UICamera::touchedObject()->name() : "";
        EXPECT_EQ(&b, button);
    });
    // Setting a target by name leaves the listener added in code in place, and addTarget appends
    // to the list, so one tap runs all three.
    button->setTarget(target, "onTouched");
    button->addTarget(target, "onPlain");
    tap(0, 0);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"touched:Start", "plain"}));
    EXPECT_EQ(seenCurrent, button);
    EXPECT_EQ(seenTouched, "Start");
    EXPECT_EQ(Button::current(), nullptr);

    // Removal matches target and method together, so "onPlain" on the same target stays bound.
    EXPECT_TRUE(button->removeTarget(target, "onTouched"));
    log->calls.clear();
    tap(0, 0);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"plain"}));

    button->setEnabled(false);
    log->calls.clear();
    tap(0, 0);
    EXPECT_TRUE(log->calls.empty());
}

TEST_F(HitTest, ButtonMessageSendsOnItsTrigger) {
    auto* p = panel("P", 1);
    auto* w = widget("Filter", p->gameObject(), 0, 0, 1136, 640);
    auto* target = loop.create("Tutorial");
    auto* log = target->addComponent<CallLog>();
    auto* onClick = w->gameObject()->addComponent<ButtonMessage>();
    onClick->setTarget(target);
    onClick->setFunctionName("onTouched");
    auto* onPress = w->gameObject()->addComponent<ButtonMessage>();
    onPress->setTarget(target);
    onPress->setFunctionName("onPlain");
    onPress->setTrigger(ButtonTrigger::OnPress);
    tap(300, 100);
    // The order follows the touch and not the order in which the components were added: the press
    // message goes out first, the one left on the default click trigger after it.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"plain", "touched:Filter"}));
}

TEST_F(HitTest, CameraReportsTouchesAndHandlersFromFiles) {
    // The handler refers to "/Listener", which comes later in the file, so the path can only be
    // resolved once the whole scene has been read.
    loop.writeContent("scenes/Menu.json", R"({"objects": [
      {"name": "UI Root", "layer": 5, "components": [{"type": "ui.Root"}], "children": [
        {"name": "UI Camera", "components": [{"type": "ui.UICamera"}]},
        {"name": "Menu", "components": [{"type": "ui.Panel", "fields": {"depth": 3}}], "children": [
          {"name": "Go", "layer": 5, "components": [
            {"type": "ui.Sprite", "fields": {"width": 80, "height": 40}},
            {"type": "ui.TouchArea"},
            {"type": "ui.Button", "fields": {"onClick": [{"target": "/Listener", "method": "onTouched"}]}}]}
        ]}
      ]},
      {"name": "Listener", "components": [{"type": "CallLogForTests"}]}
    ]})");
    ASSERT_TRUE(loop.world().loadSceneNow("Menu"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    auto& in = loop.world().input();
    in.pressPointer(0, screen(10, 10));
    // The second pointer lies outside the 80 by 40 sprite, so it counts as a touch but adds no
    // call to the log.
    in.pressPointer(1, screen(300, 200));
    loop.step();
    EXPECT_EQ(UICamera::touchCount(), 2);
    EXPECT_EQ(UICamera::raycast(loop.world(), screen(10, 10))->name(), "Go");
    in.releasePointer(0, screen(10, 10));
    in.releasePointer(1, screen(300, 200));
    loop.step(2);
    EXPECT_EQ(UICamera::touchCount(), 0);
    // The current touch can still be read after both pointers are up, although the touch count is
    // back to 0.
    ASSERT_NE(UICamera::currentTouch(), nullptr);
    auto* log = GameObject::find("Listener")->getComponent<CallLog>();
    EXPECT_EQ(log->calls, (std::vector<std::string>{"touched:Go"}));
}

// Gives CallLog the type name used in the scene JSON above, without which the "Listener" component
// could not be created from the file.
ENGINE_COMPONENT_NAMED(ui_testing::CallLog, "CallLogForTests")
