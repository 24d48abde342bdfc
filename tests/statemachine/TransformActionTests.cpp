// The actions that move, turn and shake an object and read its place and axes.
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/action/GetDirection.h"
#include "statemachine/action/GetPosition.h"
#include "statemachine/action/Rotate.h"
#include "statemachine/action/SetPosition.h"
#include "statemachine/action/Shake.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace sm = StateMachine;
namespace act = StateMachine::Action;

namespace {

class TransformActions : public ::testing::Test {
protected:
    // Returns the node with its object set but not yet entered, so the test can fill in the other
    // inputs before it calls OnEnter itself.
    template <class A>
    std::unique_ptr<A> on(engine::GameObject* g) {
        auto a = sm::makeNode<A>();
        a->gameObject->SetValue(g);
        return a;
    }
    // Must stay declared before `unit`, whose initializer creates the object through this loop;
    // members are initialized in order of declaration.
    engine::TestLoop loop;
    engine::GameObject* unit = loop.create("Unit");
};

TEST_F(TransformActions, RotateTurnsAQuarterAboutTheUpAxisAtEveryStep) {
    auto r = on<act::Rotate>(unit);
    r->eulerAngles->SetValue({0, 90, 0});
    // Without frame time scaling, each update turns by the full 90 degrees.
    r->deltaTime->SetValue(false);
    r->OnEnter();
    EXPECT_TRUE(engine::approx(unit->transform()->forward(), {0, 0, 1}));  // nothing at entry
    // Forward goes from +z to +x, -z, -x and back to +z: four quarter turns close the circle.
    const engine::Vec3 expected[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};
    for (const engine::Vec3& f : expected) {
        r->OnUpdate();
        EXPECT_TRUE(engine::approx(unit->transform()->forward(), f, 1e-4f));
        EXPECT_TRUE(engine::approx(unit->transform()->up(), {0, 1, 0}, 1e-4f));
    }
    EXPECT_FALSE(r->IsFinished());
}

TEST_F(TransformActions, ShakeMovesForCeilIntensityOverDecayStepsAndStaysThere) {
    unit->transform()->setPosition({1, 2, 3});
    auto s = on<act::Shake>(unit);
    s->intensity->SetValue(1);
    // The strength falls from 1 by 0.25 at each step, so ceil(1 / 0.25) = 4 steps move the object.
    s->decay->SetValue(0.25f);
    s->OnEnter();
    std::set<std::tuple<float, float, float>> places;
    for (int i = 0; i < 4; ++i) {
        s->OnUpdate();
        engine::Vec3 p = unit->transform()->position();
        // The limits are 1, 0.75, 0.5 and 0.25, always measured from the starting place, so the
        // offsets must not add up from step to step.
        EXPECT_LE((p - engine::Vec3{1, 2, 3}).magnitude(), 1.0f - 0.25f * i + 1e-5f);
        places.insert({p.x, p.y, p.z});
    }
    // The set drops duplicates, so a step that left the object where it was would make the count
    // fall short of 4.
    EXPECT_EQ(places.size(), 4u);
    const engine::Vec3 last = unit->transform()->position();
    const engine::Quat turned = unit->transform()->rotation();
    // The shake is used up by now. Further updates must neither move the object nor bring it back
    // to its starting place.
    for (int i = 0; i < 3; ++i) s->OnUpdate();
    EXPECT_EQ(unit->transform()->position(), last);
    EXPECT_EQ(unit->transform()->rotation(), turned);
}

TEST_F(TransformActions, SetPositionEasesByFrameTimeTimesSmoothOrPlacesExactly) {
    // A frame of 1/30 s times a smooth of 10 closes a third of the gap per call: from 0 towards 9
    // gives 3, then 3 + 6 / 3 = 5.
    loop.world().clock().setFrameTime(1.0 / 30);
    loop.step();
    auto s = on<act::SetPosition>(unit);
    s->position->SetValue({9, 0, 0});
    s->smooth->SetValue(10);
    s->everyFrame = true;
    s->OnEnter();
    EXPECT_NEAR(unit->transform()->position().x, 3, 1e-4);
    s->OnUpdate();
    EXPECT_NEAR(unit->transform()->position().x, 5, 1e-4);  // a third of the 6 left
    // Zero means exact placement. Taken as an easing factor it would leave the object standing at
    // 5.
    s->smooth->SetValue(0);
    s->position->SetValue({-1, 4, 2});
    s->OnUpdate();
    EXPECT_EQ(unit->transform()->position(), (engine::Vec3{-1, 4, 2}));
}

TEST_F(TransformActions, GetDirectionWritesEveryFormOfTheWayToTheTarget) {
    unit->transform()->setPosition({1, 1, 1});
    auto* target = loop.create("Target");
    target->transform()->setPosition({4, 1, 1});
    auto d = on<act::GetDirection>(unit);
    d->target->SetValue(target);
    d->everyFrame = true;
    d->OnEnter();
    EXPECT_TRUE(engine::approx(d->normalized->Value(), {1, 0, 0}));
    EXPECT_FLOAT_EQ(d->magnitude->Value(), 3);
    EXPECT_TRUE(engine::approx(d->direction->Value(), {3, 0, 0}));
    EXPECT_FLOAT_EQ(d->x->Value(), 3);
    EXPECT_FLOAT_EQ(d->y->Value(), 0);
    EXPECT_FLOAT_EQ(d->z->Value(), 0);
    // A target destroyed while the state runs: the step writes nothing and the action goes on.
    engine::destroy(target);
    loop.step();
    // No real distance is negative, so a -1 that survives the update proves that nothing was
    // written.
    d->magnitude->SetValue(-1);
    d->OnUpdate();
    EXPECT_FLOAT_EQ(d->magnitude->Value(), -1);
    EXPECT_TRUE(d->enabled);
}

TEST_F(TransformActions, GetPositionWritesOnlyTheComponentsGiven) {
    unit->transform()->setPosition({5, 6, 7});
    auto g = on<act::GetPosition>(unit);
    // The two ways to leave a component out: y has no parameter at all, while z keeps its
    // parameter but is marked as none. The -1 in z would turn into 7 if the mark were ignored.
    g->y.reset();
    g->z->isNone = true;
    g->z->SetValue(-1);
    g->OnEnter();
    EXPECT_EQ(g->store->Value(), (engine::Vec3{5, 6, 7}));
    EXPECT_FLOAT_EQ(g->x->Value(), 5);
    EXPECT_FLOAT_EQ(g->z->Value(), -1);
    EXPECT_TRUE(g->IsFinished());
}

TEST_F(TransformActions, AnObjectDestroyedAfterEntryStopsTheWorkNotTheAction) {
    auto r = on<act::Rotate>(unit);
    r->eulerAngles->SetValue({0, 90, 0});
    r->OnEnter();
    engine::destroy(unit);
    loop.step();
    r->OnUpdate();  // the transform is gone: nothing to turn, nothing to fail
    EXPECT_TRUE(r->enabled);
}

}  // namespace
