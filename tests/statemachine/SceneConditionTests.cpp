// The conditions that look at scene objects, physics queries and navigation agents.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/condition/CalculatePath.h"
#include "statemachine/condition/GetRemainingDistance.h"
#include "statemachine/condition/HasComponent.h"
#include "statemachine/condition/HasPath.h"
#include "statemachine/condition/IsActive.h"
#include "statemachine/condition/IsLayer.h"
#include "statemachine/condition/IsName.h"
#include "statemachine/condition/LineOfSight.h"
#include "statemachine/condition/Linecast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace sm = StateMachine;
namespace cond = StateMachine::Condition;

namespace {

// Searches a fresh copy of the captured log for `text` as a substring of one line, so a caller may
// give only part of a message. The match is case-sensitive, and text split over two lines is not
// found.
bool logged(const std::string& text) {
    auto lines = engine::log::captured();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// GoogleTest builds a new fixture for each test, so each test gets its own `loop` and no scene
// object is shared between tests.
class SceneConditions : public ::testing::Test {
protected:
    // The captured log is reached through free functions, not through `loop`, so lines left by an
    // earlier test could satisfy `logged` or spoil a check that nothing was written.
    void SetUp() override { engine::log::clearCaptured(); }
    engine::GameObject* at(const std::string& name, engine::Vec3 p, engine::Transform* parent = nullptr) {
        engine::GameObject* g = loop.create(name, parent);
        g->transform()->setPosition(p);
        return g;
    }
    // Lays a 40 x 40 area that reaches 20 units from the origin each way, so agents near the
    // origin stand on it and objects at 300 or 500 do not. The area is off while its size is set
    // because it is read on enabling.
    void floor() {
        auto* area = loop.create("Floor")->addComponent<engine::NavArea>();
        area->setEnabled(false);
        area->size = {40, 40};
        area->setEnabled(true);
    }
    engine::TestLoop loop;
};

// Each object condition, entered on a fresh object, for both senses.
TEST_F(SceneConditions, ObjectConditionsReadTheObjectAndAnswerFalseOnceItIsGone) {
    // `make` builds the condition for an object and a value of `equals`. `outcome` is the answer
    // expected with `equals` true; the other sense must give the opposite.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<sm::StateCondition>(engine::GameObject*, bool)> make;
        bool outcome;
    };
    // The fields are filled through the concrete pointer, and the conversion to the base then
    // gives the makers one return type that `Case::make` can hold.
    auto active = [](engine::GameObject* g, bool e) {
        auto c = sm::makeNode<cond::IsActive>();
        c->target->SetValue(g);
        c->equals->SetValue(e);
        return std::unique_ptr<sm::StateCondition>(std::move(c));
    };
    auto named = [](engine::GameObject* g, bool e) {
        auto c = sm::makeNode<cond::IsName>();
        c->target->SetValue(g);
        c->testString->SetValue("Unit");
        c->equals->SetValue(e);
        return std::unique_ptr<sm::StateCondition>(std::move(c));
    };
    auto layered = [](engine::GameObject* g, bool e) {
        auto c = sm::makeNode<cond::IsLayer>();
        c->target->SetValue(g);
        c->layer->SetValue(4);
        c->equals->SetValue(e);
        return std::unique_ptr<sm::StateCondition>(std::move(c));
    };
    // Adds one step to the other makers: it fixes the class name first and returns the maker. Only
    // the pointer is captured, so the name must outlive the maker, as a string literal does.
    auto hasComponent = [](const char* type) {
        return [type](engine::GameObject* g, bool e) {
            auto c = sm::makeNode<cond::HasComponent>();
            c->gameObject->SetValue(g);
            c->component->SetValue(type);
            c->equals->SetValue(e);
            return std::unique_ptr<sm::StateCondition>(std::move(c));
        };
    };
    // The last row expects false because the object gets a StateMachineBehaviour and nothing
    // called AddToParameterCollection, so there the sense with `equals` false is the one that
    // holds.
    for (const Case& c : {Case{"active under an inactive parent", active, true}, Case{"name", named, true},
                          Case{"layer", layered, true}, Case{"has a runner", hasComponent("StateMachineBehaviour"), true},
                          Case{"has no parameter collection", hasComponent("AddToParameterCollection"), false}}) {
        SCOPED_TRACE(c.what);
        auto* parent = loop.create("Parent");
        auto* g = at("Unit", {}, parent->transform());
        g->setLayer(4);
        g->addComponent<sm::StateMachineBehaviour>();
        // Only the parent is switched off. The child's own flag stays on, and the first row
        // expects IsActive to read that flag, not the state inherited from the parent.
        parent->setActive(false);
        auto yes = c.make(g, true), no = c.make(g, false);
        yes->OnEnter();
        no->OnEnter();
        EXPECT_EQ(yes->Validate(), c.outcome);
        EXPECT_EQ(no->Validate(), !c.outcome);
        // The step lets the destruction take effect before the next checks. Both senses must then
        // be false: a plain negation would make the `equals` false sense true for a missing
        // object.
        engine::destroy(g);
        loop.step();
        EXPECT_FALSE(yes->Validate());
        EXPECT_FALSE(no->Validate());
    }
}

TEST_F(SceneConditions, ANoneTargetDisablesWithTheFieldName) {
    auto c = sm::makeNode<cond::IsActive>();
    // `target` was never given an object. Entering is what finds this out, turns the condition off
    // and writes the message, whose spelling is matched letter for letter.
    c->OnEnter();
    EXPECT_FALSE(c->enabled);
    EXPECT_TRUE(logged("GameObject paramter target in condition StateMachine.Condition.IsActive is null. Condition disabled!"));
}

// A viewer at the origin looking along +z and a target 10 away at the given angle off forward.
class Sight : public SceneConditions {
protected:
    engine::GameObject* viewer = nullptr;
    // The angle runs from +z towards +x: 0 gives (0, 0, 10), 90 gives (10, 0, 0) and 44 gives
    // about (6.9, 0, 7.2). The collider is there because a target without one is not seen.
    engine::GameObject* placeTarget(float degrees) {
        float r = degrees * 3.14159265f / 180;
        auto* t = at("Target", {10 * std::sin(r), 0, 10 * std::cos(r)});
        t->addComponent<engine::SphereCollider>();
        return t;
    }
    // Returns a condition that has already been entered, so callers can validate at once. The
    // viewer is made on the first call and shared by later calls in the same test.
    std::unique_ptr<cond::LineOfSight> sight(engine::GameObject* target, bool equals = true) {
        if (!viewer) viewer = at("Viewer", {});
        auto c = sm::makeNode<cond::LineOfSight>();
        c->gameObject->SetValue(viewer);
        c->target->SetValue(target);
        // This is the full opening, so the view reaches 45 degrees to either side of forward.
        c->angle->SetValue(90);
        c->equals->SetValue(equals);
        c->OnEnter();
        return c;
    }
};

TEST_F(Sight, SeesOnlyStrictlyInsideHalfTheAngle) {
    EXPECT_TRUE(sight(placeTarget(44))->Validate());
    // 45 is exactly half of 90 and must already count as outside. The same target then makes the
    // inverse condition true.
    auto* edge = placeTarget(45);
    EXPECT_FALSE(sight(edge)->Validate());
    EXPECT_TRUE(sight(edge, false)->Validate());
}

TEST_F(Sight, AnObstacleOnAMaskedLayerBlocks) {
    auto* target = placeTarget(0);
    // The wall stands halfway along the straight line from the viewer at 0 to the target at 10.
    auto* wall = at("Wall", {0, 0, 5});
    wall->addComponent<engine::BoxCollider>();
    wall->setLayer(8);
    auto blocked = sight(target);
    // The shift binds before the or, so the mask holds bit 8 for the wall and bit 0 for the
    // target, which keeps its default layer. The mask is set after entry and still counts, because
    // validation reads it each time.
    blocked->layerMask = 1u << 8 | 1u;
    EXPECT_FALSE(blocked->Validate());
    auto inverse = sight(target, false);
    inverse->layerMask = blocked->layerMask;
    EXPECT_TRUE(inverse->Validate());
    blocked->layerMask = 1u;  // the wall's layer left out
    EXPECT_TRUE(blocked->Validate());
}

TEST_F(Sight, AChildColliderCountsOnlyThroughABodyOnTheTarget) {
    auto* target = at("Target", {0, 0, 10});
    // The sphere sits on a child, so what the sight line meets is the part and not the target
    // itself.
    at("Part", {0, 0, 10}, target->transform())->addComponent<engine::SphereCollider>();
    EXPECT_FALSE(sight(target)->Validate());
    // With a body on the parent, the child's collider belongs to that body and a hit on it counts
    // as the target. Gravity is off so the body would not fall if physics ran.
    target->addComponent<engine::Rigidbody>()->useGravity = false;
    EXPECT_TRUE(sight(target)->Validate());
    // At (3, 0, 10) the object is about 17 degrees off forward, well inside the 45 allowed, so the
    // angle is not what makes this check fail.
    auto* bare = at("Bare", {3, 0, 10});  // no collider at all
    EXPECT_FALSE(sight(bare)->Validate());
}

TEST_F(SceneConditions, CalculatePathOffTheMeshNeverValidatesAndAnInvalidPathCountsAsFound) {
    floor();
    auto* unit = at("Unit", {0, 0, 0});
    auto* agent = unit->addComponent<engine::NavMeshAgent>();
    auto* far = at("Far", {500, 0, 500});  // no mesh there: the path comes back invalid
    // Enters a new condition for `unit` on each call, so the path has already been asked for when
    // the caller validates.
    auto path = [&](bool equals) {
        auto c = sm::makeNode<cond::CalculatePath>();
        c->gameObject->SetValue(unit);
        c->target->SetValue(far);
        c->equals->SetValue(equals);
        c->OnEnter();
        return c;
    };
    // The agent must stand on the mesh here; otherwise the checks below would test the agent's
    // place and not the unreachable target.
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(path(true)->Validate());
    EXPECT_FALSE(path(false)->Validate());
    auto* lost = at("Lost", {300, 0, 300});
    auto* offMesh = lost->addComponent<engine::NavMeshAgent>();
    ASSERT_FALSE(offMesh->isOnNavMesh());
    for (bool equals : {true, false}) {
        auto c = path(equals);
        // The node was already entered for `unit`, where `equals` true validates. Entering it
        // again for the lost agent must drop that result, and neither sense may pass, so `equals`
        // does not invert this failure.
        c->gameObject->SetValue(lost);
        c->OnEnter();
        EXPECT_FALSE(c->Validate());
    }
    auto silent = sm::makeNode<cond::CalculatePath>();
    silent->gameObject->SetValue(unit);
    // Cleared right before the entry, so the empty log shows that a missing target turns this
    // condition off without a message.
    engine::log::clearCaptured();
    silent->OnEnter();
    EXPECT_FALSE(silent->enabled);
    EXPECT_TRUE(engine::log::captured().empty());
}

TEST_F(SceneConditions, RemainingDistanceAppliesEveryComparerRule) {
    floor();
    auto* unit = at("Unit", {0, 0, 0});
    auto* agent = unit->addComponent<engine::NavMeshAgent>();
    ASSERT_TRUE(agent->setDestination({0, 0, 4}));
    while (agent->pathPending()) loop.step();
    // The measured distance is kept, not a literal 4, because the Equal and NotEqual rows need the
    // very same float. No step runs after this, so the agent does not move and the value stays
    // valid.
    float left = agent->remainingDistance();
    ASSERT_NEAR(left, 4, 0.1);
    struct Case {
        sm::FloatComparer comparer;
        float value;
        bool holds;
    };
    using C = sm::FloatComparer;
    // With about 4 left, Less than 5 holds while Greater and GreaterOrEqual do not. The rows with
    // `left` test the boundary itself, and a comparer forced to 9 must answer false.
    for (Case c : {Case{C::Less, 5, true}, Case{C::Greater, 5, false}, Case{C::Equal, left, true},
                   Case{C::NotEqual, left, false}, Case{C::LessOrEqual, left, true}, Case{C::GreaterOrEqual, 5, false},
                   Case{static_cast<C>(9), 5, false}}) {
        SCOPED_TRACE(static_cast<int>(c.comparer));
        auto r = sm::makeNode<cond::GetRemainingDistance>();
        r->gameObject->SetValue(unit);
        r->comparer = c.comparer;
        r->value->SetValue(c.value);
        r->OnEnter();
        EXPECT_EQ(r->Validate(), c.holds);
    }
}

TEST_F(SceneConditions, AgentConditionsNeedAnAgent) {
    auto h = sm::makeNode<cond::HasPath>();
    // The object is set but has no agent, so the message concerns the component and not a null
    // object.
    h->gameObject->SetValue(at("Bare", {}));
    h->OnEnter();
    EXPECT_FALSE(h->enabled);
    EXPECT_TRUE(logged("Missing Component! StateMachine.Condition.HasPath requires the NavMeshAgent component on the "
                       "GameObject. Condition disabled!"));
}

TEST_F(SceneConditions, LinecastHonoursTheMask) {
    auto* wall = at("Wall", {0, 0, 5});
    wall->addComponent<engine::BoxCollider>();
    wall->setLayer(8);
    auto l = sm::makeNode<cond::Linecast>();
    l->start->SetValue({0, 0, 0});
    l->end->SetValue({0, 0, 10});
    l->equals->SetValue(true);
    // Validated without an entry and with the mask untouched, so the default mask takes in layer
    // 8.
    EXPECT_TRUE(l->Validate());
    // Keeps every layer but the wall's. Nothing else lies between the two points, so the cast
    // finds nothing.
    l->layerMask = ~(1u << 8);
    EXPECT_FALSE(l->Validate());
}

}  // namespace
