// The actions that push, set up and read rigid bodies, and those that change a renderer's
// materials.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "statemachine/action/plexamaterial/SetColor.h"
#include "statemachine/action/plexamaterial/SetRandomMaterial.h"
#include "statemachine/action/urigidbody/AddForce.h"
#include "statemachine/action/urigidbody/GetPointVelocity.h"
#include "statemachine/action/urigidbody/GetTrajectoryVelocity.h"
#include "statemachine/action/urigidbody/SetMass.h"

#include <gtest/gtest.h>

namespace sm = StateMachine;
namespace rb = StateMachine::Action::URigidbody;
namespace mat = StateMachine::Action::PlexaMaterial;

namespace {

// Checks the rigid body and material actions by calling their entry, update and exit methods
// directly and reading the body, the renderer or the action's own store field afterwards. Vectors
// are compared per axis with a tolerance of 1e-4, since the expected values come from float
// arithmetic. The body tests share a fixture with one ball, and the material tests share one with
// two materials that several renderers hold at once. No test steps the loop, so every effect has
// to show as soon as the action's method returns.
void expectNear(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Leaves a state and comes back, as the runner does.
void reenter(sm::StateAction& a) {
    a.Reset();
    a.OnExit();
    a.OnEnter();
}

class BodyActions : public ::testing::Test {
protected:
    // The initialisers below use the members above them, so the declaration order matters: the
    // loop must exist before the ball, and the ball before its body.
    engine::TestLoop loop;
    engine::GameObject* ball = loop.create("Ball");
    engine::Rigidbody* body = ball->addComponent<engine::Rigidbody>();
};

TEST_F(BodyActions, AForceWithEveryFrameIsAddedOncePerEntry) {
    auto a = sm::makeNode<rb::AddForce>();
    a->gameObject->SetValue(ball);
    a->force->SetValue(engine::Vec3{1, 0, 0});
    // VelocityChange leaves mass out of the sum, so one push of (1, 0, 0) adds exactly 1 to the x
    // speed.
    a->mode = engine::ForceMode::VelocityChange;
    a->everyFrame = true;
    a->OnEnter();
    // These updates add nothing: the speed is still 1 after them, not 4. All that everyFrame does
    // here is keep the action from finishing; the next push comes with the next entry, which
    // brings the speed to 2.
    for (int i = 0; i < 3; ++i) a->OnUpdate();
    expectNear(body->velocity(), {1, 0, 0});
    EXPECT_FALSE(a->IsFinished());
    reenter(*a);
    expectNear(body->velocity(), {2, 0, 0});
}

TEST_F(BodyActions, SetMassWithEveryFrameRewritesTheMassAtEveryStep) {
    auto a = sm::makeNode<rb::SetMass>();
    a->gameObject->SetValue(ball);
    a->mass->SetValue(3.0f);
    a->everyFrame = true;
    a->OnEnter();
    EXPECT_FLOAT_EQ(body->mass, 3);
    // Stands for some other code changing the mass between steps. The update must bring it back to
    // 3, which shows that the value is written again and not just at entry.
    body->mass = 7;
    a->OnUpdate();
    EXPECT_FLOAT_EQ(body->mass, 3);
    // With the flag off, the same node finishes within its entry.
    a->everyFrame = false;
    reenter(*a);
    EXPECT_TRUE(a->IsFinished());
}

TEST_F(BodyActions, ANoneObjectOrAMissingBodyDisablesTheAction) {
    auto* bare = loop.create("Bare");
    struct Case {
        engine::GameObject* object;
        const char* warning;
    } cases[] = {
        {nullptr, "GameObject paramter in action StateMachine.Action.URigidbody.SetMass is null."},
        {bare, "Missing Component! StateMachine.Action.URigidbody.SetMass requires the Rigidbody component on the "
               "GameObject. Action disabled! If you added the component in the same state, create a new state to run "
               "this action."},
    };
    // Both cases end with the action disabled but log different texts, one for a null object and
    // one for an object lacking the body. The log is cleared in each round so that a count of 1
    // belongs to that case alone. The ball's mass staying at 1 shows that the 5 was not written to
    // an unrelated body.
    for (const Case& c : cases) {
        engine::log::clearCaptured();
        auto a = sm::makeNode<rb::SetMass>();
        a->gameObject->SetValue(c.object);
        a->mass->SetValue(5.0f);
        a->OnEnter();
        EXPECT_FALSE(a->enabled);
        EXPECT_EQ(engine::log::capturedCount(c.warning), 1u);
        EXPECT_FLOAT_EQ(body->mass, 1);
    }
}

TEST_F(BodyActions, PointVelocityAddsTheTurnAboutTheBody) {
    ball->transform()->setPosition({1, 0, 0});
    body->setVelocity({0, 0, 2});
    body->setAngularVelocity({0, 1, 0});
    auto a = sm::makeNode<rb::GetPointVelocity>();
    a->gameObject->SetValue(ball);
    // The point lies (1, 0, 1) - (1, 0, 0) = (0, 0, 1) away from the body. The turn about the body
    // gives that offset a velocity of its own, and the body's (0, 0, 2) is added to it for the
    // stored result.
    a->worldPoint->SetValue(engine::Vec3{1, 0, 1});
    a->OnEnter();
    // (0, 1, 0) x (0, 0, 1) = (1, 0, 0)
    expectNear(a->store->Value(), {1, 0, 2});
}

TEST(TrajectoryVelocity, ReachesTheTargetPushedOutByTheMultiplierAtEveryEntry) {
    engine::TestLoop loop;
    // The expected upward speeds depend on gravity, so it is set here rather than taken from a
    // default.
    engine::Physics::setGravity({0, -9.81f, 0});
    struct Case {
        float multiplier;
        engine::Vec3 target, velocity, targetAgain, velocityAgain;
    } cases[] = {
        {0, {10, 0, 0}, {10, 4.905f, 0}, {10, 0, 0}, {10, 4.905f, 0}},
        {2, {12, 0, 0}, {12, 4.905f, 0}, {14, 0, 0}, {14, 4.905f, 0}},
    };
    // With a flight time of 1 and no height difference, the sideways speed is the distance, and
    // the upward speed is half of gravity times the time: 0.5 * 9.81 * 1 = 4.905. A multiplier of
    // 2 moves the target 2 units further from the start, from 10 to 12. The moved target is
    // written back into the action's own field, so the next entry starts from 12 and reaches 14;
    // with 0 nothing drifts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        auto a = sm::makeNode<rb::GetTrajectoryVelocity>();
        a->start->SetValue(engine::Vec3{0, 0, 0});
        a->target->SetValue(engine::Vec3{10, 0, 0});
        a->time->SetValue(1.0f);
        a->multiplier->SetValue(c.multiplier);
        a->OnEnter();
        expectNear(a->target->Value(), c.target);
        expectNear(a->store->Value(), c.velocity);
        EXPECT_TRUE(a->IsFinished());
        reenter(*a);
        expectNear(a->target->Value(), c.targetAgain);
        expectNear(a->store->Value(), c.velocityAgain);
    }
}

class MaterialActions : public ::testing::Test {
protected:
    engine::TestLoop loop;
    std::shared_ptr<engine::Material> stone = std::make_shared<engine::Material>("Stone");
    std::shared_ptr<engine::Material> moss = std::make_shared<engine::Material>("Moss");

