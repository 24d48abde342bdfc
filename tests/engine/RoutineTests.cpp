/*
 * Runs coroutines and delayed calls of a Behaviour through a TestLoop, stepping 1/60 s frames and
 * comparing the frame numbers at which they resume. Routines start either by a name declared in
 * describe or as a ready Routine object passed along with a name; both kinds are stopped and
 * counted by that name. Starting runs the body at once up to its first wait, and later parts run
 * inside loop.step(). Results go to vectors owned by the test or the component, or to the shared
 * journal when the order across objects matters.
 */
#include "TestComponents.h"
#include "engine/TestLoop.h"
#include "engine/Log.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_engine;

namespace {

class Runner : public Behaviour {
public:
    // startRoutine and invoke look their names up in this table, so a new member must be added
    // here before it can be started by name. Coroutines go in through routine and plain calls
    // through method.
    static void describe(TypeInfo<Runner>& t) {
        t.base<Behaviour>();
        t.routine("counter", &Runner::counter);
        t.routine("withArg", &Runner::withArg);
        t.routine("tick", &Runner::tick);
        t.routine("who", &Runner::who);
        t.routine("rounds", &Runner::rounds);
        t.routine("nextFrames", &Runner::nextFrames);
        t.method("fire", &Runner::fire);
        t.method("fireAndCancel", &Runner::fireAndCancel);
    }
    std::vector<std::string> log;
    std::vector<int64_t> tickFrames;
    int fired = 0;
    // fireAndCancel raises fired before it compares, so the count is at least 1 there and -1 never
    // matches: by default nothing is cancelled.
    int cancelAfter = -1;

    Routine counter() {
        log.push_back("c0");
        co_await wait::nextFrame();
        log.push_back("c1@" + std::to_string(Time::frameCount()));
        co_await wait::nextFrame();
        log.push_back("c2@" + std::to_string(Time::frameCount()));
    }
    // Three waits for the n-th frame, each end journaled with its frame.
    Routine rounds(int n) {
        for (int r = 0; r < 3; ++r) {
            // Builds the awaiter directly to pass a frame count. Started in frame 1 with n = 3,
            // the rounds end in frames 4, 7 and 10.
            co_await wait::Awaiter(detail::WaitKind::NextFrame, n);
            journal().push_back(name() + "@" + std::to_string(Time::frameCount()));
        }
    }
    // The same rhythm of three frames as three waits for the next frame.
    Routine nextFrames() {
        for (int r = 0; r < 3; ++r) {
            co_await wait::nextFrame();
            co_await wait::nextFrame();
            co_await wait::nextFrame();
            journal().push_back(name() + "@" + std::to_string(Time::frameCount()));
        }
    }
    Routine withArg(int n) {
        log.push_back("arg" + std::to_string(n));
        co_return;
    }
    // Restarts itself by name every 0.1 s.
    Routine tick() {
        co_await wait::seconds(0.1);
        tickFrames.push_back(Time::frameCount());
        // The new instance runs to its own wait inside this call, while the old one is still
        // executing. The old one then ends without another wait, so one instance remains between
        // frames.
        startRoutine("tick");
    }
    // The derived class does not override this but declares another function under the same name,
    // so what startRoutine("who") picks depends on the describe tables, not on virtual dispatch.
    virtual Routine who() {
        log.push_back("base-who");
        co_return;
    }
    void fire() {
        ++fired;
        journal().push_back(name() + ":fire");
    }
    void fireAndCancel() {
        ++fired;
        // Without a name this cancels every delayed call of the component, including the repeating
        // one that is being executed right now.
        if (fired == cancelAfter) cancelInvoke();
    }
};

class DerivedRunner : public Runner {
public:
    static void describe(TypeInfo<DerivedRunner>& t) {
        t.base<Runner>();
        t.routine("who", &DerivedRunner::whoDerived);
    }
    Routine whoDerived() {
        log.push_back("derived-who");
        co_return;
    }
};

}  // namespace

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { log::clearCaptured(); }
    // A new fixture is made for each test, so frames count from 1 again. The literal frame numbers
    // below rely on that.
    TestLoop loop;
    Runner* make(const char* name = "R") { return loop.create(name)->addComponent<Runner>(); }
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    auto* r = make();
    loop.step();  // frame 1
    auto h = r->startRoutine("counter");
    EXPECT_EQ(r->log, (std::vector<std::string>{"c0"}));
    EXPECT_TRUE(h.running());
    loop.step();
    loop.step();
    // The start in frame 1 logs c0 at once; each wait then costs one frame, giving c1 in frame 2
    // and c2 in frame 3.
    EXPECT_EQ(r->log, (std::vector<std::string>{"c0", "c1@2", "c2@3"}));
    EXPECT_FALSE(h.running());
}

