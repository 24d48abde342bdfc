/*
 * Runs the widget tweens, components that animate one property of their own object, on a loop of
 * 60 steps per second. A tween is started by a static begin, added as a component with its fields
 * set by hand, or declared in a scene file. The tests then step part of the way to check a value
 * in between, and past the end to check the final value, the enabled state and the callbacks. A
 * frame animation on a sprite is tested in the same way.
 */
#include "UiFixture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenHeight.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/TweenWidth.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using namespace ui_testing;

namespace {
class WidgetTweenTest : public ::testing::Test {
protected:
    TestLoop loop;
    // Each call makes a new object named "W", so a test calls it once and keeps the pointer.
    Widget* widget() { return loop.create("W")->addComponent<Widget>(); }
};
}  // namespace

TEST_F(WidgetTweenTest, FinishedCallbacksRunAfterTheLastValue) {
    auto* w = widget();
    auto* log = w->gameObject()->addComponent<CallLog>();
    auto* t = TweenAlpha::begin(w->gameObject(), 0.5f, 0.0f);
    std::vector<std::string> order;
    float alphaAtFinish = -1;
    // Three ways to hear of the end are set up on one tween: this handler list, the finished()
    // event, and a receiver object with a method name. The handler and the receiver both end up in
    // the same CallLog.
    addHandler(t->onFinished, w->gameObject(), "onFinished");
    t->finished().add([&](Tweener& tw) {
        order.push_back("event");
        alphaAtFinish = w->alpha();
        EXPECT_EQ(Tweener::current(), &tw);
        // By the time callbacks run the tween is already switched off, and current() tells which
        // tween is calling.
        EXPECT_FALSE(tw.enabled());
    });
    t->eventReceiver = Ref<GameObject>(w->gameObject());
    t->callWhenFinished = "onPlain";
    EXPECT_FLOAT_EQ(w->alpha(), 1.0f);
    loop.step(15);
    // 15 steps are 0.25 s, half of the 0.5 s fade from 1 to 0.
    EXPECT_NEAR(w->alpha(), 0.5f, 1e-4);
    EXPECT_TRUE(log->calls.empty());
    loop.step(15);
    EXPECT_FLOAT_EQ(alphaAtFinish, 0.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"event"}));
    // The handler list is served before the receiver's named method.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"finished", "plain"}));
    // Extra steps after the end show that the callbacks run once and are not repeated.
    loop.step(5);
    EXPECT_EQ(log->calls.size(), 2u);
}

TEST_F(WidgetTweenTest, AReplacedAlphaTweenNeverFiresItsCallback) {
    auto* w = widget();
    int first = 0, second = 0;
    auto* t = TweenAlpha::begin(w->gameObject(), 1.0f, 0.0f);
    t->finished().add([&](Tweener&) { ++first; });
    loop.step(30);
    float mid = w->alpha();
    EXPECT_NEAR(mid, 0.5f, 1e-3);
    auto* t2 = TweenAlpha::begin(w->gameObject(), 0.5f, 1.0f);
    EXPECT_EQ(t2, t);  // one alpha tween per object
    // The second begin takes over from the value reached so far, about 0.5, so the widget does not
    // jump back to 1.
    EXPECT_FLOAT_EQ(t2->from, mid);
    t2->finished().add([&](Tweener&) { ++second; });
    loop.step(40);
    // The component is reused, but the handler added for the first run is dropped, so a caller has
    // to add its handlers after each begin.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(w->alpha(), 1.0f);
}

TEST_F(WidgetTweenTest, RunningFadeCanBeFoundAndRemoved) {
    auto* w = widget();
    EXPECT_EQ(TweenAlpha::running(w->gameObject()), nullptr);
    int fired = 0;
    TweenAlpha::begin(w->gameObject(), 1.0f, 0.0f)->finished().add([&](Tweener&) { ++fired; });
    EXPECT_NE(TweenAlpha::running(w->gameObject()), nullptr);
    loop.step(10);
    EXPECT_TRUE(TweenAlpha::remove(w->gameObject()));
    float a = w->alpha();
    // The fade had 50 of its 60 steps left; 80 would have finished it if it were still running.
    loop.step(80);
    EXPECT_FLOAT_EQ(w->alpha(), a);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(w->gameObject()->getComponent<TweenAlpha>(), nullptr);
    // The return value tells whether there was a tween to remove.
    EXPECT_FALSE(TweenAlpha::remove(w->gameObject()));
}

