// State machines: 500 runners of a five-state graph stepping together, and 100 and 4,000 of
// them for the cost per runner as their number grows; 500 runners of the shipped value-pipeline
// sample, whose field writes by name resolve once per graph copy, against the same baseline.
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/Module.h"
#include "engine/TestLoop.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Module.h"
#include "statemachine/GraphFile.h"
#include "statemachine/StateMachineBehaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Module.h"

#include "AllocCounter.h"
#include "RatioReporter.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "statemachine/NodeType.h"

#include <benchmark/benchmark.h>

namespace sm = StateMachine;

namespace {

// Adds `amount` to `total` at entry and at every step.
class Accumulate : public sm::StateAction {
public:
    static void describe(sm::NodeInfo<Accumulate>& t) {
        t.base<sm::StateAction>();
        t.field("amount", &Accumulate::amount);
        t.field("total", &Accumulate::total);
    }
    std::unique_ptr<sm::FloatParameter> amount = std::make_unique<sm::FloatParameter>();
    std::unique_ptr<sm::FloatParameter> total = std::make_unique<sm::FloatParameter>();
    void OnEnter() override { total->SetValue(total->Value() + amount->Value()); }
    void OnUpdate() override { OnEnter(); }
};

class Reached : public sm::StateCondition {
public:
    static void describe(sm::NodeInfo<Reached>& t) {
        t.base<sm::StateCondition>();
        t.field("value", &Reached::value);
        t.field("limit", &Reached::limit);
    }
    std::unique_ptr<sm::FloatParameter> value = std::make_unique<sm::FloatParameter>();
    std::unique_ptr<sm::FloatParameter> limit = std::make_unique<sm::FloatParameter>();
    bool Validate() override { return value->Value() >= limit->Value(); }
};

class IsSet : public sm::StateCondition {
public:
    static void describe(sm::NodeInfo<IsSet>& t) {
        t.base<sm::StateCondition>();
        t.field("flag", &IsSet::flag);
    }
    std::unique_ptr<sm::BoolParameter> flag = std::make_unique<sm::BoolParameter>();
    bool Validate() override { return flag->Value(); }
};

template <class P>
void bind(P& p, const std::string& name) {
    p.isConstant = false;
    p.reference = name;
}

// Five states in a ring: each counts up a machine parameter and moves on at a limit, where the
// next state's entry resets it. The any-state watches a flag that stays false.
std::shared_ptr<sm::StateMachine> ringGraph() {
    auto g = std::make_shared<sm::StateMachine>();
    g->name = "Ring";
    g->AddParameter<sm::FloatParameter>("count");
    g->AddParameter<sm::FloatParameter>("steps");
    g->AddParameter<sm::BoolParameter>("stunned");
    auto* any = g->AddState<sm::AnyState>("Any", "any");
    auto* tally = any->AddAction<Accumulate>();
    tally->amount->SetValue(1);
    bind(*tally->total, "steps");
    std::vector<sm::State*> ring;
    for (int i = 0; i < 5; ++i) ring.push_back(g->AddState("S" + std::to_string(i), "s" + std::to_string(i)));
    ring[0]->isDefaultState = true;
    auto* stun = any->AddTransition(ring[0])->AddCondition<IsSet>();
    bind(*stun->flag, "stunned");
    for (int i = 0; i < 5; ++i) {
        auto* reset = ring[i]->AddAction<Accumulate>();
        reset->amount->SetValue(0);
        bind(*reset->total, "count");
        auto* count = ring[i]->AddAction<Accumulate>();
        count->amount->SetValue(1);
        bind(*count->total, "count");
        auto* next = ring[i]->AddTransition(ring[(i + 1) % 5])->AddCondition<Reached>();
        bind(*next->value, "count");
        next->limit->SetValue(static_cast<float>(2 + i));
    }
    return g;
}

struct Quiet {
    Quiet() { engine::log::init("", false); }
};

// Runners of one graph, run until every state has been entered and left several times.
std::vector<sm::StateMachineBehaviour*> startRunners(engine::TestLoop& loop, int count = 500) {
    auto graph = ringGraph();
    std::vector<sm::StateMachineBehaviour*> runners;
    for (int i = 0; i < count; ++i) {
        auto* r = loop.create("Unit")->addComponent<sm::StateMachineBehaviour>();
        r->SetStateMachine(graph);
        runners.push_back(r);
    }
    loop.step(3 * 40);
    return runners;
}

// One step of every runner, and the two frames between steps.
void stepFrames(benchmark::State& st, int count) {
    Quiet q;
    engine::TestLoop loop;
    auto runners = startRunners(loop, count);
    long before = bench::allocationCount();
    for (auto _ : st) loop.step(3);
    st.counters["allocs_per_step"] = double(bench::allocationCount() - before) / double(st.iterations());
    auto* steps = static_cast<sm::FloatParameter*>(runners[0]->GetParameter("steps"));
    st.counters["steps_seen"] = steps->Value();
    st.counters["runners"] = count;
}

void BM_Step500Runners(benchmark::State& st) { stepFrames(st, 500); }
BENCHMARK(BM_Step500Runners)->Unit(benchmark::kMicrosecond);

// The same at other runner counts: the cost per runner should not grow with their number.
void BM_StepRunners(benchmark::State& st) { stepFrames(st, int(st.range(0))); }
BENCHMARK(BM_StepRunners)->Arg(100)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The steps alone, without the frames around them.
void BM_StepCallsOnly500(benchmark::State& st) {
    Quiet q;
    engine::TestLoop loop;
    auto runners = startRunners(loop);
    long before = bench::allocationCount();
    for (auto _ : st)
        for (auto* r : runners) r->Step();
    st.counters["allocs_per_step"] = double(bench::allocationCount() - before) / double(st.iterations());
}
BENCHMARK(BM_StepCallsOnly500)->Unit(benchmark::kMicrosecond);

// The value-pipeline sample of the content (sums, products, rounding, texts and a field written
// by name into a label) on 500 labels, each re-entering its state at every step: the by-name write
// finds its field once per graph copy, not at every step.
void BM_ValuePipeline500(benchmark::State& st) {
    Quiet q;
    engine::TestLoop loop;
    std::string sample =
        engine::files::read(MORVANE_SOURCE_DIR "/content/Resources/AI/Samples/ValuePipeline.fsm").value_or("");
    const std::string wait = R"("time": {"value": 1})";
    const size_t at = sample.find(wait);
    if (at == std::string::npos) return st.SkipWithError("the value-pipeline sample has changed");
    loop.writeContent("Resources/AI/Pipeline.fsm", sample.replace(at, wait.size(), R"("time": {"value": 0})"));
    auto graph = sm::GraphFile::Load("AI/Pipeline");  // a new pass at every step
    if (!graph) return st.SkipWithError("no value-pipeline sample");
    std::vector<engine::ui::Label*> labels;
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* g = loop.create("Readout");
        labels.push_back(g->addComponent<engine::ui::Label>());
        g->addComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
    }
    loop.step(3 * 10);
    long before = bench::allocationCount();
    for (auto _ : st) loop.step(3);
    st.counters["allocs_per_step"] = double(bench::allocationCount() - before) / double(st.iterations());
    if (labels.front()->text().rfind("WAVE ", 0) != 0) st.SkipWithError("the pipeline wrote no caption");
}
BENCHMARK(BM_ValuePipeline500)->Unit(benchmark::kMicrosecond);

