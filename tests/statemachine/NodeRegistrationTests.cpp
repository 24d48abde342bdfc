/*
 * Checks how node types describe themselves and how they are registered by name. A static describe
 * fills a table with the type's base and fields; registerNode puts that table under a name in the
 * NodeRegistry, and field lists and clones are driven by the same table. The small classes below
 * each provide one case, such as a name clash or a redeclared field. The registry and the tables
 * are shared by the tests of the process, so the names used here are long enough not to meet
 * others.
 */
#include "TestNodes.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "statemachine/NodeType.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sm = StateMachine;
using namespace fsm_test;

namespace {

// Only inherits Probe's describe: its copies would lose Probe's fields.
class InheritsProbe : public Probe {};

// Declares a describe that fills its base's table.
class DescribesProbe : public Probe {
public:
    // The argument is the table of Probe, not of DescribesProbe, so this does not count as a
    // description of the class itself.
    static void describe(sm::NodeInfo<Probe>&) {}
};

// Decided at compile time: a type describes itself only if its describe takes the NodeInfo of that
// very type. An inherited describe still takes its base's NodeInfo and fails the check.
static_assert(sm::NodeDescribesItself<Probe>);
static_assert(sm::NodeDescribesItself<Touch>);
static_assert(!sm::NodeDescribesItself<InheritsProbe>);
static_assert(!sm::NodeDescribesItself<DescribesProbe>);

// An action with one parameter field. Both are looked for after the clash, to show that the name
// still leads to this type's table.
class FirstNode : public sm::StateAction {
public:
    static void describe(sm::NodeInfo<FirstNode>& t) {
        t.base<sm::StateAction>();
        t.field("amount", &FirstNode::amount);
    }
    std::unique_ptr<sm::FloatParameter> amount = std::make_unique<sm::FloatParameter>();
};

// A condition without fields, so taking it for FirstNode would show in isAction and in the missing
// field.
class SecondNode : public sm::StateCondition {
public:
    static void describe(sm::NodeInfo<SecondNode>& t) { t.base<sm::StateCondition>(); }
};

// A component fills an engine::TypeInfo instead of a NodeInfo and is registered with the engine's
// own TypeRegistry.
class SameNameComponent : public engine::Component {
public:
    static void describe(engine::TypeInfo<SameNameComponent>& t) { t.base<engine::Component>(); }
};

// A parameter field and a plain setting, both inherited below.
class WithAmount : public sm::StateAction {
public:
    static void describe(sm::NodeInfo<WithAmount>& t) {
        t.base<sm::StateAction>();
        t.field("amount", &WithAmount::amount);
        t.field("count", &WithAmount::count);
    }
    std::unique_ptr<sm::FloatParameter> amount = std::make_unique<sm::FloatParameter>();
    int count = 0;
};

// Redeclares the base's parameter field as a plain setting and adds a parameter field.
class RedeclaresAmount : public WithAmount {
public:
    static void describe(sm::NodeInfo<RedeclaresAmount>& t) {
        t.base<WithAmount>();
        // Uses the name "amount" again for another member. The base's entry is replaced at its
        // position, while the inherited pointer still exists in the object.
        t.field("amount", &RedeclaresAmount::plainAmount);
        t.field("armed", &RedeclaresAmount::armed);
    }
    float plainAmount = 0;
    std::unique_ptr<sm::BoolParameter> armed = std::make_unique<sm::BoolParameter>();
};

// Keeps the table's order, which the tests compare as well as the names.
std::vector<std::string> fieldNames(const sm::NodeType& t) {
    std::vector<std::string> out;
    for (auto& f : t.fields()) out.push_back(f.name);
    return out;
}

// Lists only the fields that hold parameter objects; plain settings such as count are left out.
std::vector<std::string> parameterFieldNames(const sm::NodeType& t) {
    std::vector<std::string> out;
    for (const sm::NodeField* f : t.parameterFields()) out.push_back(f->name);
    return out;
}

}  // namespace

