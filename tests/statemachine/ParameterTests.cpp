/*
 * Checks how typed parameters keep a value, bind to another parameter by name and convert between
 * kinds. A bound field looks for its reference in its machine's list first and then in the global
 * collection, and falls back on its own stored value when neither has the name. Writes store the
 * value in the field and then pass it on to the parameter found. The first tests need just a
 * StateMachine; those on globals use a TestLoop, which supplies the collection's file and replaces
 * the collection when it restarts.
 */
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "statemachine/AddToParameterCollection.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/GlobalParameterCollection.h"
#include "statemachine/IntParameter.h"
#include "statemachine/ListParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StringParameter.h"
#include "statemachine/Vector2Parameter.h"
#include "statemachine/Vector3Parameter.h"

#include <gtest/gtest.h>

#include <functional>

namespace sm = StateMachine;

namespace {

// Makes a field bound to a name without adding it to the machine's list. The members are set
// directly and Bind is not called, so nothing is resolved in advance. The field holds a plain
// pointer to the machine, which must outlive it.
template <class P>
std::unique_ptr<P> boundTo(sm::StateMachine& m, const std::string& name) {
    auto p = std::make_unique<P>();
    p->stateMachine = &m;
    p->isConstant = false;
    p->reference = name;
    return p;
}

// Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up
// would give 3 and 4. Other values go to the nearest integer, so 2.6 gives 3 and 1.49 gives 1.
TEST(Parameters, IntFieldReadsBoundFloatRoundingHalfToEven) {
    struct Case {
        float stored;
        int expected;
    };
    for (Case c : {Case{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.6f, 3}, {1.49f, 1}}) {
        sm::StateMachine m;
        m.AddParameter<sm::FloatParameter>("speed")->SetValue(c.stored);
        auto field = boundTo<sm::IntParameter>(m, "speed");
        EXPECT_EQ(field->Value(), c.expected) << c.stored;
    }
}

// True reads as 1, and spaces around a number are accepted. The whole text has to be a number:
// "4x" throws instead of giving 4.
TEST(Parameters, IntFieldReadsBoolsAndTexts) {
    sm::StateMachine m;
    m.AddParameter<sm::BoolParameter>("on")->SetValue(true);
    m.AddParameter<sm::StringParameter>("n")->SetValue(" 42 ");
    m.AddParameter<sm::StringParameter>("bad")->SetValue("4x");
    EXPECT_EQ(boundTo<sm::IntParameter>(m, "on")->Value(), 1);
    EXPECT_EQ(boundTo<sm::IntParameter>(m, "n")->Value(), 42);
    EXPECT_FLOAT_EQ(boundTo<sm::FloatParameter>(m, "n")->Value(), 42.0f);
    EXPECT_THROW(boundTo<sm::IntParameter>(m, "bad")->Value(), sm::ParameterError);
}

// The field keeps 2.5 for itself while hp receives 2, the even neighbour. Stored and Value
// therefore differ after a single write.
TEST(Parameters, FloatFieldWritesRoundedIntoBoundIntAndKeepsItsOwnValue) {
    sm::StateMachine m;
    auto* hp = m.AddParameter<sm::IntParameter>("hp");
    auto field = boundTo<sm::FloatParameter>(m, "hp");
    field->SetValue(2.5f);
    EXPECT_EQ(hp->Value(), 2);
    EXPECT_FLOAT_EQ(field->Stored(), 2.5f);
    EXPECT_FLOAT_EQ(field->Value(), 2.0f);  // reads go through the binding
}

// The conversion works in this direction too: the integer 7 arrives in the float parameter as 7.0.
TEST(Parameters, IntFieldWritesThroughAFloatParameter) {
    sm::StateMachine m;
    auto* speed = m.AddParameter<sm::FloatParameter>("speed");
    boundTo<sm::IntParameter>(m, "speed")->SetValue(7);
    EXPECT_FLOAT_EQ(speed->Value(), 7.0f);
}

// A Vector2 has no z, so a read fills in 0 and a write of (4, 5, 6) passes on (4, 5). The field's
// own stored value keeps the 6.
TEST(Parameters, Vector3FieldBoundToVector2ReadsZeroZAndWritesOnlyXY) {
    sm::StateMachine m;
    auto* v2 = m.AddParameter<sm::Vector2Parameter>("move");
    v2->SetValue({1, 2});
    auto field = boundTo<sm::Vector3Parameter>(m, "move");
    EXPECT_EQ(field->Value(), engine::Vec3(1, 2, 0));
    field->SetValue({4, 5, 6});
    EXPECT_EQ(v2->Value(), engine::Vec2(4, 5));
    EXPECT_EQ(field->Stored(), engine::Vec3(4, 5, 6));
}

// The write replaces the whole target: z becomes 0 and does not keep its former 9.
TEST(Parameters, Vector2FieldWritesIntoAVector3) {
    sm::StateMachine m;
    auto* v3 = m.AddParameter<sm::Vector3Parameter>("pos");
    v3->SetValue({9, 9, 9});
    boundTo<sm::Vector2Parameter>(m, "pos")->SetValue({1, 2});
    EXPECT_EQ(v3->Value(), engine::Vec3(1, 2, 0));
}

// A text field accepts any of these kinds. A float is written without padding zeros and a bool
// with a capital letter, "True".
TEST(Parameters, TextFieldReadsTheTextFormOfAnyKind) {
    sm::StateMachine m;
    m.AddParameter<sm::FloatParameter>("f")->SetValue(2.5f);
    m.AddParameter<sm::IntParameter>("i")->SetValue(-3);
    m.AddParameter<sm::BoolParameter>("b")->SetValue(true);
    EXPECT_EQ(boundTo<sm::StringParameter>(m, "f")->Value(), "2.5");
    EXPECT_EQ(boundTo<sm::StringParameter>(m, "i")->Value(), "-3");
    EXPECT_EQ(boundTo<sm::StringParameter>(m, "b")->Value(), "True");
}

// A name that is not found is no error. The other float in the list stays at 0, which shows that
// the write did not land in a parameter of the right kind but another name.
TEST(Parameters, UnresolvedReferenceReadsItsOwnValueAndWritesStayLocal) {
    sm::StateMachine m;
    auto* other = m.AddParameter<sm::FloatParameter>("other");
    auto field = boundTo<sm::FloatParameter>(m, "missing");
    field->SetValue(3.0f);
    EXPECT_FLOAT_EQ(field->Value(), 3.0f);
    EXPECT_FLOAT_EQ(other->Value(), 0.0f);
}

// The value is stored in the field before the target is converted and written, so after the
// exception the field has changed and the target has not.
TEST(Parameters, WrongKindUnderTheNameIsAnErrorAndLeavesTheTargetUnchanged) {
    sm::StateMachine m;
    auto* flag = m.AddParameter<sm::BoolParameter>("x");
    auto field = boundTo<sm::Vector2Parameter>(m, "x");
    EXPECT_THROW(field->SetValue({1, 1}), sm::ParameterError);
    EXPECT_FALSE(flag->Value());
    EXPECT_EQ(field->Stored(), engine::Vec2(1, 1));  // stored as its own first
}

// Each parameter refers to itself by name, so following the reference never reaches a value; the
// lookup has to give up with a ParameterError before the stack runs out.
TEST(Parameters, ABindingLoopEndsInAnErrorNotACrash) {
    sm::StateMachine m;
    auto* a = m.AddParameter<sm::IntParameter>("a");
    a->isConstant = false;
    a->reference = "a";
    EXPECT_THROW(a->Value(), sm::ParameterError);
    a->SetValue(1);  // a write into an integer sets its stored value and follows nothing
    EXPECT_EQ(a->Stored(), 1);
    // Unlike the integer above, a vector parameter follows its reference on a write as well, so
    // the write ends in the same error.
    auto* v = m.AddParameter<sm::Vector2Parameter>("v");
    v->isConstant = false;
    v->reference = "v";
    EXPECT_THROW(v->SetValue({1, 2}), sm::ParameterError);
}

// The field was never bound in advance, so each read has to reflect the list as it is then: 1,
// then its own 0 once the list is empty, then the new entry's 5.
TEST(Parameters, BindingFollowsChangesOfTheMachineList) {
    sm::StateMachine m;
    m.AddParameter<sm::FloatParameter>("speed")->SetValue(1);
    auto field = boundTo<sm::FloatParameter>(m, "speed");
    EXPECT_FLOAT_EQ(field->Value(), 1);
    m.DeleteParameters();
    EXPECT_FLOAT_EQ(field->Value(), 0);  // unresolved: its own value
    m.AddParameter<sm::FloatParameter>("speed")->SetValue(5);
    EXPECT_FLOAT_EQ(field->Value(), 5);
    auto first = std::make_unique<sm::FloatParameter>();
    first->parameterName = "speed";
    first->SetValue(7);
    // Put straight into the vector, past AddParameter, which is why the name is set by hand above.
    // The entry with 5 is still in the list behind it, and the search stops at the first match.
    m.parameters.insert(m.parameters.begin(), std::move(first));
    EXPECT_FLOAT_EQ(field->Value(), 7);  // the first of that name
}

// A binding resolved once when bound still follows every change of the list that a read must see.
TEST(Parameters, BoundOnceTheBindingStillFollowsChangesOfTheMachineList) {
    // One change to the list or the field, and the value the field must read afterwards. The text
    // of the change labels a failure.
    struct Case {
        const char* change;
        std::function<void(sm::StateMachine&, sm::FloatParameter&)> apply;
        float expected;
    };
    // Builds a named entry without AddParameter, for the cases that alter the vector directly.
    auto valued = [](const char* name, float v) {
        auto p = std::make_unique<sm::FloatParameter>();
        p->parameterName = name;
        p->SetValue(v);
        return p;
    };
    // Each case starts with "speed" at 1 and "other" at 3, while the field's own value is 0. An
    // expected 3 therefore means the entry that began as "other", 0 means that nothing was
    // resolved, and 5, 7, 8 or 9 means a newly made entry.
    const std::vector<Case> cases = {
        {"nothing", [](sm::StateMachine&, sm::FloatParameter&) {}, 1},
        {"list emptied", [](sm::StateMachine& m, sm::FloatParameter&) { m.DeleteParameters(); }, 0},
        {"emptied and added again",
         [](sm::StateMachine& m, sm::FloatParameter&) {
             m.DeleteParameters();
             m.AddParameter<sm::FloatParameter>("speed")->SetValue(5);
         },
         5},
        {"same name inserted first",
         [&](sm::StateMachine& m, sm::FloatParameter&) { m.parameters.insert(m.parameters.begin(), valued("speed", 7)); },
         7},
        {"erased, read, then pushed directly",
         [&](sm::StateMachine& m, sm::FloatParameter& f) {
             // The read in between finds nothing and yields the field's own 0. The push then
             // brings the list back to two entries, so a length compared with the one at binding
             // time would show no change.
             m.parameters.erase(m.parameters.begin());
             EXPECT_FLOAT_EQ(f.Value(), 0);
             m.parameters.push_back(valued("speed", 9));
         },
         9},
        {"entry replaced in place", [&](sm::StateMachine& m, sm::FloatParameter&) { m.parameters[0] = valued("speed", 8); },
         8},
        {"target renamed", [](sm::StateMachine& m, sm::FloatParameter&) { m.parameters[0]->SetName("slow"); }, 0},
        {"other renamed to the name",
         [](sm::StateMachine& m, sm::FloatParameter&) {
             // Both entries stay where they are and only their names change, so the name now leads
             // to the second one with its 3.
             m.parameters[0]->SetName("slow");
             m.parameters[1]->SetName("speed");
         },
         3},
        {"field bound elsewhere", [](sm::StateMachine&, sm::FloatParameter& f) { f.SetReference("other"); }, 3},
        {"field made constant", [](sm::StateMachine&, sm::FloatParameter& f) { f.SetIsConstant(true); }, 0},
    };
    for (const Case& c : cases) {
        sm::StateMachine m;
        m.AddParameter<sm::FloatParameter>("speed")->SetValue(1);
        m.AddParameter<sm::FloatParameter>("other")->SetValue(3);
        auto field = boundTo<sm::FloatParameter>(m, "speed");
        // Unlike in the previous test, the name is resolved here, once and ahead of the reads.
        field->Bind(&m);
        // Reading before the change proves that the binding had found "speed", so a wrong value
        // afterwards is due to the change.
        ASSERT_FLOAT_EQ(field->Value(), 1) << c.change;
        c.apply(m, *field);
        EXPECT_FLOAT_EQ(field->Value(), c.expected) << c.change;
    }
}

// The runner's copy binds its fields once; its reads and writes reach the copy's parameters.
TEST(Parameters, ACopyBindsItsFieldsToItsOwnParameters) {
    sm::StateMachine asset;
    asset.AddParameter<sm::FloatParameter>("speed")->SetValue(2);
    auto* alias = asset.AddParameter<sm::FloatParameter>("alias");
    alias->isConstant = false;
    alias->reference = "speed";
    sm::StateMachine copy;
    sm::StateMachine::Copy(asset, copy);
    copy.Initialize(nullptr);
    auto* copied = static_cast<sm::FloatParameter*>(copy.GetPrameter("alias"));
    // The write goes through the copy's alias to the copy's speed. If the copied alias still
    // pointed to the asset's machine, the asset would become 6 and the copy would stay at 2.
    copied->SetValue(6);
    EXPECT_FLOAT_EQ(static_cast<sm::FloatParameter*>(copy.GetPrameter("speed"))->Value(), 6);
    EXPECT_FLOAT_EQ(static_cast<sm::FloatParameter*>(asset.GetPrameter("speed"))->Value(), 2);
}

// Reading through a bound field creates the missing list in the parameter it is bound to, not in
// the field, so later readers of "targets" share the same list.
TEST(Parameters, ListReadWithoutAListCreatesAndStoresAnEmptyOne) {
    sm::StateMachine m;
    auto* targets = m.AddParameter<sm::ListParameter>("targets");
    auto field = boundTo<sm::ListParameter>(m, "targets");
    EXPECT_FALSE(targets->Stored());
    // A reference to the list pointer the target now holds, which the comparison with Stored below
    // confirms.
    auto& list = field->Value();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(targets->Stored(), list);  // kept where it was missing
    EXPECT_FALSE(field->Stored());
}

// SetParameter goes by the type of its argument and converts nothing, although a bound field
// would. The int 2 is refused by a Float and the bool by an Int, each with a logged error and the
// old value kept, while an unknown name is passed over silently.
TEST(Parameters, SetParameterDispatchesOnExactKinds) {
    engine::log::clearCaptured();
    sm::StateMachine m;
    m.name = "Unit";
    auto* speed = m.AddParameter<sm::FloatParameter>("speed");
    auto* isAI = m.AddParameter<sm::IntParameter>("isAI");
    m.SetParameter("speed", 1.5f);
    EXPECT_FLOAT_EQ(speed->Value(), 1.5f);
    m.SetParameter("speed", 2);  // an integer is not converted
    EXPECT_FLOAT_EQ(speed->Value(), 1.5f);
    m.SetParameter("isAI", true);
    EXPECT_EQ(isAI->Value(), 0);
    EXPECT_EQ(engine::log::capturedCount("parameter 'speed' is a Float parameter and cannot take a int value"), 1u);
    EXPECT_TRUE(engine::log::capturedContains("parameter 'isAI' is a Int parameter and cannot take a bool value"));
    m.SetParameter("nothere", true);  // no such parameter: nothing at all
    EXPECT_EQ(engine::log::capturedCount("nothere"), 0u);
}

// The alias is a Float, so the argument's type is accepted; the failure comes later, when the
// write follows the reference to a Bool. SetParameter logs that error and does not let the
// exception out.
TEST(Parameters, SetParameterOnABoundMachineParameterLogsAKindError) {
    engine::log::clearCaptured();
    sm::StateMachine m;
    m.AddParameter<sm::BoolParameter>("flag");
    auto* alias = m.AddParameter<sm::FloatParameter>("alias");
    alias->isConstant = false;
    alias->reference = "flag";
    m.SetParameter("alias", 1.0f);
    EXPECT_TRUE(engine::log::capturedContains("resolved to a Bool parameter"));
}

// Supplies a collection file with one parameter each of the kinds Float, Int and Object. The
// values 9 and 1 are what a freshly loaded collection holds.
class GlobalParameters : public ::testing::Test {
protected:
    void SetUp() override {
        loop.writeContent("Resources/GlobalParameterCollection.fsm", R"({"parameters": [
            {"kind": "Float", "name": "speed", "value": 9},
            {"kind": "Int", "name": "wave", "value": 1},
            {"kind": "Object", "name": "Boss"}
        ]})");
    }
    engine::TestLoop loop;
};

