/*
 * Pins down at compile time which classes count as describing themselves and which parameter types
 * a routine may take, then checks at run time how duplicate registrations are handled. The type
 * registry and the content checks are reached through instance(), so tests share them, and the
 * fixture clears only the captured log. Names registered here must therefore differ from those
 * other tests use.
 */
#include "TestComponents.h"
#include "engine/ContentChecks.h"
#include "engine/Module.h"
#include "engine/TestLoop.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/ui/Module.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace testing_engine;

namespace {

// Describes itself.
class Described : public Behaviour {
public:
    static void describe(TypeInfo<Described>& t) { t.base<Behaviour>(); }
};

// Only inherits its base's describe.
class InheritsDescribe : public Described {};

// Declares a describe, but one that fills its base's table.
class DescribesItsBase : public Described {
public:
    static void describe(TypeInfo<Described>& t) { t.base<Behaviour>(); }
};

// One that promises not to throw.
class NoexceptDescribe : public Behaviour {
public:
    static void describe(TypeInfo<NoexceptDescribe>& t) noexcept { t.base<Behaviour>(); }
};

// A describe that is not static.
class MemberDescribe : public Behaviour {
public:
    void describe(TypeInfo<MemberDescribe>&) {}
};

static_assert(DescribesItself<Described>);
static_assert(DescribesItself<Receiver>);
static_assert(DescribesItself<DerivedReceiver>);
static_assert(DescribesItself<NoexceptDescribe>);
// Name lookup finds the base's describe through InheritsDescribe too, so having the name is not
// enough. The parameter must be the TypeInfo of the class itself, or the derived class would be
// described by its base's table.
static_assert(!DescribesItself<InheritsDescribe>);
static_assert(!DescribesItself<DescribesItsBase>);
static_assert(!DescribesItself<MemberDescribe>);

// Arguments must be held by value. A coroutine frame copies value parameters, while a reference
// parameter may dangle once the routine has suspended. For GameObject* only the pointer is copied,
// which does not keep the object alive.
static_assert(RoutineArgument<int>);
static_assert(RoutineArgument<std::string>);
static_assert(RoutineArgument<GameObject*>);
static_assert(!RoutineArgument<const std::string&>);
static_assert(!RoutineArgument<int&>);
static_assert(!RoutineArgument<std::string&&>);

// Two classes that ask for one name.
class FirstOfName : public Behaviour {
public:
    static void describe(TypeInfo<FirstOfName>& t) {
        t.base<Behaviour>();
        t.method("first", &FirstOfName::first);
    }
    void first() {}
};

class SecondOfName : public Behaviour {
public:
    static void describe(TypeInfo<SecondOfName>& t) {
        t.base<Behaviour>();
        t.method("second", &SecondOfName::second);
    }
    void second() {}
};

class Registration : public ::testing::Test {
protected:
    void SetUp() override { log::clearCaptured(); }
};

}  // namespace

TEST_F(Registration, SecondTypeUnderTakenNameIsAnErrorAndTheFirstKeepsIt) {
    const std::string name = "SharedNameForRegistrationTests";
    ASSERT_TRUE(registerComponent<FirstOfName>(name));
    EXPECT_EQ(log::captured().size(), 0u);

    EXPECT_FALSE(registerComponent<SecondOfName>(name));
    EXPECT_EQ(log::capturedCount("two component types registered as '" + name + "'"), 1u);
    EXPECT_TRUE(log::capturedContains(
        "(anonymous namespace)::FirstOfName and (anonymous namespace)::SecondOfName; keeping "
        "(anonymous namespace)::FirstOfName"));

    // Addresses are compared because typeOf yields the one TypeInfo object of a type.
    EXPECT_EQ(TypeRegistry::instance().find(name), &typeOf<FirstOfName>());
    EXPECT_EQ(typeOf<FirstOfName>().name, name);
    EXPECT_EQ(typeOf<SecondOfName>().name, "");  // a type refused its name keeps none

    // What content files build under the name is the first type.
    TestLoop loop;
    Component* c = loop.create("G")->addComponent(*TypeRegistry::instance().find(name));
    EXPECT_NE(dynamic_cast<FirstOfName*>(c), nullptr);
}

TEST_F(Registration, OneTypeMayBeRegisteredAgainOrUnderASecondName) {
    // The registered types of the test components are in place from start-up.
    EXPECT_EQ(TypeRegistry::instance().find("Recorder"), &typeOf<Recorder>());
    EXPECT_EQ(typeOf<Recorder>().name, "Recorder");

    EXPECT_TRUE(registerComponent<Recorder>("Recorder"));
    EXPECT_TRUE(registerComponent<Recorder>("RecorderAliasForRegistrationTests"));
    EXPECT_EQ(TypeRegistry::instance().find("RecorderAliasForRegistrationTests"), &typeOf<Recorder>());
    EXPECT_EQ(typeOf<Recorder>().name, "Recorder");  // keeps its first name
    // This fragment is part of the conflict message tested above, so its absence shows that
    // neither repeat counted as a conflict.
    EXPECT_FALSE(log::capturedContains("registered as"));
}

TEST_F(Registration, AModuleRegisteringAgainAddsNoSecondContentCheckButAnotherCheckUnderItsNameIsRefused) {
    auto& checks = ContentChecks::instance();
    // The snapshot keeps the order as well, so the comparisons below also catch a check that was
    // moved or replaced.
    const auto before = checks.names();
    ASSERT_EQ(std::count(before.begin(), before.end(), "scenes"), 1);
    ASSERT_EQ(std::count(before.begin(), before.end(), "atlases"), 1);
    registerCore();
    registerUi();
    EXPECT_EQ(checks.names(), before);

    TestLoop loop;
    EXPECT_EQ(checks.runAll(loop.world()), 0);
    EXPECT_FALSE(log::capturedContains("is added twice"));

    EXPECT_FALSE(checks.add("scenes", [](World&) { return 0; }));
    EXPECT_EQ(checks.names(), before);
    // The refused check would return 0 and the same list gave 0 before, so the 1 comes from the
    // refusal itself, which counts as a content error.
    EXPECT_EQ(checks.runAll(loop.world()), 1);
    EXPECT_EQ(log::capturedCount("content check 'scenes' is added twice; the first one runs"), 1u);
}
