/*
 * Takes state-machine graphs from JSON text to a running machine and checks what comes out. A test
 * loads a graph with `GraphFile::Load`, or hands parsed JSON to `GraphFile::Read`, then inspects
 * the asset or gives it to a `StateMachineBehaviour` and steps the loop. Results are read from the
 * machine's state and parameters, from the journal that the test nodes write, and from the
 * captured log. Journal and log outlast a single test, so the fixture clears them before each one.
 */
#include "TestNodes.h"
#include "support/JsonPointers.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/GraphFile.h"
#include "statemachine/StateMachineBehaviour.h"
#include "engine/Json.h"

#include <gtest/gtest.h>

namespace sm = StateMachine;
using namespace fsm_test;

namespace {

// Walks while it charges; at two charges, or when alerted, it rests.
const char* kPatrol = R"({
  "name": "Patrol",
  "parameters": [
    {"kind": "Float", "name": "energy", "value": 0},
    {"kind": "Bool", "name": "alert", "value": false}
  ],
  "states": [
    {"id": "any", "name": "Any", "kind": "AnyState",
     "actions": [{"type": "Probe", "name": "charge",
                  "fields": {"everyFrame": true, "amount": {"value": 1}, "total": {"reference": "energy"}}}],
     "transitions": [{"name": "alarm", "target": "rest",
                      "conditions": [{"type": "Flag", "name": "alert?", "fields": {"flag": {"reference": "alert"}}}]}]},
    {"id": "walk", "name": "Walk", "kind": "State", "default": true,
     "actions": [{"type": "Probe", "name": "walk"}],
     "transitions": [{"name": "tired", "target": "rest",
                      "conditions": [{"type": "AtLeast", "name": "spent",
                                      "fields": {"value": {"reference": "energy"}, "limit": 2}}]}]},
    {"id": "rest", "name": "Rest",
     "actions": [{"type": "Probe", "name": "rest"}, {"type": "Teleport", "name": "later", "fields": {"to": 3}}]}
  ]
})";

class GraphFiles : public ::testing::Test {
protected:
    // `loop` is already built when this runs, so clearing the log also drops whatever its
    // construction logged. `Load` takes the path without folder and ending: `AI/Patrol` finds
    // `Resources/AI/Patrol.fsm`.
    void SetUp() override {
        journal().clear();
        engine::log::clearCaptured();
        loop.writeContent("Resources/AI/Patrol.fsm", kPatrol);
    }
    // `Load` can give null, which is passed on to the runner as it is; the corrupt-file test
    // depends on this.
    sm::StateMachineBehaviour* runner(const std::string& path) {
        auto* r = loop.create("Scout")->addComponent<sm::StateMachineBehaviour>();
        r->SetStateMachine(sm::GraphFile::Load(path));
        return r;
    }
    engine::TestLoop loop;
};

// Energy starts at 0; `charge` adds 1 when entered and 1 at its update, which makes 2, the limit
// of `spent`, and `tired` leads to Rest. The journal shows the any-state's nodes entered before
// the default state's. `AtLeast` leaves no trace in it, and neither does the disabled `later`.
TEST_F(GraphFiles, ReadsAndRunsASmallGraph) {
    auto* r = runner("AI/Patrol");
    ASSERT_TRUE(r->initialized);
    EXPECT_EQ(r->executingStateMachine->name, "Patrol");
    loop.step(3);
    EXPECT_EQ(r->currentState->name, "Walk");
    loop.step(3);
    EXPECT_EQ(r->currentState->name, "Rest");
    // The cast is unchecked and holds only because `kPatrol` declares `energy` as a Float.
    EXPECT_FLOAT_EQ(static_cast<sm::FloatParameter*>(r->GetParameter("energy"))->Value(), 2);
    EXPECT_EQ(joined(journal()), "enter:charge cond-enter:alert? enter:walk validate:alert? update:charge exit:walk enter:rest");
}

TEST_F(GraphFiles, AlertThroughTheMachineParameterTakesTheAnyStateTransition) {
    auto* r = runner("AI/Patrol");
    loop.step(3);
    // Drops the start-up entries, so that the `validate:` entry found below comes from the steps
    // after the alert.
    journal().clear();
    r->SetParameter("alert", true);
    // A few charges of 1 from -10 cannot reach the limit 2, so Rest is reachable here only through
    // `alarm`.
    r->executingStateMachine->SetParameter("energy", -10.0f);
    loop.step(3);
    EXPECT_EQ(r->currentState->name, "Rest");
    EXPECT_EQ(journalOf("validate:"), "validate:alert?");
}

