/*
 * Registers the component types, the node classes and the graph check of this library with the
 * engine, all through the single call registerTypes.
 */
#include "statemachine/Module.h"

#include "statemachine/AddToParameterCollection.h"
#include "statemachine/GraphCheck.h"
#include "statemachine/NodeLibrary.h"
#include "statemachine/PlexaEventHandler.h"
#include "statemachine/PlexaEventTrigger.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/NodeType.h"
#include "engine/ContentChecks.h"
#include "engine/Module.h"
#include "engine/nav/Module.h"

namespace StateMachine {

void registerTypes() {
    // The libraries this one is built on first, so one call registers all it needs.
    engine::registerCore();
    engine::registerNavigation();
    // The leading :: makes lookup start at global scope. Components are registered under their
    // bare class name, while node classes go by a full dotted path such as
    // StateMachine.Action.Wander.
    engine::registerComponent<::StateMachine::AddToParameterCollection>("AddToParameterCollection");
    engine::registerComponent<::StateMachine::StateMachineBehaviour>("StateMachineBehaviour");
    engine::registerComponent<::StateMachine::PlexaEventHandler>("PlexaEventHandler");
    engine::registerComponent<::StateMachine::PlexaEventTrigger>("PlexaEventTrigger");
    registerNodeLibrary();
    // The check is only handed over here, under the name graphs; registerTypes does not run it
    // itself.
    engine::ContentChecks::instance().add("graphs", checkGraphs);
}

}  // namespace StateMachine