// A wait for the n-th frame ends where n waits for the next frame would, in the same order among
// the frame's routines; n of 1 or less is the next frame.
TEST_F(RoutineTest, AWaitForFramesEndsWhereThatManyNextFrameWaitsWould) {
    journal().clear();
    loop.step();  // frame 1
    make("A")->startRoutine("rounds", Value(3));
    // B takes three single waits between A and C, which take one wait of three frames. B keeps its
    // place in the middle only if a long wait queues as the short ones would.
    make("B")->startRoutine("nextFrames");
    make("C")->startRoutine("rounds", Value(3));
    loop.step(9);
    EXPECT_EQ(joined(journal()), "A@4 B@4 C@4 A@7 B@7 C@7 A@10 B@10 C@10");
    journal().clear();
    make("D")->startRoutine("rounds", Value(1));
    make("E")->startRoutine("rounds", Value(0));
    // The loop stands at frame 10 here, so the waits of 1 and of 0 must both end in 11, 12 and 13.
    loop.step(3);
    EXPECT_EQ(joined(journal()), "D@11 E@11 D@12 E@12 D@13 E@13");
}

TEST_F(RoutineTest, StartByNameWithArgumentAndMostDerivedName) {
    auto* r = make();
    r->startRoutine("withArg", Value(7));
    EXPECT_EQ(r->log.back(), "arg7");
    // A refused start returns a handle that tests as false and leaves the reason in the log; it
    // does not throw.
    EXPECT_FALSE(r->startRoutine("withArg", Value("x")));
    EXPECT_TRUE(log::capturedContains("wrong type"));
    EXPECT_FALSE(r->startRoutine("noSuchRoutine"));
    EXPECT_TRUE(log::capturedContains("routine 'noSuchRoutine' is not declared"));
    auto* d = loop.create("D")->addComponent<DerivedRunner>();
    d->startRoutine("who");
    EXPECT_EQ(d->log.back(), "derived-who");
    d->startRoutine("counter");  // inherited
    EXPECT_EQ(d->log.back(), "c0");
}

Routine waitSeconds(std::vector<int64_t>* out, double s, bool unscaled) {
    if (unscaled)
        co_await wait::realSeconds(s);
    else
        co_await wait::seconds(s);
    out->push_back(Time::frameCount());
}

TEST_F(RoutineTest, ScaledUnscaledAndZeroSecondWaits) {
    auto* r = make();
    std::vector<int64_t> scaled, unscaled, zero;
    r->startRoutine("s", waitSeconds(&scaled, 0.5, false));
    r->startRoutine("u", waitSeconds(&unscaled, 0.5, true));
    r->startRoutine("z", waitSeconds(&zero, 0, false));
    loop.step();
    EXPECT_EQ(zero, (std::vector<int64_t>{1}));  // resumes in the next frame, not at once
    loop.step(29);
    EXPECT_EQ(scaled, (std::vector<int64_t>{30}));  // 30/60 s
    EXPECT_EQ(unscaled, (std::vector<int64_t>{30}));
}

// At scale 0 the scaled clock stands still, so wait::seconds cannot end however many frames pass,
// while realSeconds needs only 6 of the 120. The scaled wait is kept, not dropped, and finishes
// once time moves again.
TEST_F(RoutineTest, ScaledWaitNeverCompletesAtTimeScaleZero) {
    auto* r = make();
    std::vector<int64_t> scaled, unscaled;
    Time::setTimeScale(0);
    r->startRoutine("s", waitSeconds(&scaled, 0.1, false));
    r->startRoutine("u", waitSeconds(&unscaled, 0.1, true));
    loop.step(120);
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(unscaled.size(), 1u);
    Time::setTimeScale(2);
    loop.step(3);  // 3 frames at double speed = 0.1 s
    EXPECT_EQ(scaled.size(), 1u);
}

TEST_F(RoutineTest, RestartByNameKeepsExactRhythm) {
    auto* r = make();
    r->startRoutine("tick");
    loop.step(60);
    // 0.1 s is 6 frames. Each new wait has to count from the frame in which the last one ended;
    // losing one frame per restart would give 6, 13, 20 instead.
    EXPECT_EQ(r->tickFrames, (std::vector<int64_t>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60}));
    EXPECT_EQ(r->runningRoutines("tick"), 1u);
}

Routine stopper(Runner* self, std::vector<std::string>* out) {
    out->push_back("before");
    // The instance must already be known by its name while its first part runs, or this call would
    // find nothing to stop. A coroutine cannot be torn down while it is executing, so the stop
    // takes effect at the co_await below.
    self->stopRoutine("stopper");
    out->push_back("after-stop");  // runs on until the next wait
    co_await wait::nextFrame();
    out->push_back("never");
}