TEST_F(GraphFiles, UnknownNodeTypeIsKeptDisabledWithAWarning) {
    auto asset = sm::GraphFile::Load("AI/Patrol");
    ASSERT_TRUE(asset);
    EXPECT_TRUE(engine::log::capturedContains("no action type 'Teleport'; the node is kept disabled"));
    // States keep the order of the file: any, walk, rest.
    auto& rest = *asset->states[2];
    ASSERT_EQ(rest.actions.size(), 2u);
    EXPECT_FALSE(rest.actions[1]->enabled);
    EXPECT_EQ(rest.actions[1]->name, "later");
    auto* r = runner("AI/Patrol");
    loop.step(6);
    EXPECT_EQ(r->currentState->name, "Rest");  // entered without touching the stand-in
}

TEST_F(GraphFiles, OneParsePerWorldSharedByRunners) {
    // Compares pointers, not contents: two loads of one path in the same world must give the same
    // asset.
    EXPECT_EQ(sm::GraphFile::Load("AI/Patrol"), sm::GraphFile::Load("AI/Patrol"));
    EXPECT_EQ(sm::GraphFile::Load("AI/Missing"), nullptr);
}

TEST_F(GraphFiles, CorruptFileIsLoggedAndTheRunnerStaysOff) {
    loop.writeContent("Resources/AI/Broken.fsm", R"({"states": [)");
    auto* r = runner("AI/Broken");
    EXPECT_TRUE(engine::log::capturedContains("is not valid JSON; not loaded"));
    EXPECT_FALSE(r->enabled());
    // Nothing is checked afterwards: stepping with a runner that has no graph just has to get
    // through.
    loop.step(3);
}

// One graph with seven mistakes, each reported by its own message. `Flag` is a condition type, so
// as an action it is unknown, yet it keeps its place in the list and two actions remain. The
// `Quaternion` parameter is dropped, while `n` stays although 2.5 does not suit it, which leaves
// one.
TEST_F(GraphFiles, ContentErrorsAreLoggedAndTheRestLoads) {
    loop.writeContent("Resources/AI/Odd.fsm", R"({"name": "Odd", "states": [
        {"id": "a", "name": "A", "kind": "AnyState",
         "actions": [{"type": "Probe", "name": "p", "fields": {"speed": 1, "everyFrame": "yes", "amount": {"value": "x"}}},
                     {"type": "Flag", "name": "wrong place"}],
         "transitions": [{"name": "lost", "target": "zzz"}]}],
        "parameters": [{"kind": "Quaternion", "name": "q"}, {"kind": "Int", "name": "n", "value": 2.5}]})");
    auto asset = sm::GraphFile::Load("AI/Odd");
    ASSERT_TRUE(asset);
    for (const char* msg : {"Probe has no field 'speed'", "field 'everyFrame': a value of the wrong kind",
                            "field 'amount': the value does not suit a Float parameter", "no action type 'Flag'",
                            "no state has the id 'zzz'", "unknown parameter kind 'Quaternion'",
                            "the value does not suit a Int parameter"})
        EXPECT_TRUE(engine::log::capturedContains(msg)) << msg;
    EXPECT_EQ(asset->states[0]->actions.size(), 2u);
    EXPECT_EQ(asset->parameters.size(), 1u);
    EXPECT_GT(loop.world().contentErrors(), 0);
}

TEST_F(GraphFiles, SceneFilesNameTheGraphByResourcePath) {
    loop.writeContent("scenes/Field.json", R"({"objects": [
        {"name": "Scout", "components": [{"type": "StateMachineBehaviour", "fields": {"stateMachine": "AI/Patrol", "group": 2}}]},
        {"name": "Lost", "components": [{"type": "StateMachineBehaviour", "fields": {"stateMachine": "AI/Nowhere"}}]}
    ]})");
    ASSERT_TRUE(loop.world().loadSceneNow("Field"));
    auto* r = loop.world().find("Scout")->getComponent<sm::StateMachineBehaviour>();
    EXPECT_EQ(r->group, 2);
    loop.step(6);
    EXPECT_EQ(r->currentState->name, "Rest");
    EXPECT_TRUE(engine::log::capturedContains("state-machine graph 'AI/Nowhere' not found"));
    EXPECT_FALSE(loop.world().find("Lost")->getComponent<sm::StateMachineBehaviour>()->enabled());
}

}  // namespace

