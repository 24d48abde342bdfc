// A graph copy's memory: its objects made one after another in blocks the copy owns, every
// destructor run, the newest object's memory taken back, everything else freed with the copy.
#include "TestNodes.h"
#include "engine/Describe.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/GraphArena.h"
#include "statemachine/NodeType.h"
#include "statemachine/StateMachine.h"

#include <gtest/gtest.h>

namespace sm = StateMachine;
using fsm_test::Probe;

namespace {

// Counts the live instances, so a test sees every destructor run.
class Counted : public sm::StateAction {
public:
    static void describe(sm::NodeInfo<Counted>& t) {
        t.base<sm::StateAction>();
        t.field("amount", &Counted::amount);
    }
    static inline int live = 0;
    Counted() { ++live; }
    ~Counted() override { --live; }
    std::unique_ptr<sm::FloatParameter> amount = std::make_unique<sm::FloatParameter>();
};

constexpr size_t slot(size_t bytes) { return (bytes + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1); }

const char* at(const void* p) { return static_cast<const char*>(p); }

}  // namespace

STATEMACHINE_NODE_NAMED(Counted, "ArenaCounted")

TEST(GraphArena, ObjectsMadeWhileItIsOpenLieTogetherAndOnlyTheNewestGivesItsMemoryBack) {
    sm::GraphArena arena;
    std::unique_ptr<sm::FloatParameter> a, b;
    {
        sm::GraphArena::Scope open(arena);
        a = std::make_unique<sm::FloatParameter>();
        b = std::make_unique<sm::FloatParameter>();
    }
    const size_t one = slot(sizeof(sm::FloatParameter));
    EXPECT_EQ(arena.used(), 2 * one);
    EXPECT_EQ(at(b.get()) - at(a.get()), ptrdiff_t(one));
    auto heap = std::make_unique<sm::FloatParameter>();  // closed: from the heap
    EXPECT_EQ(arena.used(), 2 * one);
    heap.reset();

    const void* newest = b.get();
    a.reset();  // not the newest: its memory waits for the arena's end
    EXPECT_EQ(arena.used(), 2 * one);
    b.reset();
    EXPECT_EQ(arena.used(), one);
    sm::GraphArena::Scope open(arena);
    auto again = std::make_unique<sm::FloatParameter>();
    EXPECT_EQ(static_cast<const void*>(again.get()), newest);
    EXPECT_EQ(again->Value(), 0.0f);
}

TEST(GraphArena, ItGrowsByBlocksAndAScopeInsideAScopeHasItsOwnArena) {
    sm::GraphArena outer, inner;
    std::vector<std::unique_ptr<sm::FloatParameter>> many;
    sm::GraphArena::Scope openOuter(outer);
    for (int i = 0; i < 100; ++i) many.push_back(std::make_unique<sm::FloatParameter>());  // several blocks
    {
        sm::GraphArena::Scope openInner(inner);
        many.push_back(std::make_unique<sm::FloatParameter>());
    }
    many.push_back(std::make_unique<sm::FloatParameter>());
    EXPECT_EQ(inner.used(), slot(sizeof(sm::FloatParameter)));
    EXPECT_EQ(outer.used(), 101 * slot(sizeof(sm::FloatParameter)));
    for (size_t i = 0; i < many.size(); ++i) many[i]->SetValue(float(i));
    for (size_t i = 0; i < many.size(); ++i) EXPECT_EQ(many[i]->Value(), float(i));
}

class GraphCopyMemory : public ::testing::Test {
protected:
    void SetUp() override {
        Counted::live = 0;
        for (int i = 0; i < 2; ++i) {
            auto* s = asset.AddState("S" + std::to_string(i), "s" + std::to_string(i));
            s->AddAction<Counted>()->amount->SetValue(float(i + 1));
            s->AddAction<Counted>();
            s->AddAction<Probe>()->amount->SetValue(3);
        }
    }
    sm::StateMachine asset;
};

// A node's own parameters follow it at once: the defaults its constructor made were given back
// before the copied parameters were made.
TEST_F(GraphCopyMemory, ANodesCopiedParametersFollowItInItsCopysMemory) {
    for (int round = 0; round < 2; ++round) {  // the first copy and one sized by it
        sm::StateMachine copy;
        sm::StateMachine::Copy(asset, copy);
        for (auto& s : copy.states) {
            auto* counted = static_cast<Counted*>(s->actions[0].get());
            EXPECT_EQ(at(counted->amount.get()), at(counted) + slot(sizeof(Counted)));
            auto* probe = static_cast<Probe*>(s->actions[2].get());
            EXPECT_EQ(at(probe->amount.get()), at(probe) + slot(sizeof(Probe)));
        }
        EXPECT_EQ(static_cast<Counted&>(*copy.states[1]->actions[0]).amount->Value(), 2.0f);
    }
}

TEST_F(GraphCopyMemory, EveryDestructorRunsWhenACopyIsMadeAgainChangedOrDropped) {
    ASSERT_EQ(Counted::live, 4);
    auto copy = std::make_unique<sm::StateMachine>();
    sm::StateMachine::Copy(asset, *copy);
    EXPECT_EQ(Counted::live, 8);
    sm::StateMachine::Copy(asset, *copy);  // into the same machine: the first copy's objects go
    EXPECT_EQ(Counted::live, 8);
    copy->states[0]->actions.erase(copy->states[0]->actions.begin());
    EXPECT_EQ(Counted::live, 7);
    copy->states[1]->AddAction<Counted>();  // after the copy: from the heap, in the copy's list
    EXPECT_EQ(Counted::live, 8);
    copy.reset();
    EXPECT_EQ(Counted::live, 4);
}
