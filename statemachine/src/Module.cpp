#include "statemachine/Module.h"

#include "statemachine/AddToParameterCollection.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/NodeType.h"

namespace StateMachine {

void registerTypes() {
    engine::registerComponent<::StateMachine::AddToParameterCollection>("AddToParameterCollection");
    engine::registerComponent<::StateMachine::StateMachineBehaviour>("StateMachineBehaviour");
}

}  // namespace StateMachine