// Wrong kinds and misspelt keys anywhere in a graph: a content error naming the file, the place
// and the key; the graph still loads with the rest.
TEST_F(GraphFiles, WrongKindsAndUnknownKeysAreContentErrors) {
    struct Case {
        const char* graph;
        const char* message;
    };
    // Each graph holds one mistake. Indices in the messages count from 0. The value 3e9 is whole,
    // but it lies past 2147483647, the largest 32-bit int, so an Int parameter refuses it.
    const Case cases[] = {
        {R"({"name": 5, "states": [{"id": "a", "name": "A"}]})", "field 'name': a value of the wrong kind"},
        {R"({"states": [{"id": "a", "name": "A"}], "parametres": []})", "unknown key 'parametres'"},
        {R"({"states": {"id": "a"}})", "field 'states': must be a list"},
        {R"({"states": [{"id": "a", "name": "A", "defualt": true}]})", "state 0: unknown key 'defualt'"},
        {R"({"states": [{"id": "a", "name": "A", "default": 1}]})", "state 0: field 'default': must be true or false"},
        {R"({"states": [{"id": "a", "name": "A", "transitions": [{"target": "a", "mute": "no"}]}]})",
         "transition 0: field 'mute': must be true or false"},
        {R"({"states": [{"id": "a", "name": "A", "actions": [{"type": "Probe", "name": 3}]}]})",
         "action 0: field 'name': a value of the wrong kind"},
        {R"({"states": [{"id": "a", "name": "A", "actions": [{"type": "Probe", "feilds": {}}]}]})",
         "action 0: unknown key 'feilds'"},
        {R"({"states": [{"id": "a", "name": "A", "actions": [{"type": "Probe", "fields": {"amount": {"value": 1, "refrence": "x"}}}]}]})",
         "field 'amount': unknown key 'refrence'"},
        {R"({"parameters": [{"kind": "Int", "name": "n", "value": 3e9}], "states": [{"id": "a", "name": "A"}]})",
         "the value does not suit a Int parameter"},
        {R"({"parameters": [{"kind": "Float", "name": "f", "constnat": true}], "states": [{"id": "a", "name": "A"}]})",
         "parameter 0: unknown key 'constnat'"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.graph);
        // Without this, a message left by an earlier case could satisfy the checks of this one.
        engine::log::clearCaptured();
        // Each case needs a path of its own, because a world keeps one asset per path: under a
        // reused name, `Load` could give back the graph of an earlier case.
        std::string path = "AI/Case" + std::to_string(n++);
        loop.writeContent("Resources/" + path + ".fsm", c.graph);
        // The count runs on from case to case, so only its growth is tested.
        int before = loop.world().contentErrors();
        auto asset = sm::GraphFile::Load(path);
        ASSERT_TRUE(asset);
        EXPECT_TRUE(engine::log::capturedContains(path + ".fsm: ")) << "the file is named";
        EXPECT_TRUE(engine::log::capturedContains(c.message));
        EXPECT_GT(loop.world().contentErrors(), before);
    }
}

// Every value of a full graph, replaced in turn by a value of every other kind: reading never
// throws.
TEST_F(GraphFiles, EveryValueOfTheWrongKindIsSurvived) {
    using engine::Json;
    const Json doc = Json::parse(kPatrol);
    // The empty pointer stands for the whole document; `jsonPointers` supplies the ones inside it.
    std::vector<std::string> pointers{""};
    testsupport::jsonPointers(doc, "", pointers);
    // Besides the plain kinds there are near misses, such as a number too large for an int and an
    // object whose `value` has the wrong kind.
    const Json kinds[] = {Json(5), Json("x"), Json(nullptr), Json(true), Json::array(), Json::object(),
                          Json::parse(R"([0, "x", 0])"), Json(3e9), Json(-1), Json::parse(R"({"value": "x"})")};
    for (auto& p : pointers)
        for (auto& k : kinds) {
            Json mutated = doc;
            if (p.empty()) mutated = k;
            else mutated[Json::json_pointer(p)] = k;
            SCOPED_TRACE(p + " = " + k.dump());
            // `Read` takes parsed JSON, so no file has to be written for each change. The result
            // is not looked at: only an exception fails the test.
            EXPECT_NO_THROW(sm::GraphFile::Read(mutated, "AI/Mutated.fsm"));
        }
    engine::log::clearCaptured();
}
