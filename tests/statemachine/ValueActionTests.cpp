// The number, text, vector, random, clock and curve actions and the spline tool.
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/World.h"
#include "statemachine/ListParameter.h"
#include "statemachine/PlexaTools.h"
#include "statemachine/action/AnimateFloat.h"
#include "statemachine/action/ReplaceString.h"
#include "statemachine/action/Split.h"
#include "statemachine/action/StringToFloat.h"
#include "statemachine/action/StringToInt.h"
#include "statemachine/action/Substring.h"
#include "statemachine/action/math/Clamp.h"
#include "statemachine/action/math/DeltaAngle.h"
#include "statemachine/action/math/Divide.h"
#include "statemachine/action/math/Lerp.h"
#include "statemachine/action/math/RoundToInt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace sm = StateMachine;
namespace act = StateMachine::Action;
namespace math = StateMachine::Action::Math;

namespace {

// Rounding halves away from zero would give 3 and -3 for the first two values. The pair 2.5 to 2
// and 3.5 to 4 shows that the even neighbour wins, whether it lies below or above.
TEST(MathActions, RoundToIntTakesHalvesToTheEvenNeighbour) {
    auto r = sm::makeNode<math::RoundToInt>();
    for (auto [in, out] : {std::pair{2.5f, 2}, {-2.5f, -2}, {3.5f, 4}, {2.4f, 2}, {-0.6f, -1}}) {
        r->value->SetValue(in);
        r->OnEnter();
        EXPECT_EQ(r->store->Value(), out) << in;
    }
}

TEST(MathActions, DeltaAngleIsTheShortestSignedTurn) {
    auto d = sm::makeNode<math::DeltaAngle>();
    struct Case {
        // The difference is brought into the range above -180 up to and including 180 by whole
        // turns. From 350 to 10 it is -340, plus 360 gives 20; from 0 to 540 it is 540, minus 360
        // gives 180; from 720 to -30 it is -750, plus 720 gives -30. An exact half turn comes out
        // positive.
        float from, to, out;
    } cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {720, -30, -30}};
    for (const Case& c : cases) {
        d->current->SetValue(c.from);
        d->target->SetValue(c.to);
        d->OnEnter();
        EXPECT_FLOAT_EQ(d->store->Value(), c.out) << c.from << " to " << c.to;
    }
}

TEST(MathActions, ClampWithMinAboveMaxGivesMinBelowItElseMax) {
    auto c = sm::makeNode<math::Clamp>();
    c->min->SetValue(5);
    c->max->SetValue(1);
    // The results fit a clamp that tests the minimum first: 4 is below 5 and gives 5. The value 5
    // is not below the minimum but is above the maximum of 1, so it gives 1. Swapping the two
    // tests would change the result for 4.
    for (auto [in, out] : {std::pair{4.0f, 5.0f}, {-3.0f, 5.0f}, {5.0f, 1.0f}, {7.0f, 1.0f}, {0.5f, 5.0f}}) {
        c->value->SetValue(in);
        c->OnEnter();
        EXPECT_FLOAT_EQ(c->store->Value(), out) << in;
    }
}

TEST(MathActions, DivideByZeroGivesTheInfinities) {
    auto d = sm::makeNode<math::Divide>();
    d->second->SetValue(0);
    for (float first : {3.0f, -3.0f, 0.0f}) {
        d->first->SetValue(first);
        d->OnEnter();
        const float v = d->store->Value();
        // Zero divided by zero is NaN, which compares unequal even to itself, so it needs isnan
        // instead of EXPECT_EQ.
        if (first == 0) EXPECT_TRUE(std::isnan(v));
        else EXPECT_EQ(v, first > 0 ? INFINITY : -INFINITY);
    }
}

TEST(MathActions, LerpClosesTheFrameTimesSpeedOfTheGapAndStandsStillAtTimeScaleZero) {
    engine::TestLoop loop;  // 60 frames a second
    loop.step();
    auto l = sm::makeNode<math::Lerp>();
    l->from->SetValue(0);
    l->to->SetValue(10);
    // A frame of 1/60 s times a speed of 6 covers a tenth of the gap per update.
    l->speed->SetValue(6);
    l->OnEnter();
    EXPECT_FLOAT_EQ(l->store->Value(), 0);  // nothing at entry
    l->OnUpdate();
    EXPECT_NEAR(l->store->Value(), 1, 1e-4);
    // The node does not move `from` on by itself, so the test feeds the result back. The gap is
    // then 9, and a tenth of it takes 1 to 1.9.
    l->from->SetValue(l->store->Value());
    l->OnUpdate();
    EXPECT_NEAR(l->store->Value(), 1.9, 1e-4);
    // With no game time passing the fraction is zero, so the store must equal `from`.
    loop.world().clock().setTimeScale(0);
    l->from->SetValue(1.9f);
    l->OnUpdate();
    EXPECT_NEAR(l->store->Value(), 1.9, 1e-6);
    EXPECT_FALSE(l->IsFinished());
}