TEST_F(WidgetTweenTest, StylesDirectionDelayAndTime) {
    auto* w = widget();
    auto* t = w->gameObject()->addComponent<TweenWidth>();
    t->from = 0;
    t->to = 100;
    t->duration = 1;
    t->style = TweenStyle::PingPong;
    loop.step(75);  // 1.25 s: on the way back
    // 60 steps go from 0 to 100 and the other 15 come a quarter of the way back, to 75.
    EXPECT_NEAR(w->width(), 75, 1);
    EXPECT_EQ(t->direction(), -1);
    t->style = TweenStyle::Loop;
    // Ping-pong left the direction at -1, so it is turned forward before the reset. The reset then
    // applies `from` at once, without a step.
    t->playForward();
    t->resetToBeginning();
    EXPECT_EQ(w->width(), 0);
    loop.step(90);  // 1.5 s looping
    EXPECT_NEAR(w->width(), 50, 1);

    // Reverse play of a one-shot ends at `from`.
    t->style = TweenStyle::Once;
    t->playReverse();
    // From the middle the way back takes about 30 steps; the rest show that it stays at `from`.
    loop.step(60);
    EXPECT_EQ(w->width(), 0);
    EXPECT_FALSE(t->enabled());

    // Delay, and scaled time stops at time scale 0 while wall-clock time runs on.
    auto* h = w->gameObject()->addComponent<TweenHeight>();
    h->from = 0;
    h->to = 60;
    h->duration = 1;
    h->delay = 0.5f;
    h->ignoreTimeScale = false;
    loop.step(30);
    EXPECT_EQ(w->height(), 0);
    loop.step(30);
    // 30 steps went into the delay, so only 0.5 s of the 1 s tween has run: half of 60.
    EXPECT_NEAR(w->height(), 30, 1);
    loop.clock().setTimeScale(0);
    loop.step(30);
    EXPECT_NEAR(w->height(), 30, 1);
    auto* a = TweenAlpha::begin(w->gameObject(), 0.5f, 0.0f);  // wall-clock by default
    loop.step(30);
    EXPECT_FLOAT_EQ(w->alpha(), 0.0f);
    EXPECT_FALSE(a->enabled());
}

TEST_F(WidgetTweenTest, EveryKindReachesItsTarget) {
    auto* w = widget();
    auto* g = w->gameObject();
    TweenPosition::begin(g, 0.5f, {10, 20, 0});
    TweenScale::begin(g, 0.5f, {2, 2, 2});
    TweenRotation::begin(g, 0.5f, {0, 0, 90});
    TweenColor::begin(g, 0.5f, Color(1, 0, 0, 1));
    TweenWidth::begin(g, 0.5f, 300);
    TweenHeight::begin(g, 0.5f, 40);
    // 0.5 s is 30 steps; two more leave room for the end. The six tweens run side by side on one
    // object, each on its own property.
    loop.step(32);
    EXPECT_TRUE(approx(g->transform()->localPosition(), {10, 20, 0}));
    EXPECT_TRUE(approx(g->transform()->localScale(), {2, 2, 2}));
    EXPECT_NEAR(g->transform()->localEulerAngles().z, 90, 1e-2);
    EXPECT_EQ(w->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(w->width(), 300);
    EXPECT_EQ(w->height(), 40);
    // Easing shapes the way: ease-in is behind linear half-way.
    auto* p = TweenPosition::begin(g, 1.0f, {110, 20, 0});
    // Set after begin but before the first step, so the whole run uses this curve.
    p->method = tween::Ease::EaseInQuad;
    loop.step(30);
    // Half-way gives 0.5 * 0.5 = 0.25 of the 100 units, so x is 35 where a linear move would be at
    // 60.
    EXPECT_NEAR(g->transform()->localPosition().x, 10 + 100 * 0.25f, 0.5f);
}

TEST_F(WidgetTweenTest, SceneFilesDeclareTweens) {
    loop.writeContent("scenes/Fade.json", R"({"objects": [
      {"name": "Logo", "components": [
        {"type": "ui.Sprite"},
        {"type": "ui.TweenAlpha", "fields": {"from": 1, "to": 0, "duration": 0.25, "delay": 0.25, "method": 2,
                                             "eventReceiver": "/Logo", "callWhenFinished": "onPlain"}},
        {"type": "CallLogForTests"}]}
    ]})");
    ASSERT_TRUE(loop.world().loadSceneNow("Fade"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    auto* logo = GameObject::find("Logo");
    // Delay and duration add up to 0.5 s, which is exactly these 30 steps.
    loop.step(30);
    EXPECT_FLOAT_EQ(logo->getComponent<Sprite>()->alpha(), 0.0f);
    // The receiver is given as the path "/Logo", and the CallLog stands after the tween in the
    // component list; the call still arrives.
    EXPECT_EQ(logo->getComponent<CallLog>()->calls, (std::vector<std::string>{"plain"}));
}

TEST_F(WidgetTweenTest, SpriteAnimationPlaysFramesByPrefix) {
    loop.writeContent("Resources/Fx/Fx.atlas", R"({"sprites": [{"name": "boom_02", "width": 4, "height": 4},
      {"name": "boom_01", "width": 2, "height": 2}, {"name": "boom_03", "width": 6, "height": 6}, {"name": "other"}]})");
    auto* g = loop.create("Boom");
    auto* s = g->addComponent<Sprite>();
    s->setAtlas("Fx");
    auto* anim = g->addComponent<SpriteAnimation>();
    anim->setNamePrefix("boom_");
    anim->setFramesPerSecond(10);
    anim->setLoop(false);
    loop.step();
    // The file lists the frames out of order. They are sorted by name, and "other" is left out
    // because it lacks the prefix.
    EXPECT_EQ(anim->frames(), (std::vector<std::string>{"boom_01", "boom_02", "boom_03"}));
    EXPECT_EQ(s->spriteName(), "boom_01");
    EXPECT_EQ(s->width(), 2);
    // At 10 frames per second a frame lasts six steps, so this reaches the second one.
    loop.step(6);
    EXPECT_EQ(s->spriteName(), "boom_02");
    // Enough time for five more frames. With looping off the animation stops on the last one.
    loop.step(30);
    EXPECT_EQ(s->spriteName(), "boom_03");
    EXPECT_FALSE(anim->isPlaying());
}
