/*
 * Tests the easing curves and the tweens that free functions start from an Args struct. A test
 * fills the struct, starts a tween on an object, steps the loop at 60 steps per second, and checks
 * the object, the number of running tweens and the callbacks. A callback is a method name with an
 * optional target and argument; it goes to a recording component on the target, or on the tweened
 * object when no target is given. Tweens can be ended by object, by kind or by name.
 */
#include "UiFixture.h"
#include "engine/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Widget.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::tween;
using namespace ui_testing;

namespace {

// Records where its object is whenever a callback arrives.
class Watcher : public Behaviour {
public:
    // Callbacks find these methods by string, so the names here must match those the tests put
    // into Args.
    static void describe(TypeInfo<Watcher>& t) {
        t.base<Behaviour>();
        t.method("started", &Watcher::started);
        t.method("stepped", &Watcher::stepped);
        t.method("done", &Watcher::done);
        t.method("value", &Watcher::value);
    }
    std::vector<std::string> calls;
    std::vector<float> values;
    Vec3 positionAtDone{-1, -1, -1};
    void started(std::string p) { calls.push_back("start:" + p); }
    void stepped() { calls.push_back("update"); }
    void done(std::string p) {
        calls.push_back("complete:" + p);
        positionAtDone = transform()->position();
    }
    void value(float v) { values.push_back(v); }
};

class ValueTweenTest : public ::testing::Test {
protected:
    // Starts with an empty captured log, as the stop test expects no "[error]" line at all.
    void SetUp() override { log::clearCaptured(); }
    TestLoop loop;
    GameObject* make(const char* name = "Obj") { return loop.create(name); }
};

int countOf(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

}  // namespace

TEST(Easing, FamiliesStartAtZeroEndAtOneAndHaveTheirShape) {
    // Walks the enum by number, so it relies on values without gaps and on Spring being the last;
    // a curve added after it would not be checked.
    for (int e = 0; e <= static_cast<int>(Ease::Spring); ++e) {
        // The margin also admits an exponential curve that starts at 2^-10, about 0.00098, instead
        // of at 0.
        EXPECT_NEAR(ease(static_cast<Ease>(e), 0), 0, 1e-3) << e;
        EXPECT_NEAR(ease(static_cast<Ease>(e), 1), 1, 1e-3) << e;
    }
    EXPECT_FLOAT_EQ(ease(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(ease(Ease::EaseInQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(ease(Ease::EaseOutQuad, 0.5f), 0.75f);
    // The first half of this curve is 2 * t * t, so 0.25 gives 0.125.
    EXPECT_FLOAT_EQ(ease(Ease::EaseInOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(ease(Ease::EaseInExpo, 0.5f), 0.03125f);
    EXPECT_FLOAT_EQ(ease(Ease::EaseOutBounce, 0.5f), 0.765625f);
    EXPECT_GT(ease(Ease::EaseOutBack, 0.8f), 1.0f);  // overshoots
    // Checked apart from the loop above, as a punch swings away from zero instead of running from
    // 0 to 1.
    EXPECT_NEAR(punch(0), 0, 1e-6);
    EXPECT_GT(std::abs(punch(0.1f)), 0.2f);
    bool known = false;
    EXPECT_EQ(easeFromName("easeOutBounce", &known), Ease::EaseOutBounce);
    EXPECT_TRUE(known);
    // An unknown name falls back to Linear. The flag was true from the call before, so reading
    // false proves that it was written.
    EXPECT_EQ(easeFromName("wobbly", &known), Ease::Linear);
    EXPECT_FALSE(known);
}

TEST_F(ValueTweenTest, MoveRunsItsCallbacksInOrderOnTheChosenTarget) {
    auto* g = make();
    auto* listener = make("Listener");
    auto* w = listener->addComponent<Watcher>();
    Args a;
    a.amount = {60, 0, 0};
    a.time = 1;
    a.delay = 0.5;
    a.ease = Ease::Linear;
    // The listener is not the moving object, which has no Watcher of its own: calls arrive only if
    // the given target is used.
    a.onStart = {"started", Ref<GameObject>(listener), Value("go")};
    a.onUpdate = {"stepped", Ref<GameObject>(listener), {}};
    a.onComplete = {"done", Ref<GameObject>(listener), Value("end")};
    moveTo(g, a);
    EXPECT_EQ(count(g), 1);
    loop.step(29);  // the delay
    // The start callback waits for the delay too; it does not run when moveTo is called.
    EXPECT_TRUE(w->calls.empty());
    loop.step(31);
    EXPECT_NEAR(g->transform()->position().x, 30, 0.01);
    EXPECT_EQ(w->calls.front(), "start:go");
    loop.step(30);
    // The completion sees the last value; it comes after the last update.
    EXPECT_EQ(w->calls.back(), "complete:end");
    // One update on the frame the delay ran out (at the start value), then sixty steps.
    EXPECT_EQ(countOf(w->calls, "update"), 61);
    // Compared exactly, as the move ends on the target itself and not on a rounded sum of steps. A
    // finished tween is also no longer counted.
    EXPECT_EQ(g->transform()->position(), Vec3(60, 0, 0));
    EXPECT_EQ(count(g), 0);
}

TEST_F(ValueTweenTest, SpeedLocalSpaceAndMoveBy) {
    auto* parent = make("Parent");
    parent->transform()->setPosition({100, 0, 0});
    auto* g = loop.create("Child", parent->transform());
    Args a;
    a.amount = {0, 10, 0};
    a.speed = 5;  // 10 units at 5 per second: 2 s
    a.isLocal = true;
    a.ease = Ease::Linear;
    moveTo(g, a);
    loop.step(60);
    EXPECT_NEAR(g->transform()->localPosition().y, 5, 0.01);
    loop.step(60);
    EXPECT_EQ(g->transform()->localPosition(), Vec3(0, 10, 0));
    // The amount was read in the parent's space: with the parent at x = 100, local (0, 10, 0) is
    // (100, 10, 0) in the world.
    EXPECT_EQ(g->transform()->position(), Vec3(100, 10, 0));
    Args by;
    by.amount = {1, 1, 0};
    by.time = 0.5;
    // Adds to the present position instead of naming a target: (100, 10, 0) becomes (101, 11, 0).
    moveBy(g, by);
    loop.step(31);
    EXPECT_TRUE(approx(g->transform()->position(), {101, 11, 0}));
}

TEST_F(ValueTweenTest, PathPassesThroughItsPointsAndCanFaceAlongIt) {
    auto* g = make();
    Args a;
    // The object's own position, here the origin, serves as the first point, so these two entries
    // make two sections.
    a.path = {{10, 0, 0}, {10, 0, 10}};
    a.time = 1;
    a.ease = Ease::Linear;
    a.orientToPath = true;
    moveTo(g, a);
    loop.step(30);  // half-way: the middle point (two sections from the start)
    EXPECT_TRUE(approx(g->transform()->position(), {10, 0, 0}, 1e-3f));
    EXPECT_GT(g->transform()->forward().z, 0.3f);  // already turning towards the last point
    loop.step(31);
    EXPECT_TRUE(approx(g->transform()->position(), {10, 0, 10}));
    EXPECT_TRUE(approx(g->transform()->forward(), {0, 0, 1}, 5e-2f));

    // Looking at a target while moving.
    auto* target = make("Target");
    target->transform()->setPosition({0, 0, -50});
    Args look;
    look.amount = {0, 0, 0};
    look.time = 0.2;
    look.lookObject = Ref<GameObject>(target);
    moveTo(g, look);
    loop.step(13);
    // The move ends at the origin, from where the target lies along -z. The object faced +z
    // before, so it had to turn right round.
    EXPECT_TRUE(approx(g->transform()->forward(), {0, 0, -1}, 1e-3f));
}

// With a look time the mover turns toward its look object over that time instead of snapping;
// it still ends facing it while the move goes on.
TEST_F(ValueTweenTest, LookTimeTurnsTowardTheLookObjectGradually) {
    auto* target = make("Target");
    target->transform()->setPosition({50, 0, 0});  // to the right of a mover that faces +z
    struct Case { double lookTime; bool snapsInOneStep; };
    // Without a look time the mover faces the target on the first step. Even 0.03 s, less than two
    // steps, must not snap.
    for (Case c : {Case{0, true}, Case{0.03, false}, Case{0.5, false}}) {
        auto* g = make("Mover");
        Args a;
        a.amount = {0, 0, 1};
        a.time = 5;
        a.lookObject = Ref<GameObject>(target);
        a.lookTime = c.lookTime;
        moveTo(g, a);
        // Worked out anew at each call, because the mover travels and the direction to the target
        // shifts with it.
        auto toTarget = [&] { return (target->transform()->position() - g->transform()->position()).normalized(); };
        loop.step(2);  // the first step of the tween
        bool facing = approx(g->transform()->forward(), toTarget(), 1e-3f);
        EXPECT_EQ(facing, c.snapsInOneStep) << c.lookTime;
        // The mover starts out facing +z, where x is 0, so a positive x means it turns towards the
        // target at x = 50.
        EXPECT_GT(g->transform()->forward().x, 0.1f) << c.lookTime;  // turning the right way
        // 10 steps are 0.17 s against a look time of 0.03 s, and 180 are 3 s against 0.5 s. Both
        // end before the 5 s move does.
        loop.step(c.lookTime < 0.1 ? 10 : 180);  // several look times later, still moving
        EXPECT_TRUE(approx(g->transform()->forward(), toTarget(), 1e-2f)) << c.lookTime;
        loop.world().destroyImmediate(g);
    }
}

TEST_F(ValueTweenTest, LoopsCompleteEveryCycleAndPingPongComesBack) {
    auto* g = make();
    auto* w = g->addComponent<Watcher>();
    Args a;
    a.amount = {2, 2, 2};
    a.time = 0.5;
    a.ease = Ease::Linear;
    a.loop = LoopKind::PingPong;
    // An empty target sends the call to the tweened object itself.
    a.onComplete = {"done", {}, Value("x")};
    scaleTo(g, a);
    loop.step(30);
    EXPECT_TRUE(approx(g->transform()->localScale(), {2, 2, 2}));
    loop.step(15);
    // 15 steps are half of the way back from 2 to 1, hence 1.5.
    EXPECT_TRUE(approx(g->transform()->localScale(), {1.5f, 1.5f, 1.5f}, 1e-3f));
    loop.step(15);
    EXPECT_TRUE(approx(g->transform()->localScale(), {1, 1, 1}));
    // The way out and the way back each count as a completed cycle.
    EXPECT_EQ(countOf(w->calls, "complete:x"), 2);
    // A looping tween does not end by itself. Stopping returns how many tweens were ended and does
    // not call onComplete.
    EXPECT_EQ(stop(g), 1);
    loop.step(40);
    EXPECT_EQ(countOf(w->calls, "complete:x"), 2);
}

TEST_F(ValueTweenTest, ValueTweensPassTheValueAndKeepWallClockTime) {
    auto* g = make();
    auto* w = g->addComponent<Watcher>();
    Args a;
    a.fromFloat = 0;
    a.toFloat = 1;
    a.time = 0.1;
    a.ease = Ease::Linear;
    a.ignoreTimeScale = true;
    a.onUpdate = {"value", {}, {}};
    loop.clock().setTimeScale(0);
    valueTo(g, Kind::ValueFloat, a);
    loop.step(6);
    ASSERT_FALSE(w->values.empty());
    EXPECT_FLOAT_EQ(w->values.back(), 1.0f);
    // 0.1 s is six steps, and the first update already stands one step in, at 1/6; without a delay
    // there is no update at 0.
    EXPECT_NEAR(w->values.front(), 1.0f / 6, 1e-4);
    // On scaled time it waits while the game is paused.
    a.ignoreTimeScale = false;
    w->values.clear();
    valueTo(g, Kind::ValueFloat, a);
    loop.step(20);
    // The time scale is still 0, so the tween stays alive and reports its start value without
    // getting any further.
    ASSERT_FALSE(w->values.empty());
    EXPECT_FLOAT_EQ(w->values.back(), 0.0f);
    EXPECT_EQ(count(g), 1);
}

TEST_F(ValueTweenTest, StopDestroyAndInactiveObjects) {
    auto* g = make();
    auto* w = g->addComponent<Watcher>();
    Args a;
    a.amount = {5, 0, 0};
    a.time = 0.5;
    a.onComplete = {"done", {}, Value("no")};
    a.name = "slide";
    moveTo(g, a);
    scaleTo(g, a);
    EXPECT_EQ(count(g), 2);
    // Both tweens carry the name "slide". Ending the scale by kind first leaves one for the stop
    // by name.
    EXPECT_EQ(stop(g, Kind::ScaleTo), 1);
    EXPECT_EQ(stopByName(loop.world(), "slide"), 1);
    loop.step(40);
    EXPECT_TRUE(w->calls.empty());

    // Inactive objects wait; destroyed ones end silently.
    moveTo(g, a);
    g->setActive(false);
    loop.step(40);
    // 40 steps would have finished the 0.5 s move; on an inactive object it is kept but does not
    // advance.
    EXPECT_EQ(count(g), 1);
    g->setActive(true);
    loop.step(5);
    loop.world().destroy(g);
    loop.step(40);
    // Asks the runner for its total, since the object is destroyed and can no longer be passed to
    // count().
    EXPECT_EQ(tween::TweenRunner::of(loop.world()).size(), 0u);
    EXPECT_EQ(log::capturedCount("[error]"), 0u);
}

TEST_F(ValueTweenTest, ShakeAndPunchReturnToTheStart) {
    auto* g = make();
    g->transform()->setPosition({1, 2, 3});
    Args s;
    s.amount = {0.5f, 0.5f, 0};
    s.time = 0.5;
    shakePosition(g, s);
    float maxDev = 0;
    // Stops one step short of the 30 that make up the shake, so each position checked is still
    // inside it.
    for (int i = 0; i < 29; ++i) {
        loop.step();
        Vec3 d = g->transform()->position() - Vec3{1, 2, 3};
        EXPECT_LE(std::abs(d.x), 0.5f + 1e-4f);
        // The z amount is 0, so that axis must not move at all, while x stays within its amount of
        // 0.5 either way.
        EXPECT_EQ(d.z, 0);
        maxDev = std::max(maxDev, std::abs(d.x) + std::abs(d.y));
    }
    EXPECT_GT(maxDev, 0.05f);
    loop.step(5);
    EXPECT_EQ(g->transform()->position(), Vec3(1, 2, 3));

    Args p;
    p.amount = {1, 1, 1};
    p.time = 0.5;
    punchScale(g, p);
    loop.step(3);
    // Three steps are a tenth of the time. With an amount of 1 the scale is 1 plus the punch
    // curve, which is above 0.2 there.
    EXPECT_GT(g->transform()->localScale().x, 1.2f);
    loop.step(30);
    EXPECT_EQ(g->transform()->localScale(), Vec3(1, 1, 1));
}

TEST_F(ValueTweenTest, ShakesDrawOnlyFromTheirOwnStream) {
    Random::seed(7);
    // Peeking shows the next number without drawing it, so equal values before and after mean that
    // the stream was left alone.
    uint64_t nextDefault = Random::stream("default").peek();
    uint64_t nextBattle = Random::stream("battle").peek();
    auto* g = make();
    Args s;
    s.amount = {0.5f, 0.5f, 0.5f};
    s.time = 0.5;
    shakePosition(g, s);
    loop.step(10);
    // Shows that the shake did draw numbers; without this the two checks below could pass with no
    // shake at all.
    EXPECT_GT(Random::stream("tween").drawn(), 0u);
    EXPECT_EQ(Random::stream("default").peek(), nextDefault);
    EXPECT_EQ(Random::stream("battle").peek(), nextBattle);
}

TEST_F(ValueTweenTest, FadeAndColourReachWidgetsBelow) {
    auto* g = make();
    auto* top = g->addComponent<ui::Widget>();
    auto* child = loop.create("Child", g->transform())->addComponent<ui::Widget>();
    Args a;
    a.alpha = 0;
    a.time = 0.5;
    a.ease = Ease::Linear;
    fadeTo(g, a);
    loop.step(15);
    EXPECT_NEAR(top->alpha(), 0.5f, 1e-3);
    // Children are included unless told otherwise, and the child fades on its own widget, not just
    // by way of its parent.
    EXPECT_NEAR(child->alpha(), 0.5f, 1e-3);
    loop.step(16);
    EXPECT_EQ(child->alpha(), 0.0f);
    Args c;
    c.color = Color(1, 0, 0, 1);
    c.time = 0.2;
    c.includeChildren = false;
    colorTo(g, c);
    loop.step(13);
    EXPECT_EQ(top->color(), Color(1, 0, 0, 1));
    // The child is still white with the alpha of 0 left by the fade, so the colour tween did not
    // touch it.
    EXPECT_EQ(child->color(), Color(1, 1, 1, 0));
}
