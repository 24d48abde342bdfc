// The actions that make, find, switch and destroy scene objects, read and write their fields by
// name, and ask the physics about the scene.
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "statemachine/ListParameter.h"
#include "statemachine/NodeType.h"
#include "statemachine/action/AddComponent.h"
#include "statemachine/action/Enabled.h"
#include "statemachine/action/FindChild.h"
#include "statemachine/action/FindWithTag.h"
#include "statemachine/action/GetComponent.h"
#include "statemachine/action/GetProperty.h"
#include "statemachine/action/IgnoreCollision.h"
#include "statemachine/action/Instantiate.h"
#include "statemachine/action/InstantiateRandom.h"
#include "statemachine/action/OverlapSphere.h"
#include "statemachine/action/Raycast.h"
#include "statemachine/action/SetProperty.h"
#include "statemachine/action/SetTag.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace sm = StateMachine;
namespace act = StateMachine::Action;

namespace {

// The fixed int type and explicit numbers matter because the property tests read and write this
// enum as a plain int: 97 for A, 32 for Space and 0 for None.
enum class Hotkey : int { None = 0, Space = 32, A = 97 };

// A script component with fields of several kinds.
class Gauge : public engine::Behaviour {
public:
    // Gives each member the text name by which the property actions find it. Renaming one of these
    // strings breaks the tests that use it even though the member stays the same.
    static void describe(engine::TypeInfo<Gauge>& t) {
        t.base<engine::Behaviour>();
        t.field("count", &Gauge::count);
        t.field("level", &Gauge::level);
        t.field("caption", &Gauge::caption);
        t.field("key", &Gauge::key);
        t.field("marks", &Gauge::marks);
        t.field("tint", &Gauge::tint);
    }
    // These starting values double as the expected results of the GetProperty test, so changing
    // one means changing its row there.
    int count = 3;
    float level = 0.5f;
    std::string caption = "hp";
    Hotkey key = Hotkey::A;
    std::vector<int> marks{1, 2};
    engine::Color tint = engine::Color::white();
};
// The tests name this class by the text "Gauge" when they add, switch or inspect the component.
ENGINE_COMPONENT(Gauge)

class SceneObjectActions : public ::testing::Test {
protected:
    // The loop reads the content folder of the source tree, because the InstantiateRandom test
    // loads its originals from there by path. The macro must expand to a string literal, as it is
    // joined to "/content" at compile time.
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
};

TEST_F(SceneObjectActions, FindChildFindsTheObjectItselfAndNothingBelowAnInactiveOne) {
    auto* root = loop.create("Arm");
    auto* hidden = loop.create("Sleeve", root->transform());
    auto* hand = loop.create("Hand", hidden->transform());
    // Only the middle object is switched off. Hand's own flag stays on, so when it is not found,
    // that is because the search does not go below an inactive parent.
    hidden->setActive(false);
    auto f = sm::makeNode<act::FindChild>();
    f->gameObject->SetValue(root);
    struct Case {
        // `found` is the object the store must hold after the entry, with null for a miss. "Leg"
        // exists nowhere and misses even with inactive objects included.
        const char* name;
        bool includeInactive;
        engine::GameObject* found;
    } cases[] = {{"Arm", false, root}, {"Hand", true, hand}, {"Hand", false, nullptr},
                 {"Sleeve", false, nullptr}, {"Sleeve", true, hidden}, {"Leg", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->_name->SetValue(c.name);
        f->includeInactive = c.includeInactive;
        // The store is filled before each search so that a miss has to overwrite it with null. A
        // search that left the old value in place would fail the null rows.
        f->store->SetValue(root);
        f->OnEnter();
        EXPECT_EQ(f->store->Value().get(), c.found);
    }
}

TEST_F(SceneObjectActions, InstantiateRandomWithEveryFrameSpawnsACopyAtEveryStep) {
    auto a = sm::makeNode<act::InstantiateRandom>();
    a->originals = {{"AI/Samples/Spark"}, {"AI/Samples/Ember"}};
    a->position->SetValue({2, 0, 1});
    a->everyFrame = true;
    a->OnEnter();
    // The entry itself makes the first copy, so with the five updates below there are six in all.
    std::vector<engine::Object*> made{a->store->Value().get()};
    for (int i = 0; i < 5; ++i) {
        a->OnUpdate();
        made.push_back(a->store->Value().get());
    }
    std::set<std::string> names;
    for (engine::Object* o : made) {
        auto* g = dynamic_cast<engine::GameObject*>(o);
        // The cast gives null for anything that is not a game object, and the lines after it use
        // the pointer.
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->transform()->position(), (engine::Vec3{2, 0, 1}));
        // A copy's name carries a clone mark, which is removed so that it can be compared with the
        // name of its original.
        names.insert(engine::text::withoutClone(g->name()));
    }
    // The set drops repeated pointers, so a size of 6 proves that each step stored a new object.
    EXPECT_EQ(std::set<engine::Object*>(made.begin(), made.end()).size(), 6u);
    // The pick is random and all six may be the same original, so only one of the two names has to
    // appear.
    EXPECT_TRUE(names.count("Spark") || names.count("Ember"));
    EXPECT_FALSE(a->IsFinished());
}

TEST_F(SceneObjectActions, InstantiateWithADontUseTargetSpawnsAtThePosition) {
    auto* original = loop.create("Orb");
    auto* marker = loop.create("Marker");
    // The marker stands away from the position given to the action, so the place of the copy shows
    // which of the two was used.
    marker->transform()->setPosition({5, 5, 5});
    auto a = sm::makeNode<act::Instantiate>();
    a->original->SetValue(original);
    a->target->SetValue(marker);
    a->position->SetValue({1, 0, 0});
    // A quarter turn about the y axis takes forward from +z to +x, which is the direction checked
    // below.
    a->rotation->SetValue({0, 90, 0});
    a->target->isNone = true;
    a->OnEnter();
    auto* copy = dynamic_cast<engine::GameObject*>(a->store->Value().get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->transform()->position(), (engine::Vec3{1, 0, 0}));
    EXPECT_TRUE(engine::approx(copy->transform()->forward(), {1, 0, 0}));
    // The marker was in the field all along. Once it is in use again, its position wins over the
    // action's own (1, 0, 0).
    a->target->isNone = false;
    a->OnEnter();
    EXPECT_EQ(dynamic_cast<engine::GameObject*>(a->store->Value().get())->transform()->position(),
              (engine::Vec3{5, 5, 5}));
}

TEST_F(SceneObjectActions, AddComponentOfAPresentClassAddsNothing) {
    auto* unit = loop.create("Unit");
    auto* present = unit->addComponent<Gauge>();
    auto a = sm::makeNode<act::AddComponent>();
    a->gameObject->SetValue(unit);
    a->className->SetValue("Gauge");
    a->OnEnter();
    // The store receives the component that was already there, so later actions get a usable
    // reference whether or not something was added.
    EXPECT_EQ(a->store->Value().get(), present);
    EXPECT_EQ(unit->getComponents<Gauge>().size(), 1u);
    EXPECT_TRUE(a->IsFinished());
    auto* bare = loop.create("Bare");
    // The same node is pointed at an object without the component, where it must add one and store
    // that.
    a->gameObject->SetValue(bare);
    a->OnEnter();
    EXPECT_EQ(a->store->Value().get(), bare->getComponent<Gauge>());
    EXPECT_NE(bare->getComponent<Gauge>(), nullptr);
}

TEST_F(SceneObjectActions, EnabledSwitchesOnlyScriptComponents) {
    auto* unit = loop.create("Unit");
    auto* gauge = unit->addComponent<Gauge>();
    auto* box = unit->addComponent<engine::BoxCollider>();
    auto e = sm::makeNode<act::Enabled>();
    e->gameObject->SetValue(unit);
    e->value->SetValue(false);
    // Both components fit a Behaviour pointer, so the collider has an enabled flag too and could
    // be switched. The action still has to leave it on: the expected flag is the opposite of
    // `switched`.
    struct Case {
        const char* className;
        engine::Behaviour* component;
        bool switched;
    } cases[] = {{"Gauge", gauge, true}, {"BoxCollider", box, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        e->className->SetValue(c.className);
        e->OnEnter();
        EXPECT_EQ(c.component->enabled(), !c.switched);
    }
}

TEST_F(SceneObjectActions, GetPropertyWritesEachFieldIntoTheStoreOfItsKind) {
    auto* unit = loop.create("Unit");
    auto* gauge = unit->addComponent<Gauge>();
    // The checks in the table capture `g` by reference. The loop puts a new node into it for each
    // row, so each check reads the node that has just run.
    auto g = sm::makeNode<act::GetProperty>();
    g->gameObject->SetValue(unit);
    g->component = "Gauge";
    struct Case {
        const char* field;
        std::function<bool()> check;
    } cases[] = {
        {"key", [&] { return g->storeInt->Value() == 97; }},
        {"count", [&] { return g->storeInt->Value() == 3; }},
        {"level", [&] { return g->storeFloat->Value() == 0.5f; }},
        {"caption", [&] { return g->storeString->Value() == "hp"; }},
        {"marks", [&] { return g->storeList->Value()->size() == 2 && *(*g->storeList->Value())[1].get<int>() == 2; }},
        {"tint", [&] { return g->storeColor->Value() == engine::Color::white(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A new node for each row keeps a value stored for an earlier field from passing a later
        // check. "key" and "count", for instance, both use the int store.
        auto fresh = sm::makeNode<act::GetProperty>();
        fresh->gameObject->SetValue(unit);
        fresh->component = "Gauge";
        fresh->property = c.field;
        // The store starts out black, so the white expected in the "tint" row can only come from
        // the component.
        fresh->storeColor->SetValue(engine::Color::black());
        g = std::move(fresh);
        g->OnEnter();
        EXPECT_TRUE(c.check());
    }
    auto k = sm::makeNode<act::GetProperty>();
    k->gameObject->SetValue(unit);
    k->component = "Gauge";
    k->property = "key";
    k->everyFrame = true;
    k->OnEnter();
    gauge->key = Hotkey::Space;  // the field is found once and read again at every step
    k->OnUpdate();
    EXPECT_EQ(k->storeInt->Value(), 32);
}

TEST_F(SceneObjectActions, SetPropertyWritesTheFieldFromTheParameterOfItsKind) {
    auto* unit = loop.create("Unit");
    auto* gauge = unit->addComponent<Gauge>();
    auto s = sm::makeNode<act::SetProperty>();
    s->gameObject->SetValue(unit);
    s->component = "Gauge";
    s->property = "caption";
    s->setString->SetValue("mana");
    s->everyFrame = true;
    s->OnEnter();
    EXPECT_EQ(gauge->caption, "mana");
    // With `everyFrame` set, an update reads the parameter again and writes it to the field, so
    // the new text arrives without another entry.
    s->setString->SetValue("rage");
    s->OnUpdate();
    EXPECT_EQ(gauge->caption, "rage");
    auto k = sm::makeNode<act::SetProperty>();
    k->gameObject->SetValue(unit);
    k->component = "Gauge";
    k->property = "key";
    // The field is an enum but is written from the int parameter, so 32 becomes Space.
    k->setInt->SetValue(32);
    k->OnEnter();
    EXPECT_EQ(gauge->key, Hotkey::Space);
    k->property = "nothing";  // found once: the binding stays on the field found at the first step
    k->setInt->SetValue(0);
    k->OnEnter();
    EXPECT_EQ(gauge->key, Hotkey::None);
}

TEST_F(SceneObjectActions, EmptyRequiredTextsDisableWithThePlainMessage) {
    auto* unit = loop.create("Unit");
    // `field` and `type` are the two variable parts of the expected message, and `make` returns an
    // action that has not been entered. The makers fill in whatever else their action needs, such
    // as the property for GetProperty, so that the named text is the only one empty.
    struct Case {
        const char* field;
        std::function<std::unique_ptr<sm::StateAction>()> make;
        const char* type;
    } cases[] = {
        {"tag", [&] { auto a = sm::makeNode<act::SetTag>(); a->gameObject->SetValue(unit); return std::unique_ptr<sm::StateAction>(std::move(a)); }, "SetTag"},
        {"tag", [&] { return std::unique_ptr<sm::StateAction>(sm::makeNode<act::FindWithTag>()); }, "FindWithTag"},
        {"className", [&] { auto a = sm::makeNode<act::Enabled>(); a->gameObject->SetValue(unit); return std::unique_ptr<sm::StateAction>(std::move(a)); }, "Enabled"},
        {"className", [&] { auto a = sm::makeNode<act::AddComponent>(); a->gameObject->SetValue(unit); return std::unique_ptr<sm::StateAction>(std::move(a)); }, "AddComponent"},
        {"className", [&] { auto a = sm::makeNode<act::GetComponent>(); a->gameObject->SetValue(unit); return std::unique_ptr<sm::StateAction>(std::move(a)); }, "GetComponent"},
        {"component", [&] { auto a = sm::makeNode<act::GetProperty>(); a->gameObject->SetValue(unit); a->property = "count"; return std::unique_ptr<sm::StateAction>(std::move(a)); }, "GetProperty"},
        {"property", [&] { auto a = sm::makeNode<act::SetProperty>(); a->gameObject->SetValue(unit); a->component = "Gauge"; return std::unique_ptr<sm::StateAction>(std::move(a)); }, "SetProperty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Cleared for each row, so a message from the row before cannot satisfy this one.
        engine::log::clearCaptured();
        auto a = c.make();
        a->OnEnter();
        EXPECT_FALSE(a->enabled);
        // For the first row this builds "Could not execute StateMachine.Action.SetTag, because the
        // tag parameter is empty. Action disabled!".
        EXPECT_TRUE(engine::log::capturedContains(std::string("Could not execute StateMachine.Action.") + c.type +
                                                  ", because the " + c.field + " parameter is empty. Action disabled!"));
    }
}

TEST_F(SceneObjectActions, IgnoreCollisionWithoutASecondColliderWarnsOnceAndTouchesNothing) {
    auto* a = loop.create("A");
    auto* ca = a->addComponent<engine::BoxCollider>();
    // B starts without a collider, so the action has the object but not the second component it
    // needs.
    auto* b = loop.create("B");
    auto i = sm::makeNode<act::IgnoreCollision>();
    i->gameObject->SetValue(a);
    i->target->SetValue(b);
    i->ignore->SetValue(true);
    engine::log::clearCaptured();
    i->OnEnter();
    EXPECT_FALSE(i->enabled);
    // Counting the lines, not just looking for one, makes a repeated warning fail the test.
    EXPECT_EQ(engine::log::capturedCount("Missing Component! StateMachine.Action.IgnoreCollision requires the Collider"),
              1u);
    // The collider is added only now, so that there is a pair to ask about. The pair must not be
    // ignored, since the action gave up before this collider existed.
    auto* cb = b->addComponent<engine::BoxCollider>();
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(ca, cb));
}

TEST_F(SceneObjectActions, OverlapSphereListsAnObjectOncePerCollider) {
    auto* rock = loop.create("Boulder");
    // All three boxes sit on one object, so the query meets three colliders with a single owner.
    for (int k = 0; k < 3; ++k) rock->addComponent<engine::BoxCollider>();
    loop.step();
    auto o = sm::makeNode<act::OverlapSphere>();
    o->radius->SetValue(2);
    engine::log::clearCaptured();
    o->OnEnter();
    // The list is not reduced to distinct objects, so code that acts on each entry would handle
    // the boulder three times. The log also names the object once for each collider.
    ASSERT_EQ(o->hitGameObjects->Value()->size(), 3u);
    for (const engine::Value& v : *o->hitGameObjects->Value()) EXPECT_EQ(v.object<engine::GameObject>(), rock);
    EXPECT_EQ(engine::log::capturedCount("Boulder"), 3u);
}

TEST_F(SceneObjectActions, ARaycastMissKeepsTheHitFields) {
    auto* wall = loop.create("Wall");
    // The unit box reaches half a unit to each side of its centre, so a ray from the origin along
    // +z meets its front face at 5 - 0.5 = 4.5.
    wall->transform()->setPosition({0, 0, 5});
    wall->addComponent<engine::BoxCollider>();
    loop.step();
    auto r = sm::makeNode<act::Raycast>();
    r->direction->SetValue({0, 0, 1});
    r->distance->SetValue(10);
    r->OnEnter();
    EXPECT_EQ(r->hitGameObject->Value().get(), wall);
    EXPECT_NEAR(r->hitDistance->Value(), 4.5f, 1e-4);
    // Along +x there is nothing to hit. The stores still hold the wall and 4.5 from the first
    // cast, so a filled store does not prove that the latest ray hit something.
    r->direction->SetValue({1, 0, 0});
    r->OnEnter();
    EXPECT_EQ(r->hitGameObject->Value().get(), wall);
    EXPECT_NEAR(r->hitDistance->Value(), 4.5f, 1e-4);
}

}  // namespace