TEST(NodeRegistration, SecondTypeUnderTakenNameIsAnErrorAndTheFirstKeepsIt) {
    engine::log::clearCaptured();
    const std::string name = "SharedNameForNodeRegistrationTests";
    ASSERT_TRUE(sm::registerNode<FirstNode>(name));
    // The refused registration returns false, logs one error that names both types and the one
    // kept, and changes nothing under the name.
    EXPECT_FALSE(sm::registerNode<SecondNode>(name));
    EXPECT_EQ(engine::log::capturedCount("two state-machine node types registered as '" + name + "'"), 1u);
    EXPECT_TRUE(engine::log::capturedContains(
        "(anonymous namespace)::FirstNode and (anonymous namespace)::SecondNode; keeping "
        "(anonymous namespace)::FirstNode"));

    const sm::NodeType* t = sm::NodeRegistry::instance().find(name);
    // Compared by address: the registry hands out the type's one table, not a copy of it.
    ASSERT_EQ(t, &engine::typeOf<FirstNode>());
    EXPECT_TRUE(t->isAction);
    ASSERT_NE(t->findField("amount"), nullptr);
    EXPECT_EQ(t->name, name);
    // A refused type gets no name. This holds only while SecondNode has not been registered
    // elsewhere in the process, and the next test does register it, so this test has to run first.
    EXPECT_EQ(engine::typeOf<SecondNode>().name, "");

    // The same type again, under its own name or another, is no clash.
    engine::log::clearCaptured();
    EXPECT_TRUE(sm::registerNode<FirstNode>(name));
    // An alias is a second key to the same table; the table keeps the name it was first registered
    // under.
    EXPECT_TRUE(sm::registerNode<FirstNode>(name + "Alias"));
    EXPECT_EQ(sm::NodeRegistry::instance().find(name + "Alias"), t);
    EXPECT_EQ(t->name, name);
    EXPECT_FALSE(engine::log::capturedContains("registered as"));
}

// Components and nodes live in separate registries, so one name can stand for a type in each
// without an error.
TEST(NodeRegistration, NodeNamesAreTheirOwnBesideComponentNames) {
    engine::log::clearCaptured();
    const std::string name = "NameOfAComponentAndANodeForNodeRegistrationTests";
    ASSERT_TRUE(engine::registerComponent<SameNameComponent>(name));
    ASSERT_TRUE(sm::registerNode<SecondNode>(name));
    EXPECT_FALSE(engine::log::capturedContains("registered as"));
    EXPECT_EQ(engine::TypeRegistry::instance().find(name), &engine::typeOf<SameNameComponent>());
    EXPECT_EQ(sm::NodeRegistry::instance().find(name), &engine::typeOf<SecondNode>());
    EXPECT_TRUE(engine::typeOf<SecondNode>().isCondition);
    EXPECT_FALSE(engine::typeOf<SecondNode>().isAction);
}

// A derived table starts with its base's fields in order. Redeclaring "amount" changes its kind in
// place and "armed" is added at the end, which gives amount, count, armed with "armed" as the sole
// parameter field.
TEST(NodeDescription, InheritedFieldsKeepTheirKindUnlessRedeclared) {
    const sm::NodeType& base = engine::typeOf<WithAmount>();
    const sm::NodeType& derived = engine::typeOf<RedeclaresAmount>();
    EXPECT_EQ(parameterFieldNames(base), (std::vector<std::string>{"amount"}));
    // Only inherited, never declared again.
    EXPECT_EQ(parameterFieldNames(engine::typeOf<Touch>()), (std::vector<std::string>{"gameObject"}));
    EXPECT_EQ(fieldNames(derived), (std::vector<std::string>{"amount", "count", "armed"}));
    EXPECT_EQ(parameterFieldNames(derived), (std::vector<std::string>{"armed"}));
    EXPECT_FALSE(derived.findField("amount")->parameterKind.has_value());
    // The base link points to the table of WithAmount, and isA follows such links further up to
    // StateAction.
    EXPECT_EQ(derived.base, &base);
    EXPECT_TRUE(derived.isA(&engine::typeOf<sm::StateAction>()));

    // A copy takes the plain settings, inherited and redeclared, and leaves parameter fields empty.
    auto src = sm::makeNode<RedeclaresAmount>();
    src->count = 4;
    src->plainAmount = 2.5f;
    std::unique_ptr<sm::Node> copy = derived.clone(*src);
    ASSERT_NE(copy, nullptr);
    auto& c = static_cast<RedeclaresAmount&>(*copy);
    EXPECT_EQ(c.nodeType(), &derived);
    EXPECT_EQ(c.count, 4);
    EXPECT_EQ(c.plainAmount, 2.5f);
    // The class makes a parameter for armed by default, yet it is null in the copy: clone empties
    // described parameter fields, so they have to be filled before the copy is used.
    EXPECT_EQ(c.armed, nullptr);
    EXPECT_NE(c.amount, nullptr);  // no longer a described parameter field: the class default stays
}