// The machine's own 1 hides the global 9. A machine without that name falls through to the global
// one.
TEST_F(GlobalParameters, MachineParameterWinsOverGlobalOfTheSameName) {
    sm::StateMachine m;
    m.AddParameter<sm::FloatParameter>("speed")->SetValue(1.0f);
    EXPECT_FLOAT_EQ(boundTo<sm::FloatParameter>(m, "speed")->Value(), 1.0f);
    sm::StateMachine empty;
    EXPECT_FLOAT_EQ(boundTo<sm::FloatParameter>(empty, "speed")->Value(), 9.0f);
}

// Neither machine has a "wave" of its own, so both fields reach the same global object.
TEST_F(GlobalParameters, TwoMachinesBoundToOneGlobalSeeEachOthersWrites) {
    sm::StateMachine a, b;
    auto fa = boundTo<sm::IntParameter>(a, "wave");
    auto fb = boundTo<sm::IntParameter>(b, "wave");
    fa->SetValue(5);
    EXPECT_EQ(fb->Value(), 5);
}

// Names come back in the order of the file, filtered by the kinds asked for; an empty list of
// kinds means no filter, hence 3 names. The 8 written here is gone after the restart, because the
// new world loads the file's 1 again.
TEST_F(GlobalParameters, NamesByKindAndAFreshCollectionInANewWorld) {
    EXPECT_EQ(sm::GlobalParameterCollection::GetParamterNames({sm::ParameterKind::Int, sm::ParameterKind::Object}),
              (std::vector<std::string>{"wave", "Boss"}));
    EXPECT_EQ(sm::GlobalParameterCollection::GetParamterNames({}).size(), 3u);
    static_cast<sm::IntParameter*>(sm::GlobalParameterCollection::GetParameter("wave"))->SetValue(8);
    loop.restart();
    EXPECT_EQ(static_cast<sm::IntParameter*>(sm::GlobalParameterCollection::GetParameter("wave"))->Value(), 1);
}

