// The actions that keep lists in list parameters and walk them, and those that keep values in the
// settings store across runs.
// GCC 12 at -O2 reports the text member of an `engine::Value` copied out of a variant as maybe
// uninitialised (a known false warning on std::variant); the values here are all constructed.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TestLoop.h"
#include "engine/World.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/action/list/Add.h"
#include "statemachine/action/list/GetNextElement.h"
#include "statemachine/action/list/Insert.h"
#include "statemachine/action/list/RemoveAt.h"
#include "statemachine/action/prefs/DeleteAll.h"
#include "statemachine/action/prefs/DeleteKey.h"
#include "statemachine/action/prefs/GetBool.h"
#include "statemachine/action/prefs/GetVector3.h"
#include "statemachine/action/prefs/HasKey.h"
#include "statemachine/action/prefs/SetBool.h"
#include "statemachine/action/prefs/SetFloat.h"
#include "statemachine/action/prefs/SetInt.h"
#include "statemachine/action/prefs/SetVector3.h"

#include <gtest/gtest.h>

namespace sm = StateMachine;
namespace list = StateMachine::Action::List;
namespace prefs = StateMachine::Action::Prefs;

namespace {

// A new list each time, held by a shared pointer: an action given it works on the same list, so a
// test that keeps the pointer sees the changes.
std::shared_ptr<sm::ValueList> numbers(std::initializer_list<int> v) {
    auto l = std::make_shared<sm::ValueList>();
    for (int i : v) l->push_back(engine::Value(i));
    return l;
}

std::vector<int> ints(const sm::ValueList& l) {
    std::vector<int> out;
    // `get` gives null for an element of another type; -999 then shows up as a mismatch and avoids
    // the null dereference.
    for (const auto& e : l) out.push_back(e.get<int>() ? *e.get<int>() : -999);
    return out;
}

TEST(ListActions, GetNextElementSendsALoopEventPerElementThenFinishes) {
    engine::TestLoop loop;
    auto asset = std::make_shared<sm::StateMachine>();
    asset->name = "Walk";
    asset->AddState<sm::AnyState>("Any", "any");
    auto* s = asset->AddState("Loop", "loop");
    s->isDefaultState = true;
    asset->AddParameter<sm::IntParameter>("item")->SetValue(-1);
    asset->AddParameter<sm::BoolParameter>("again")->SetValue(true);
    auto* walk = s->AddAction<list::GetNextElement>();
    walk->list->SetValue(numbers({10, 20, 30}));
    // Not constant means bound to a parameter of the machine: the walk reads `again` and writes
    // false back into it, and below it is told to put each element into `item`, where the event
    // handler can read it.
    walk->reset->SetIsConstant(false);
    walk->reset->SetReference("again");
    walk->loopEvent->SetValue("next");
    walk->finishedEvent->SetValue("done");
    walk->storeInt->SetIsConstant(false);
    walk->storeInt->SetReference("item");
    auto* r = loop.create("Walker")->addComponent<sm::StateMachineBehaviour>();
    std::vector<std::string> got;
    // Added before the graph is set, so that no event is missed. Each event is recorded with the
    // value `item` holds at that moment.
    r->onReceiveEvent.add([&](const std::string& e) {
        got.push_back(e + ":" + std::to_string(*r->GetParameter("item")->Boxed().get<int>()));
    });
    r->SetStateMachine(asset);
    loop.step(3);  // the entry: no element yet, and `reset` written back false
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(*r->GetParameter("again")->Boxed().get<bool>(), false);
    loop.step(12);
    // Each element is stored before its loop event is sent. Finishing stores nothing new, so
    // `item` still holds 30 at `done`.
    EXPECT_EQ(got, (std::vector<std::string>{"next:10", "next:20", "next:30", "done:30"}));
    // With `again` written back as false, more steps bring no second walk.
    loop.step(6);
    EXPECT_EQ(got.size(), 4u);
}

TEST(ListActions, GetNextElementThatStartsNoWalkFinishesAtOnceAndAnEndIndexCutsTheWalk) {
    engine::TestLoop loop;
    // Without `reset` nothing is walked. End index 2 is itself included, giving 0, 1, 2, and end
    // index 0 sets no limit, so all ten elements come.
    struct Case {
        bool reset;
        int endIndex;
        std::vector<int> stored;
    } cases[] = {{false, 0, {}}, {true, 2, {0, 1, 2}}, {true, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endIndex);
        auto a = sm::makeNode<list::GetNextElement>();
        a->list->SetValue(numbers({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        a->reset->SetValue(c.reset);
        a->endIndex->SetValue(c.endIndex);
        a->OnEnter();
        std::vector<int> stored;
        // Twenty updates are more than ten elements need, so an action that never finishes still
        // leaves the loop and fails the check below. The update that finishes has stored no new
        // element, hence the second look at `IsFinished`.
        for (int step = 0; step < 20 && !a->IsFinished(); ++step) {
            a->OnUpdate();
            if (!a->IsFinished()) stored.push_back(a->storeInt->Value());
        }
        EXPECT_TRUE(a->IsFinished());
        EXPECT_EQ(stored, c.stored);
    }
}

TEST(ListActions, AddStoresACopyOfAVector) {
    auto a = sm::makeNode<list::Add>();
    a->type = sm::ElementType::Vector3;
    a->addVector3->SetValue({1, 2, 3});
    a->OnEnter();
    // Changed after the add: the element in the list must keep 1, 2, 3.
    a->addVector3->SetValue({4, 5, 6});
    const sm::ValueList& l = *a->list->Value();
    ASSERT_EQ(l.size(), 1u);
    ASSERT_TRUE(l[0].get<engine::Vec3>());
    EXPECT_EQ(l[0].get<engine::Vec3>()->x, 1);
    EXPECT_EQ(l[0].get<engine::Vec3>()->z, 3);
    EXPECT_FALSE(a->IsFinished());
}

// With two elements, an insert accepts 0 to 2, where 2 appends, and a removal accepts 0 to 1. The
// other positions leave the list as it was and log one warning.
TEST(ListActions, PositionsOutsideTheListAreRejectedWithAWarning) {
    struct Case {
        const char* what;
        bool insert;
        int index;
        std::vector<int> after;
        bool warned;
    } cases[] = {
        {"insert in front", true, 0, {7, 1, 2}, false}, {"insert at the end", true, 2, {1, 2, 7}, false},
        {"insert past the end", true, 3, {1, 2}, true}, {"insert before the start", true, -1, {1, 2}, true},
        {"remove the last", false, 1, {1}, false},       {"remove past the end", false, 2, {1, 2}, true},
        {"remove before the start", false, -1, {1, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::log::clearCaptured();
        auto l = numbers({1, 2});
        if (c.insert) {
            auto a = sm::makeNode<list::Insert>();
            a->list->SetValue(l);
            a->index->SetValue(c.index);
            a->addInt->SetValue(7);
            a->OnEnter();
            // A refused position does not disable the action.
            EXPECT_TRUE(a->enabled);
        } else {
            auto a = sm::makeNode<list::RemoveAt>();
            a->list->SetValue(l);
            a->index->SetValue(c.index);
            a->OnEnter();
        }
        EXPECT_EQ(ints(*l), c.after);
        EXPECT_EQ(engine::log::capturedCount("is outside the list of 2 elements; nothing changed."), c.warned ? 1u : 0u);
    }
}

class StoreActions : public ::testing::Test {
protected:
    engine::TestLoop loop;
    // Initialised from `loop`, so it must stay declared after it.
    engine::Settings& store = loop.world().settings();
};

TEST_F(StoreActions, AVectorIsThreeFloatEntriesEachReadWithItsOwnDefault) {
    auto set = sm::makeNode<prefs::SetVector3>();
    set->key->SetValue("k");
    set->value->SetValue({1, 2, 3});
    set->OnEnter();
    auto get = sm::makeNode<prefs::GetVector3>();
    get->key->SetValue("k");
    get->defaultValue->SetValue({7, 8, 9});
    get->OnEnter();
    EXPECT_EQ(get->store->Value(), (engine::Vec3{1, 2, 3}));

    // Writes the x entry of `m` alone, under `m_x`. Reading `m` then takes 5 from the store and 8
    // and 9 from the default, part by part.
    auto only = sm::makeNode<prefs::SetFloat>();
    only->key->SetValue("m_x");
    only->value->SetValue(5.0f);
    only->OnEnter();
    get->key->SetValue("m");
    get->OnEnter();
    EXPECT_EQ(get->store->Value(), (engine::Vec3{5, 8, 9}));
}

// The default stays true throughout, so the false read in the middle comes from the stored entry.
// The last part stores the integer 4 under the same key, and it reads as true: a value other than
// 1 counts too.
TEST_F(StoreActions, BoolsAreIntegerEntriesAndAMissingOneReadsAsTheDefault) {
    auto get = sm::makeNode<prefs::GetBool>();
    get->key->SetValue("seen");
    get->defaultValue->SetValue(true);
    get->OnEnter();
    EXPECT_TRUE(get->store->Value());
    auto set = sm::makeNode<prefs::SetBool>();
    set->key->SetValue("seen");
    set->value->SetValue(false);
    set->OnEnter();
    get->OnEnter();
    EXPECT_FALSE(get->store->Value());
    auto n = sm::makeNode<prefs::SetInt>();
    n->key->SetValue("seen");
    n->value->SetValue(4);
    n->OnEnter();
    get->OnEnter();
    EXPECT_TRUE(get->store->Value());
}

// The graph's entries and the app's own are kept apart, even under one name: `seen` is 1 for the
// graph and 3 for the app. Deleting through the actions must remove the first and leave the
// second.
TEST_F(StoreActions, DeletingAKeyAndDeletingAllLeaveTheAppsOwnEntries) {
    store.setString("version", "12");
    store.setInt("seen", 3);  // the app's own entry of the same name as a graph's key
    auto set = sm::makeNode<prefs::SetInt>();
    set->key->SetValue("seen");
    set->value->SetValue(1);
    set->OnEnter();
    auto has = sm::makeNode<prefs::HasKey>();
    has->key->SetValue("seen");
    has->OnEnter();
    EXPECT_TRUE(has->store->Value());
    auto del = sm::makeNode<prefs::DeleteKey>();
    del->key->SetValue("seen");
    del->OnEnter();
    has->OnEnter();
    EXPECT_FALSE(has->store->Value());
    EXPECT_EQ(store.getInt("seen"), 3);

    // The first call puts `seen` back, since the key is unchanged; the second adds `other`, so
    // `DeleteAll` has two entries to remove.
    set->OnEnter();
    set->key->SetValue("other");
    set->OnEnter();
    sm::makeNode<prefs::DeleteAll>()->OnEnter();
    for (const char* k : {"seen", "other"}) {
        has->key->SetValue(k);
        has->OnEnter();
        EXPECT_FALSE(has->store->Value()) << k;
    }
    EXPECT_EQ(store.getString("version"), "12");
    EXPECT_EQ(store.getInt("seen"), 3);
}

}  // namespace
