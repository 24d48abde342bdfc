/*
 * Checks conditions by making a node, filling its parameters and calling Validate directly,
 * without entering the node or running a state machine. Most tests walk through tables of inputs
 * with the expected answer, and templated helpers let conditions with the same shape share a
 * table. Two themes recur: the `equals` parameter sets which answer counts as success, and a none
 * value has rules of its own that `equals` cannot always reverse.
 */
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/World.h"
#include "statemachine/Node.h"
#include "statemachine/condition/CompareBool.h"
#include "statemachine/condition/CompareFloat.h"
#include "statemachine/condition/CompareInt.h"
#include "statemachine/condition/CompareObject.h"
#include "statemachine/condition/ContainsString.h"
#include "statemachine/condition/GetFloat.h"
#include "statemachine/condition/GetInt.h"
#include "statemachine/condition/IsNull.h"
#include "statemachine/condition/IsStringEndWith.h"
#include "statemachine/condition/IsStringEqual.h"
#include "statemachine/condition/IsStringNullOrEmpty.h"
#include "statemachine/condition/IsStringStartWith.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace sm = StateMachine;
namespace cond = StateMachine::Condition;
using sm::FloatComparer;

namespace {

// The comparer is a plain int so that rows can also hold numbers outside the known comparers, such
// as 7 and -1; floatHolds casts it.
struct FloatCase {
    int comparer;
    float a, b;
    bool holds;
};

// Works for any condition with `comparer`, `parameter` and `value` members. A new node per call
// keeps rows from affecting each other.
template <class C>
bool floatHolds(const FloatCase& c) {
    auto n = sm::makeNode<C>();
    n->comparer = static_cast<FloatComparer>(c.comparer);
    n->parameter->SetValue(c.a);
    n->value->SetValue(c.b);
    return n->Validate();
}

TEST(ValueConditions, FloatComparisonsFollowEveryComparerRule) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The rows treat 0 as less, 1 as greater, 2 as equal and 3 as not equal. Equality scales with
    // the values: at 1000, one part in a million allows 0.001, so a difference of 0.0005 is equal
    // and one of 0.01 is not. Around zero that allowance shrinks to almost nothing, so 1e-30
    // already differs. NaN fails even against itself under comparer 4, which does hold for 2 and
    // 2.
    const FloatCase cases[] = {
        {2, 1000, 1000.0005f, true},  // within one part in a million
        {3, 1000, 1000.0005f, false},
        {2, 1000, 1000.01f, false},
        {3, 1, 2, true},
        {2, 0, 0, true},
        {2, 0, 1e-30f, false},  // zero equals only values near the smallest float
        {0, 1, 2, true},
        {0, 2, 2, false},
        {1, 3, 2, true},
        {4, 2, 2, true},
        {5, 2, 2.5f, false},
        {0, nan, 1, false},
        {4, nan, nan, false},
        {7, 1, 1, false},  // an unknown comparer never holds
        {-1, 1, 2, false},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "comparer " << c.comparer << ", " << c.a << " vs " << c.b);
        EXPECT_EQ(floatHolds<cond::CompareFloat>(c), c.holds);
        EXPECT_EQ(floatHolds<cond::GetFloat>(c), c.holds);
    }
}

TEST(ValueConditions, IntegerComparisonsAreExact) {
    // Neighbours such as 3 and 4 must differ, with no tolerance. In the last row 1 is less than 2,
    // yet comparer 6 is unknown and so never holds.
    struct Case {
        int comparer, a, b;
        bool holds;
    } cases[] = {{3, 3, 4, true}, {3, 4, 4, false}, {2, 4, 4, true}, {4, 4, 4, true}, {1, 4, 4, false}, {6, 1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "comparer " << c.comparer << ", " << c.a << " vs " << c.b);
        for (bool getVariant : {false, true}) {
            // The two types are filled through their own pointers, since the fields are not
            // reached through StateCondition, and are then moved into the common base so that one
            // check serves both.
            std::unique_ptr<sm::StateCondition> n;
            if (getVariant) {
                auto g = sm::makeNode<cond::GetInt>();
                g->comparer = static_cast<FloatComparer>(c.comparer);
                g->parameter->SetValue(c.a);
                g->value->SetValue(c.b);
                n = std::move(g);
            } else {
                auto g = sm::makeNode<cond::CompareInt>();
                g->comparer = static_cast<FloatComparer>(c.comparer);
                g->parameter->SetValue(c.a);
                g->value->SetValue(c.b);
                n = std::move(g);
            }
            EXPECT_EQ(n->Validate(), c.holds);
        }
    }
}

TEST(ValueConditions, CompareBoolValidatesWhenTheValueIsTheSense) {
    auto n = sm::makeNode<cond::CompareBool>();
    // All four combinations: a false value with a false sense validates too.
    for (bool v : {false, true})
        for (bool sense : {false, true}) {
            n->parameter->SetValue(v);
            n->equals->SetValue(sense);
            EXPECT_EQ(n->Validate(), v == sense);
        }
}