TEST_F(GlobalParameters, AddToParameterCollectionPutsItsObjectIntoTheObjectParameter) {
    auto* boss = loop.create("Dragon");
    // The component uses the name when it awakes, and on an object in the running world that
    // happens inside addComponent, before this assignment.
    boss->addComponent<sm::AddToParameterCollection>()->paramterName = "Boss";  // set after awake: nothing
    EXPECT_FALSE(static_cast<sm::ObjectParameter*>(sm::GlobalParameterCollection::GetParameter("Boss"))->Value());
    // In a scene file the fields are filled in before the components awake, so here the name
    // arrives in time. The Egg names an Int parameter on purpose: it must log an error and leave
    // wave at 1.
    loop.writeContent("scenes/Lair.json", R"({"objects": [
        {"name": "Dragon", "components": [{"type": "AddToParameterCollection", "fields": {"paramterName": "Boss"}}]},
        {"name": "Egg", "components": [{"type": "AddToParameterCollection", "fields": {"paramterName": "wave"}}]}]})");
    engine::log::clearCaptured();
    ASSERT_TRUE(loop.world().loadSceneNow("Lair"));
    auto* value = static_cast<sm::ObjectParameter*>(sm::GlobalParameterCollection::GetParameter("Boss"))->Value().get();
    EXPECT_EQ(value, loop.world().find("Dragon"));
    EXPECT_EQ(static_cast<sm::IntParameter*>(sm::GlobalParameterCollection::GetParameter("wave"))->Value(), 1);
    EXPECT_TRUE(engine::log::capturedContains("global parameter 'wave' is a Int parameter"));
}

