#include "engine/TestLoop.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Logs its making and its end; `inner` makes another service from inside its constructor.
template <char Name, char Inner = 0>
struct Probe {
    explicit Probe(World& w) : world(&w) {
        if constexpr (Inner != 0) w.service<Probe<Inner>>();
        g_log.push_back(std::string("make ") + Name);
    }
    ~Probe() { g_log.push_back(std::string("end ") + Name); }
    World* world;
    int uses = 0;
};

// Uses a service from its destroy callback, so it sees whether the service is still there.
class ServiceUser : public Behaviour {
public:
    void onDestroy() override {
        auto& p = world().service<Probe<'A', 'B'>>();
        g_log.push_back("object gone, A used " + std::to_string(p.uses) + " times");
    }
};

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

}  // namespace

TEST(WorldServices, OneInstancePerWorldMadeOnFirstUse) {
    g_log.clear();
    auto loop = std::make_unique<TestLoop>();
    EXPECT_TRUE(g_log.empty());  // nothing before the first use
    auto& a = loop->world().service<Probe<'C'>>();
    ++a.uses;
    auto& again = loop->world().service<Probe<'C'>>();
    EXPECT_EQ(&a, &again);
    EXPECT_EQ(again.uses, 1);
    EXPECT_EQ(a.world, &loop->world());
    EXPECT_EQ(joined(g_log), "make C");

    // The next world starts without it.
    loop->restart();
    EXPECT_EQ(joined(g_log), "make C, end C");
    auto& fresh = loop->world().service<Probe<'C'>>();
    EXPECT_EQ(fresh.uses, 0);
    EXPECT_EQ(fresh.world, &loop->world());
    loop.reset();
    EXPECT_EQ(joined(g_log), "make C, end C, make C, end C");
}

TEST(WorldServices, EndAfterTheObjectsAndTheShutdownEventNewestFirst) {
    g_log.clear();
    TestLoop loop;
    auto& w = loop.world();
    loop.create("User")->addComponent<ServiceUser>();
    ++w.service<Probe<'A', 'B'>>().uses;  // A makes B inside its constructor: B is older
    w.service<Probe<'C'>>();
    w.shutdownEvent().add([] { g_log.push_back("shutdown event"); });
    g_log.clear();
    w.shutdown();
    EXPECT_EQ(joined(g_log), "object gone, A used 1 times, shutdown event, end C, end A, end B");

    // Asked for after the shutdown: a fresh one, which ends with the world.
    g_log.clear();
    w.service<Probe<'C'>>();
    EXPECT_EQ(joined(g_log), "make C");
    loop.restart();
    EXPECT_EQ(joined(g_log), "make C, end C");
}

namespace {

struct HookCase {
    const char* name;
    std::vector<int> priorities;  // added in this order, named by their index
    const char* expected;
};

}  // namespace

TEST(WorldHooks, RunByPriorityThenInTheOrderAdded) {
    const HookCase cases[] = {
        {"lower first", {20, 10, 30}, "1 0 2"},
        {"equal ones keep their order", {5, 5, 5}, "0 1 2"},
        {"mixed", {10, 0, 10, -5, 0}, "3 1 4 0 2"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestLoop loop;
        std::vector<std::string> out;
        for (size_t i = 0; i < c.priorities.size(); ++i)
            loop.world().addHook(Phase::Animation, c.priorities[i], [&out, i] { out.push_back(std::to_string(i)); });
        loop.step();
        std::string s;
        for (auto& x : out) s += (s.empty() ? "" : " ") + x;
        EXPECT_EQ(s, c.expected);
    }
}

TEST(WorldHooks, AddedOrRemovedWhileTheirPhaseRuns) {
    TestLoop loop;
    auto& w = loop.world();
    std::vector<std::string> out;
    World::HookId late = 0;
    bool added = false;
    w.addHook(Phase::Render, 10, [&] {
        out.push_back("ten");
        if (added) return;
        added = true;
        // Before the running hook: from the next frame. At its priority or after: this frame.
        w.addHook(Phase::Render, 5, [&] { out.push_back("five"); });
        w.addHook(Phase::Render, 10, [&] { out.push_back("ten again"); });
        w.addHook(Phase::Render, 40, [&] { out.push_back("forty"); });
        w.removeHook(late);
    });
    late = w.addHook(Phase::Render, 30, [&] { out.push_back("thirty"); });
    loop.step();
    EXPECT_EQ(out, (std::vector<std::string>{"ten", "ten again", "forty"}));
    out.clear();
    loop.step();
    EXPECT_EQ(out, (std::vector<std::string>{"five", "ten", "ten again", "forty"}));
}