TEST(ValueConditions, CompareObjectNeverValidatesWithANoneValue) {
    engine::TestLoop loop;
    engine::GameObject* a = loop.create("A");
    engine::GameObject* b = loop.create("B");
    auto n = sm::makeNode<cond::CompareObject>();
    n->parameter->SetValue(a);
    n->value->SetValue(a);
    n->equals->SetValue(true);
    EXPECT_TRUE(n->Validate());
    n->value->SetValue(b);
    EXPECT_FALSE(n->Validate());
    // The value is still b, so the objects differ and a sense of false turns that into success.
    n->equals->SetValue(false);
    EXPECT_TRUE(n->Validate());
    // Comparing the objects and then matching the answer to `equals` would validate here, because
    // a is not null. None therefore has to be ruled out apart from the comparison.
    n->value->SetValue(nullptr);
    EXPECT_FALSE(n->Validate());  // none: never, even with equals false
    n->equals->SetValue(true);
    EXPECT_FALSE(n->Validate());
}

TEST(ValueConditions, IsNullSeesADestroyedObjectAsNone) {
    engine::TestLoop loop;
    engine::GameObject* a = loop.create("A");
    auto n = sm::makeNode<cond::IsNull>();
    n->target->SetValue(a);
    // With a false sense the condition asks for an object that exists.
    n->equals->SetValue(false);
    EXPECT_TRUE(n->Validate());
    engine::destroy(a);
    // Nobody clears the parameter after the destroy; the condition itself has to see that the
    // object it was given is gone.
    loop.step();
    EXPECT_FALSE(n->Validate());
    n->equals->SetValue(true);
    EXPECT_TRUE(n->Validate());
}

// A text condition's field set to none (no parameter) stands for the none text.
struct TextCase {
    const char* what;
    // nullopt stands for a missing parameter, which is different from an empty text.
    std::optional<std::string> first, second;
    bool sense;
    bool holds;
};

// The two text fields are passed as member pointers because their names differ between conditions,
// such as first and second or target and endsWith.
template <class C, auto First, auto Second>
bool textHolds(const TextCase& c) {
    auto n = sm::makeNode<C>();
    // Resetting the pointer removes the parameter altogether, so Validate meets a null field and
    // not a parameter with an empty text.
    if (c.first) ((*n).*First)->SetValue(*c.first); else ((*n).*First).reset();
    if (c.second) ((*n).*Second)->SetValue(*c.second); else ((*n).*Second).reset();
    n->equals->SetValue(c.sense);
    return n->Validate();
}

TEST(ValueConditions, TextConditions) {
    using std::nullopt;
    const TextCase equal[] = {
        {"same", "Enumy", "Enumy", true, true},
        {"case counts", "Enumy", "enumy", true, false},
        {"case counts, sense false", "Enumy", "enumy", false, true},
        {"two none texts", nullopt, nullopt, true, true},
        {"none differs from empty", nullopt, "", true, false},
    };
    for (const TextCase& c : equal) {
        SCOPED_TRACE(c.what);
        // The inner parentheses are needed: without them the preprocessor would split the macro's
        // arguments at the commas of the template argument list.
        EXPECT_EQ((textHolds<cond::IsStringEqual, &cond::IsStringEqual::first, &cond::IsStringEqual::second>(c)), c.holds);
    }
    // The none rows use a false sense and still expect false. A missing text is thus no ordinary
    // mismatch, which a false sense would turn into success as in the third row.
    const TextCase endsWith[] = {
        {"suffix", "MonsterMelee", "Melee", true, true},
        {"a prefix is not a suffix", "MonsterMelee", "Monster", true, false},
        {"a prefix, sense false", "MonsterMelee", "Monster", false, true},
        {"empty suffix", "Melee", "", true, true},
        {"none target", nullopt, "x", false, false},
        {"none suffix", "x", nullopt, false, false},
    };
    for (const TextCase& c : endsWith) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ((textHolds<cond::IsStringEndWith, &cond::IsStringEndWith::target, &cond::IsStringEndWith::endsWith>(c)),
                  c.holds);
    }
    // Same texts as above with the roles swapped: "Monster" now matches and "Melee" does not.
    const TextCase startsWith[] = {
        {"prefix", "MonsterMelee", "Monster", true, true},
        {"a suffix is not a prefix", "MonsterMelee", "Melee", true, false},
        {"none target", nullopt, "x", false, false},
    };
    for (const TextCase& c : startsWith) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ((textHolds<cond::IsStringStartWith, &cond::IsStringStartWith::target,
                             &cond::IsStringStartWith::startWith>(c)),
                  c.holds);
    }
    // An empty part is found even in an empty text, but a none text or none part fails under a
    // false sense as well.
    const TextCase contains[] = {
        {"inside", "MyHeroHeal", "Hero", true, true},
        {"empty occurs everywhere", "", "", true, true},
        {"none text", nullopt, "", false, false},
        {"none part", "abc", nullopt, false, false},
    };
    for (const TextCase& c : contains) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ((textHolds<cond::ContainsString, &cond::ContainsString::first, &cond::ContainsString::second>(c)),
                  c.holds);
    }
}

TEST(ValueConditions, IsStringNullOrEmptyCountsTheNoneText) {
    auto n = sm::makeNode<cond::IsStringNullOrEmpty>();
    n->equals->SetValue(true);
    n->target->SetValue("");
    EXPECT_TRUE(n->Validate());
    n->target->SetValue("My");
    EXPECT_FALSE(n->Validate());
    // Removes the parameter itself. Here none and empty give the same answer, whereas
    // IsStringEqual keeps them apart.
    n->target.reset();
    EXPECT_TRUE(n->Validate());
}

}  // namespace