    // Gives each renderer the same two material objects, so a write to a shared material would
    // also show on every other renderer made here.
    engine::Renderer* rendererOn(const char* name) {
        auto* r = loop.create(name)->addComponent<engine::Renderer>();
        r->setSharedMaterials({stone, moss});
        return r;
    }
};

TEST_F(MaterialActions, SetColorChangesOnlyThisRenderersCopyOfTheChosenMaterial) {
    const engine::Color red{1, 0, 0, 1};
    struct Case {
        int index;
        bool firstChanged, secondChanged;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}, {-1, false, false}};
    // Index 0 or 1 picks one material slot, while 2 and -1 fall outside the two slots and must
    // change nothing. Because stone and moss keep their colour in every round, the cases do not
    // affect each other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        engine::Renderer* wall = rendererOn("Wall");
        engine::Renderer* other = rendererOn("Other");
        auto a = sm::makeNode<mat::SetColor>();
        a->gameObject->SetValue(wall->gameObject());
        a->index->SetValue(c.index);
        a->propertyName->SetValue("_Color");
        a->color->SetValue(red);
        a->OnEnter();
        EXPECT_EQ(wall->sharedMaterials()[0]->getColor("_Color") == red, c.firstChanged);
        EXPECT_EQ(wall->sharedMaterials()[1]->getColor("_Color") == red, c.secondChanged);
        EXPECT_NE(stone->getColor("_Color"), red);
        EXPECT_NE(moss->getColor("_Color"), red);
        // Compares pointers, not colours: the second renderer must still hold the original object
        // and not a copy of it.
        EXPECT_EQ(other->sharedMaterials()[0], stone);
    }
}

TEST_F(MaterialActions, SetRandomMaterialWithAnEmptyListDisablesItself) {
    engine::Renderer* wall = rendererOn("Wall");
    auto a = sm::makeNode<mat::SetRandomMaterial>();
    a->gameObject->SetValue(wall->gameObject());
    engine::log::clearCaptured();
    a->OnEnter();
    EXPECT_FALSE(a->enabled);
    EXPECT_EQ(engine::log::capturedCount("SetRandomMaterial requires at least one meterial in the list. Action disabled!"), 1u);
    // The same pointer as before means the slot was neither replaced nor given a copy.
    EXPECT_EQ(wall->sharedMaterials()[0], stone);
}

}  // namespace