TEST_F(RoutineTest, StopByNameStopsCallerAtNextWait) {
    auto* r = make();
    std::vector<std::string> out;
    r->startRoutine("stopper", stopper(r, &out));
    loop.step(3);
    EXPECT_EQ(out, (std::vector<std::string>{"before", "after-stop"}));
    EXPECT_EQ(r->runningRoutines("stopper"), 0u);
}

// Suspends before the first hit, so starting it adds nothing and each later frame adds one id. It
// has no end of its own: the vector must outlive every step that could resume it.
Routine loopForever(std::vector<int>* hits, int id) {
    for (;;) {
        co_await wait::nextFrame();
        hits->push_back(id);
    }
}

TEST_F(RoutineTest, StopByNameSparesInstancesStartedAfterwards) {
    auto* r = make();
    std::vector<int> hits;
    r->startRoutine("x", loopForever(&hits, 1));
    r->startRoutine("x", loopForever(&hits, 2));
    r->startRoutine("y", loopForever(&hits, 3));
    // Ends both running instances named x. The name itself is not blocked, so the one started next
    // runs, and y is untouched: the hits are 3 and 4, in starting order.
    r->stopRoutine("x");
    r->startRoutine("x", loopForever(&hits, 4));
    loop.step();
    EXPECT_EQ(hits, (std::vector<int>{3, 4}));
    r->stopAllRoutines();
    hits.clear();
    loop.step(2);
    EXPECT_TRUE(hits.empty());
}

TEST_F(RoutineTest, DeactivationStopsRoutinesDisablingDoesNot) {
    auto* r = make();
    std::vector<int> hits;
    r->startRoutine("x", loopForever(&hits, 1));
    // Disabling the component leaves the routine running, hence one hit. Deactivating the object
    // ends it for good, so the three later steps add none.
    r->setEnabled(false);
    loop.step();
    EXPECT_EQ(hits.size(), 1u);
    r->setEnabled(true);
    r->gameObject()->setActive(false);
    loop.step();
    r->gameObject()->setActive(true);
    loop.step(2);
    EXPECT_EQ(hits.size(), 1u);  // not resumed by re-activation
}

TEST_F(RoutineTest, StartOnInactiveObjectIsAnError) {
    auto* r = make();
    r->gameObject()->setActive(false);
    std::vector<int> hits;
    EXPECT_FALSE(r->startRoutine("x", loopForever(&hits, 1)));
    EXPECT_TRUE(log::capturedContains("could not be started"));
}

Routine endOfFrameProbe(std::vector<std::string>* out) {
    co_await wait::endOfFrame();
    out->push_back("eof@" + std::to_string(Time::frameCount()));
}

class LateProbe : public Behaviour {
public:
    // Must be set before the first step after adding the component, as lateUpdate uses it without
    // a null check.
    std::vector<std::string>* out = nullptr;
    void lateUpdate() override { out->push_back("late@" + std::to_string(Time::frameCount())); }
};

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfThatFrame) {
    auto* r = make();
    std::vector<std::string> out;
    auto* probe = r->gameObject()->addComponent<LateProbe>();
    probe->out = &out;
    loop.step();
    // Drops what the probe wrote in frame 1, so that only frame 2 is compared.
    out.clear();
    r->startRoutine("e", endOfFrameProbe(&out));
    loop.step();
    EXPECT_EQ(out, (std::vector<std::string>{"late@2", "eof@2"}));
}

Routine untilFlag(bool* flag, std::vector<int64_t>* out) {
    // The lambda copies the pointer, not the bool, so each evaluation sees the test's current
    // value.
    co_await wait::until([flag] { return *flag; });
    out->push_back(Time::frameCount());
}

class FakeOp : public AsyncOperation {
public:
    bool done = false;
    bool isDone() const override { return done; }
};

Routine awaitOp(std::shared_ptr<FakeOp> op, std::vector<int64_t>* out) {
    co_await wait::operation(op);
    out->push_back(Time::frameCount());
}

TEST_F(RoutineTest, PredicateAndAsyncWaits) {
    auto* r = make();
    bool flag = false;
    std::vector<int64_t> a, b;
    auto op = std::make_shared<FakeOp>();
    r->startRoutine("u", untilFlag(&flag, &a));
    r->startRoutine("o", awaitOp(op, &b));
    // Three frames pass with both conditions unmet. They are then met between frames, so both
    // waits end in the very next one, frame 4.
    loop.step(3);
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(b.empty());
    flag = true;
    op->done = true;
    loop.step();
    EXPECT_EQ(a, (std::vector<int64_t>{4}));
    EXPECT_EQ(b, (std::vector<int64_t>{4}));
}