TEST(ValueActions, SplitKeepsOrDropsEmptyPieces) {
    auto s = sm::makeNode<act::Split>();
    s->value->SetValue("a,b,,c");
    s->seperators = {","};
    // The two commas in a row enclose an empty piece: option 0 keeps it and option 1 drops it.
    struct Case {
        int options;
        std::vector<std::string> pieces;
    } cases[] = {{0, {"a", "b", "", "c"}}, {1, {"a", "b", "c"}}};
    for (const Case& c : cases) {
        s->options = c.options;
        s->OnEnter();
        std::vector<std::string> got;
        for (const engine::Value& v : *s->store->Value()) got.push_back(*v.get<std::string>());
        EXPECT_EQ(got, c.pieces) << c.options;
    }
    // Two separators of different length cut the same text into x, y and z. Cutting at single
    // colons would add an empty piece and give four. The options go back to 0 because the loop
    // above left them at 1.
    s->seperators = {"::", ";"};
    s->value->SetValue("x::y;z");
    s->options = 0;
    s->OnEnter();
    EXPECT_EQ(s->store->Value()->size(), 3u);
}

TEST(ValueActions, TextsThatCannotBeConvertedLeaveTheStoreAndWarnOnce) {
    engine::TestLoop loop;
    // Each row makes a node with unusable input and a value already in its store, and `stored`
    // reads that store back as text, so one loop can check every type. The casts in `stored` hold
    // only while it names the same type as `make` in its row.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<sm::StateAction>()> make;
        std::function<std::string(sm::StateAction&)> stored;
        const char* warning;
    } cases[] = {
        {"no integer",
         [] {
             auto a = sm::makeNode<act::StringToInt>();
             // Begins with valid digits, so a conversion that stopped at the first bad character
             // would store 12 over the 7.
             a->value->SetValue("12abc");
             a->store->SetValue(7);
             return std::unique_ptr<sm::StateAction>(std::move(a));
         },
         [](sm::StateAction& a) { return std::to_string(static_cast<act::StringToInt&>(a).store->Value()); },
         "StateMachine.Action.StringToInt"},
        {"no number",
         [] {
             auto a = sm::makeNode<act::StringToFloat>();
             a->value->SetValue("two");
             a->store->SetValue(1.5f);
             return std::unique_ptr<sm::StateAction>(std::move(a));
         },
         [](sm::StateAction& a) { return std::to_string(static_cast<act::StringToFloat&>(a).store->Value()); },
         "StateMachine.Action.StringToFloat"},
        {"start past the end",
         [] {
             auto a = sm::makeNode<act::Substring>();
             a->value->SetValue("abc");
             // One past the last start allowed: for three characters, 3 would still give the empty
             // text.
             a->startIndex->SetValue(4);
             a->store->SetValue("kept");
             return std::unique_ptr<sm::StateAction>(std::move(a));
         },
         [](sm::StateAction& a) { return static_cast<act::Substring&>(a).store->Value(); },
         "StateMachine.Action.Substring"},
        {"empty old value",
         [] {
             // The text to be replaced is deliberately left unset; this row is about it being
             // empty.
             auto a = sm::makeNode<act::ReplaceString>();
             a->value->SetValue("abc");
             a->newValue->SetValue("x");
             a->store->SetValue("kept");
             return std::unique_ptr<sm::StateAction>(std::move(a));
         },
         [](sm::StateAction& a) { return static_cast<act::ReplaceString&>(a).store->Value(); },
         "StateMachine.Action.ReplaceString"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count below is per case, so warnings from earlier rows must not remain.
        engine::log::clearCaptured();
        auto a = c.make();
        const std::string before = c.stored(*a);
        // One entry and two updates give three occasions to warn, and the check below allows
        // exactly one warning.
        a->OnEnter();
        a->OnUpdate();
        a->OnUpdate();
        EXPECT_EQ(c.stored(*a), before);
        EXPECT_EQ(engine::log::capturedCount(c.warning), 1u);
        EXPECT_TRUE(a->enabled);
    }
}