// A field bound once to a global name still sees a collection that appears later, and the
// fresh collection of a new world.
TEST(GlobalCollection, BoundFieldSeesACollectionThatAppearsAndANewWorld) {
    engine::TestLoop loop;
    sm::StateMachine m;
    auto field = boundTo<sm::IntParameter>(m, "wave");
    // Bound while there is no collection at all, so the search for the name has to be repeated on
    // later reads.
    field->Bind(&m);
    field->SetValue(4);
    EXPECT_EQ(field->Value(), 4);  // no collection: its own value
    loop.writeContent("Resources/GlobalParameterCollection.fsm", R"({"parameters": [{"kind": "Int", "name": "wave", "value": 1}]})");
    // The global 1 now takes precedence over the field's own 4.
    EXPECT_EQ(field->Value(), 1);
    field->SetValue(6);
    EXPECT_EQ(static_cast<sm::IntParameter*>(sm::GlobalParameterCollection::GetParameter("wave"))->Value(), 6);
    // The restart discards the old collection, so the field must not hold on to the parameter it
    // found there. The new file holds 2, which differs from both the 1 and the 6 seen before.
    loop.restart();
    loop.writeContent("Resources/GlobalParameterCollection.fsm", R"({"parameters": [{"kind": "Int", "name": "wave", "value": 2}]})");
    EXPECT_EQ(field->Value(), 2);
}

// Without a file, lookups give null or an empty list instead of failing. The miss is not
// remembered, so a file written later is found by the next lookup.
TEST(GlobalCollection, MissingCollectionActsEmpty) {
    engine::TestLoop loop;
    EXPECT_EQ(sm::GlobalParameterCollection::GetCollection(), nullptr);
    EXPECT_TRUE(sm::GlobalParameterCollection::GetParamters().empty());
    loop.writeContent("Resources/GlobalParameterCollection.fsm", R"({"parameters": [{"kind": "Bool", "name": "x"}]})");
    EXPECT_NE(sm::GlobalParameterCollection::GetParameter("x"), nullptr);  // looked for again
}

}  // namespace
