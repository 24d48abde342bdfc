#include "statemachine/Module.h"

#include "statemachine/AddToParameterCollection.h"
#include "statemachine/GraphCheck.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/NodeType.h"
#include "engine/ContentChecks.h"

namespace StateMachine {

void registerTypes() {
    engine::registerComponent<::StateMachine::AddToParameterCollection>("AddToParameterCollection");
    engine::registerComponent<::StateMachine::StateMachineBehaviour>("StateMachineBehaviour");
    engine::ContentChecks::instance().add("graphs", checkGraphs);
}

}  // namespace StateMachine