// The ring graph written by hand: the same five states as a switch, the any-state's tally and
// its stun transition, the same float arithmetic, in the same order as the runner's step.
struct HandWrittenRing {
    int state = 0;
    bool startedEnter = false;
    float count = 0;
    float steps = 0;
    bool stunned = false;

    void enterState(int s) {
        state = s;
        count = count + 0.0f;  // the state's first action
        count = count + 1.0f;  // its second
    }
    void step() {
        steps = steps + 1.0f;  // the any-state's tally, at entry and at every update
        if (!startedEnter) {
            startedEnter = true;
            enterState(state);
        } else {
            count = count + 0.0f;
            count = count + 1.0f;
        }
        int next = -1;
        switch (state) {
            case 0: if (count >= 2.0f) next = 1; break;
            case 1: if (count >= 3.0f) next = 2; break;
            case 2: if (count >= 4.0f) next = 3; break;
            case 3: if (count >= 5.0f) next = 4; break;
            case 4: if (count >= 6.0f) next = 0; break;
        }
        if (next < 0 && stunned) next = 0;
        if (next >= 0) enterState(next);
    }
};

// True when a runner and the hand-written ring agree after the same steps.
bool handWrittenMatchesTheGraph() {
    engine::TestLoop loop;
    auto* r = loop.create("Unit")->addComponent<sm::StateMachineBehaviour>();
    r->SetStateMachine(ringGraph());
    HandWrittenRing hand;
    for (int i = 0; i < 40; ++i) {
        r->Step();
        hand.step();
        auto value = [&](const char* n) { return static_cast<sm::FloatParameter*>(r->GetParameter(n))->Value(); };
        if (r->currentState->name != "S" + std::to_string(hand.state) || value("count") != hand.count ||
            value("steps") != hand.steps)
            return false;
    }
    return true;
}

// Baseline of the graph steps: one step of 500 hand-written rings.
void BM_HandWrittenSwitch500(benchmark::State& st) {
    Quiet q;
    if (!handWrittenMatchesTheGraph()) {
        st.SkipWithError("the hand-written ring does not step like the graph");
        return;
    }
    std::vector<HandWrittenRing> units(500);
    for (int i = 0; i < 40; ++i)
        for (auto& u : units) u.step();
    for (auto _ : st) {
        for (auto& u : units) u.step();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(units.data());
}
BENCHMARK(BM_HandWrittenSwitch500)->Unit(benchmark::kMicrosecond);

}  // namespace

STATEMACHINE_NODE_NAMED(Accumulate, "BenchAccumulate")
STATEMACHINE_NODE_NAMED(Reached, "BenchReached")
STATEMACHINE_NODE_NAMED(IsSet, "BenchIsSet")

namespace {
void registerModules() {
    engine::registerCore();
    engine::registerUi();
    StateMachine::registerTypes();
}
}  // namespace

int main(int argc, char** argv) {
    return bench::RatioReporter::runMain(argc, argv,
                                         {{"BM_Step500Runners", "BM_HandWrittenSwitch500"},
                                          {"BM_StepCallsOnly500", "BM_HandWrittenSwitch500"},
                                          {"BM_StepRunners/4000", "BM_StepRunners/100", 40},
                                          {"BM_ValuePipeline500", "BM_Step500Runners"}},
                                         registerModules);
}
