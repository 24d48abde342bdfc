// State-machine graph files: the input is a ".fsm" file. It is read as a graph and as a
// parameters-only file, and a runner steps the graph a few times. The statemachine tests'
// recording nodes are linked in so that node fields of every kind are read.
#include "FuzzSandbox.h"

#include "../statemachine/TestNodes.h"
#include "engine/Module.h"
#include "engine/World.h"
#include "statemachine/GlobalParameterCollection.h"
#include "statemachine/GraphFile.h"
#include "statemachine/Module.h"
#include "statemachine/StateMachineBehaviour.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    fsm_test::journal().clear();
    const fuzz::Sandbox& box = fuzz::Sandbox::get();
    box.clearStorage();
    box.writeContent("Resources/AI/Fuzz.fsm", fuzz::asText(data, size));
    engine::World world(box.worldConfig());
    (void)StateMachine::GraphFile::LoadCollection("AI/Fuzz");
    auto graph = StateMachine::GraphFile::Load("AI/Fuzz");
    if (!graph) return 0;
    auto* runner = world.createObject("Runner")->addComponent<StateMachine::StateMachineBehaviour>();
    runner->SetStateMachine(graph);
    runner->EnableStateMachine();
    for (int i = 0; i < 3 * StateMachine::StateMachineBehaviour::kStepFrames + 1; ++i) world.frame();
    return 0;
}

void fuzz::registerModules() {
    engine::registerCore();
    StateMachine::registerTypes();
}
