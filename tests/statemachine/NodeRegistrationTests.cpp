#include "TestNodes.h"
#include "engine/Log.h"
#include "statemachine/NodeType.h"

#include <gtest/gtest.h>

namespace sm = StateMachine;
using namespace fsm_test;

namespace {

// Only inherits Probe's describe: its copies would lose Probe's fields.
class InheritsProbe : public Probe {};

// Declares a describe that fills its base's table.
class DescribesProbe : public Probe {
public:
    static void describe(sm::NodeInfo<Probe>&) {}
};

static_assert(sm::NodeDescribesItself<Probe>);
static_assert(sm::NodeDescribesItself<Touch>);
static_assert(!sm::NodeDescribesItself<InheritsProbe>);
static_assert(!sm::NodeDescribesItself<DescribesProbe>);

class FirstNode : public sm::StateAction {
public:
    static void describe(sm::NodeInfo<FirstNode>& t) {
        t.base<sm::StateAction>();
        t.field("amount", &FirstNode::amount);
    }
    std::unique_ptr<sm::FloatParameter> amount = std::make_unique<sm::FloatParameter>();
};

class SecondNode : public sm::StateCondition {
public:
    static void describe(sm::NodeInfo<SecondNode>& t) { t.base<sm::StateCondition>(); }
};

}  // namespace

TEST(NodeRegistration, SecondTypeUnderTakenNameIsAnErrorAndTheFirstKeepsIt) {
    engine::log::clearCaptured();
    const std::string name = "SharedNameForNodeRegistrationTests";
    ASSERT_TRUE(sm::registerNode<FirstNode>(name));
    EXPECT_FALSE(sm::registerNode<SecondNode>(name));
    EXPECT_EQ(engine::log::capturedCount("two state-machine node types registered as '" + name + "'"), 1u);
    EXPECT_TRUE(engine::log::capturedContains(
        "(anonymous namespace)::FirstNode and (anonymous namespace)::SecondNode; keeping "
        "(anonymous namespace)::FirstNode"));

    const sm::NodeType* t = sm::NodeRegistry::instance().find(name);
    ASSERT_EQ(t, &sm::nodeTypeOf<FirstNode>());
    EXPECT_TRUE(t->isAction);
    ASSERT_NE(t->findField("amount"), nullptr);
    EXPECT_EQ(t->name, name);
    EXPECT_EQ(sm::nodeTypeOf<SecondNode>().name, "");

    // The same type again, under its own name or another, is no clash.
    engine::log::clearCaptured();
    EXPECT_TRUE(sm::registerNode<FirstNode>(name));
    EXPECT_TRUE(sm::registerNode<FirstNode>(name + "Alias"));
    EXPECT_EQ(sm::NodeRegistry::instance().find(name + "Alias"), t);
    EXPECT_EQ(t->name, name);
    EXPECT_FALSE(engine::log::capturedContains("registered as"));
}