TEST(ValueActions, SubstringAndTheConversionsWorkOnGoodInput) {
    auto s = sm::makeNode<act::Substring>();
    s->value->SetValue("abcdef");
    s->startIndex->SetValue(6);
    s->OnEnter();
    EXPECT_EQ(s->store->Value(), "");  // the end itself is inside
    s->startIndex->SetValue(2);
    s->OnEnter();
    EXPECT_EQ(s->store->Value(), "cdef");
    auto i = sm::makeNode<act::StringToInt>();
    // Spaces around the number and a leading sign are accepted, unlike the trailing letters in the
    // test above.
    i->value->SetValue(" -42 ");
    i->OnEnter();
    EXPECT_EQ(i->store->Value(), -42);
}

TEST(ValueActions, AnimateFloatOnTheWallClockFinishesAtTheFirstStepPastTheLastKey) {
    engine::TestLoop loop;
    loop.world().clock().setTimeScale(0.5);  // game time would take twice as long
    auto a = sm::makeNode<act::AnimateFloat>();
    a->curve.keys = {{0, 0}, {2, 10}};
    a->realTime->SetValue(true);
    a->OnEnter();
    // No step lies between entry and this reading, so both see the same clock time.
    const double start = engine::Time::unscaledTime();
    EXPECT_FLOAT_EQ(a->store->Value(), 0);
    double finishedAt = -1;
    // The cap of 100 rounds, about 5 s at 60 frames a second, keeps a curve that never finishes
    // from hanging the test; finishedAt then stays at -1 and the assertion below fails.
    for (int i = 0; i < 100 && !a->IsFinished(); ++i) {
        loop.step(3);
        a->OnUpdate();
        if (a->IsFinished()) finishedAt = engine::Time::unscaledTime() - start;
    }
    ASSERT_GE(finishedAt, 2.0 - 1e-6);
    // Updates come every 3 frames, or 0.05 s, so the first one past the last key falls before 2.05
    // s. On game time at half speed the curve would need 4 s.
    EXPECT_LT(finishedAt, 2.0 + 3.0 / 60);
    EXPECT_FLOAT_EQ(a->store->Value(), 10);
}

TEST(SplineTool, CatmullRomSamplesEachSegmentThenEndsAtTheLastSegmentsEnd) {
    std::vector<engine::Vec3> points{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}};
    std::vector<engine::Vec3> out;
    ASSERT_TRUE(sm::PlexaTools::CatmullRom(points, out, 10, false));
    // Without closing, four points have one drawn segment, from points[1] to points[2]; the outer
    // two only shape it. Ten samples plus the end point make 11, and out[5] lies at 5 / 10 = 0.5.
    ASSERT_EQ(out.size(), 11u);
    EXPECT_EQ(out.front(), points[1]);
    EXPECT_EQ(out.back(), points[2]);
    EXPECT_TRUE(engine::approx(out[5], sm::PlexaTools::PointOnCurve(points[0], points[1], points[2], points[3], 0.5f)));
    // No samples leave just the end point, which also shows that `out` is replaced and not added
    // to.
    ASSERT_TRUE(sm::PlexaTools::CatmullRom(points, out, 0, false));
    EXPECT_EQ(out, (std::vector<engine::Vec3>{points[2]}));
    std::vector<engine::Vec3> two{{0, 0, 0}, {4, 0, 0}};
    // The last argument lets a short list through: `two` itself grows from 2 to 4 points, so a
    // caller's vector is changed, and the curve then runs between the two points given.
    ASSERT_TRUE(sm::PlexaTools::CatmullRom(two, out, 4, true));
    EXPECT_EQ(two.size(), 4u);
    EXPECT_EQ(out.front(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(out.back(), (engine::Vec3{4, 0, 0}));
    std::vector<engine::Vec3> three{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    // Three points without that argument are refused. `out` still held the curve from before, so
    // failure has to empty it.
    EXPECT_FALSE(sm::PlexaTools::CatmullRom(three, out, 4, false));
    EXPECT_TRUE(out.empty());
}

TEST(SplineTool, UppercaseFirstChangesOnlyTheFirstLetter) {
    EXPECT_EQ(sm::PlexaTools::UppercaseFirst("orc camp"), "Orc camp");
    // An empty text has no first letter to change and must come back empty.
    EXPECT_EQ(sm::PlexaTools::UppercaseFirst(""), "");
    EXPECT_EQ(sm::PlexaTools::GetType(""), nullptr);
}

}  // namespace
