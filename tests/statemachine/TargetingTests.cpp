// The scene-wide target searches: random, by angle, by path.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/Node.h"
#include "statemachine/action/FindAngleClosest.h"
#include "statemachine/action/FindClosestPath.h"
#include "statemachine/action/FindClosestRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sm = StateMachine;
namespace act = StateMachine::Action;

namespace {

// The loop is a plain member, and GoogleTest builds a new fixture object for each test, so no
// object or tag carries over from one test to the next. The captured log does not belong to the
// fixture, so SetUp clears it.
class SceneTargeting : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        loop.world().tags().addTag("Enumy");
    }
    engine::GameObject* at(const std::string& name, engine::Vec3 p, const std::string& tag = "Enumy") {
        engine::GameObject* g = loop.create(name);
        g->transform()->setPosition(p);
        if (!tag.empty()) g->setTag(tag);
        return g;
    }
    // Runs one complete search and returns its result, null when the store holds no GameObject.
    // Inputs go in first, then Reset and OnEnter, so a test can reuse one node and change only its
    // angle or flag between calls.
    engine::GameObject* find(act::NearestTargetAction& a, engine::GameObject* source) {
        a.gameObject->SetValue(source);
        a.tag->SetValue("Enumy");
        a.Reset();
        a.OnEnter();
        return a.store->Value().as<engine::GameObject>().get();
    }
    engine::TestLoop loop;
};

TEST_F(SceneTargeting, RandomSearchWithOneCandidateFindsItAboutHalfTheTime) {
    auto* source = at("Source", {0, 0, 0}, "");
    auto* only = at("Only", {2, 0, 0});
    auto a = sm::makeNode<act::FindClosestRandom>();
    // With an even chance per search, 400 searches average 200 hits with a standard deviation of
    // 10. The bounds of 150 and 250 lie five deviations out, so a chance failure is very unlikely.
    int hits = 0, misses = 0;
    for (int i = 0; i < 400; ++i) {
        engine::GameObject* g = find(*a, source);
        if (g == only) ++hits;
        else if (!g) ++misses;
    }
    // Any other object, the source included, is counted in neither variable and would leave the
    // sum short of 400.
    EXPECT_EQ(hits + misses, 400);
    EXPECT_GT(hits, 150);
    EXPECT_LT(hits, 250);
}

// The angle is measured from the source towards the candidate, not from the world origin: a
// source away from the origin sees a candidate straight ahead of it.
TEST_F(SceneTargeting, AngleZeroAcceptsOnlyACandidateDeadAhead) {
    auto* source = at("Source", {10, 0, 10}, "");  // facing +z
    auto* aside = at("Aside", {10.5f, 0, 11});
    // Seen from the world origin this object would lie about 33.7 degrees off +z (10 across, 15
    // along), so a search measuring from there would miss it at angle zero.
    auto* ahead = at("Ahead", {10, 0, 15});
    auto a = sm::makeNode<act::FindAngleClosest>();
    a->angle->SetValue(0);
    EXPECT_EQ(find(*a, source), ahead);
    a->angle->SetValue(30);
    EXPECT_EQ(find(*a, source), aside);  // about 26.6 degrees off, and nearer
    aside->setActive(false);
    EXPECT_EQ(find(*a, source), ahead);
    // Aside is still inactive, so moving Ahead behind the source leaves no candidate within 30
    // degrees.
    ahead->transform()->setPosition({10, 0, 5});  // behind
    EXPECT_EQ(find(*a, source), nullptr);
}

TEST_F(SceneTargeting, PathSearchPicksByPathStatus) {
    // Two 10 x 10 floors with a gap between them: the way to the island is a partial path.
    loop.create("Floor")->addComponent<engine::NavArea>();
    // Each floor is 10 long and the two objects stand 20 apart along z, which leaves a gap of 10
    // between the floors.
    at("Island", {0, 0, 20}, "")->addComponent<engine::NavArea>();
    auto* source = at("Source", {0, 0, 0}, "");
    source->addComponent<engine::NavMeshAgent>();
    auto* beyond = at("Beyond", {3, 0, 20});
    auto* near = at("Near", {0, 0, 2});
    auto a = sm::makeNode<act::FindClosestPath>();
    a->isPathTarget = true;
    EXPECT_EQ(find(*a, source), near);
    a->isPathTarget = false;  // complete paths are skipped
    EXPECT_EQ(find(*a, source), beyond);
    near->setTag("Untagged");
    beyond->setTag("Untagged");
    EXPECT_EQ(find(*a, source), nullptr);
}

TEST_F(SceneTargeting, PathSearchNeedsAnAgentOnTheSource) {
    auto* source = at("Source", {0, 0, 0}, "");
    // A tagged candidate is present, so the null result cannot be put down to an empty scene.
    at("Foe", {1, 0, 0});
    auto a = sm::makeNode<act::FindClosestPath>();
    EXPECT_EQ(find(*a, source), nullptr);
    EXPECT_FALSE(a->enabled);
    auto lines = engine::log::captured();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Missing Component! StateMachine.Action.FindClosestPath requires the NavMeshAgent component on "
                      "the GameObject. Condition disabled!") != std::string::npos;
    }));
}

TEST_F(SceneTargeting, EveryFrameSearchesAgainAtEveryStep) {
    auto* source = at("Source", {0, 0, 0}, "");
    auto* a1 = at("A", {0, 0, 4});
    auto a = sm::makeNode<act::FindAngleClosest>();
    // No direction is more than 180 degrees off, so distance alone decides here.
    a->angle->SetValue(180);
    a->everyFrame = true;
    EXPECT_EQ(find(*a, source), a1);
    EXPECT_FALSE(a->IsFinished());
    // Created after entry and nearer than A (1 against 4), so only a new search in OnUpdate can
    // put it in the store.
    auto* a2 = at("B", {0, 0, 1});
    a->OnUpdate();
    EXPECT_EQ(a->store->Value().as<engine::GameObject>().get(), a2);
    engine::destroy(a1);
    engine::destroy(a2);
    loop.step();
    a->OnUpdate();
    EXPECT_EQ(a->store->Value().get(), nullptr);
}

}  // namespace