Routine inner(std::vector<std::string>* out) {
    out->push_back("inner-start");
    co_await wait::nextFrame();
    out->push_back("inner-end");
}

Routine outer(Runner* self, std::vector<std::string>* out) {
    // inner runs to its first wait inside this call, so "inner-start" is written before outer
    // begins to wait. When inner ends in frame 1, outer resumes in that same frame, not in the
    // next.
    auto h = self->startRoutine("inner", inner(out));
    co_await h;
    out->push_back("outer-after@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, AwaitAnotherRoutinesEnd) {
    auto* r = make();
    std::vector<std::string> out;
    r->startRoutine("outer", outer(r, &out));
    loop.step();
    EXPECT_EQ(out, (std::vector<std::string>{"inner-start", "inner-end", "outer-after@1"}));
}

Routine destroysOwner(Runner* self, std::vector<std::string>* out) {
    co_await wait::nextFrame();
    out->push_back("destroying");
    // From here on self points to a destroyed component and must not be used. out belongs to the
    // test, so writing to it stays valid, as does the coroutine's own frame until the next wait.
    self->world().destroyImmediate(self->gameObject());
    out->push_back("after");  // the frame ends at the next wait; the owner is not touched
    co_await wait::nextFrame();
    out->push_back("never");
}

TEST_F(RoutineTest, OwnerDestroyedFromInsideItsRoutine) {
    auto* r = make();
    std::vector<std::string> out;
    r->startRoutine("d", destroysOwner(r, &out));
    loop.step(3);
    EXPECT_EQ(out, (std::vector<std::string>{"destroying", "after"}));
}

Routine throws() {
    // Waiting first makes the exception arise inside loop.step() rather than in startRoutine. The
    // loop must catch it per routine: x, started after t, still gets its hit in the same frame.
    co_await wait::nextFrame();
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnErrorEndsOnlyThatRoutine) {
    auto* r = make();
    std::vector<int> hits;
    r->startRoutine("t", throws());
    r->startRoutine("x", loopForever(&hits, 1));
    loop.step(2);
    EXPECT_TRUE(log::capturedContains("routine 't' ended with an error: boom"));
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(RoutineTest, DelayedCallsOnceRepeatingAndCancel) {
    auto* r = make();
    r->invoke("fire", 0.25);
    loop.step(14);
    EXPECT_EQ(r->fired, 0);
    loop.step();  // 15/60 = 0.25 s
    EXPECT_EQ(r->fired, 1);
    EXPECT_FALSE(r->isInvoking("fire"));
    r->invokeRepeating("fire", 0, 0.5);
    EXPECT_TRUE(r->isInvoking("fire"));
    // 61 frames reach just past 1.0 s, enough for three calls and well short of the fourth at 1.5
    // s.
    loop.step(61);
    EXPECT_EQ(r->fired, 1 + 3);  // at 0, 0.5 and 1.0 s after the call
    r->cancelInvoke("fire");
    loop.step(60);
    EXPECT_EQ(r->fired, 4);
}

TEST_F(RoutineTest, CancelAllFromInsideRepeatingCallEndsIt) {
    auto* r = make();
    r->cancelAfter = 2;
    r->invokeRepeating("fireAndCancel", 0.1, 0.1);
    // Calls fall due every 6 frames, so 120 frames would allow about twenty; the count stays at 2
    // because the second call cancels the repetition from within.
    loop.step(120);
    EXPECT_EQ(r->fired, 2);
    EXPECT_FALSE(r->isInvoking());
}

TEST_F(RoutineTest, DelayedCallsSurviveDeactivationAndStopsButDieWithComponent) {
    auto* r = make();
    r->invoke("fire", 0.1);
    // Delayed calls are kept apart from routines: neither this nor the deactivation below removes
    // the pending call, which is due after 6 of the 10 frames.
    r->stopAllRoutines();
    r->gameObject()->setActive(false);
    loop.step(10);
    EXPECT_EQ(r->fired, 1);
    clearJournal();
    auto* r2 = make("R2");
    r2->invokeRepeating("fire", 0.1, 0.1);
    // 7 frames cover the call due at frame 6 but not the one at 12. After the destroy, r2 may no
    // longer be read, so the journal and not fired shows that no further call came.
    loop.step(7);
    EXPECT_EQ(joined(journal()), "R2:fire");
    loop.world().destroy(r2->gameObject());
    loop.step(30);
    EXPECT_EQ(joined(journal()), "R2:fire");
}

TEST_F(RoutineTest, UnknownDelayedMethodIsLogged) {
    auto* r = make();
    r->invoke("noSuchMethod", 0);
    loop.step(2);
    EXPECT_TRUE(log::capturedContains("delayed call 'noSuchMethod' on 'R' has no such method"));
}
