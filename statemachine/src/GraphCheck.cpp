// The content check for state-machine graphs: every graph file under Resources is read as a
// runner reads it, and every node must be of a type registered under its full dotted name (a
// node whose type no class registered is kept disabled at run time; here it is an error).
#include "engine/ContentChecks.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "statemachine/GraphCheck.h"
#include "statemachine/GraphFile.h"
#include "statemachine/NodeType.h"
#include "statemachine/State.h"
#include "statemachine/StateAction.h"
#include "statemachine/StateCondition.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateTransition.h"

#include <algorithm>

namespace StateMachine {

namespace {

int unregisteredNode(const std::string& path, const Node& n) {
    if (NodeRegistry::instance().find(n.FullTypeName())) return 0;
    ELOG_ERROR("{}: node '{}' has no type registered under its dotted name", path, n.name);
    return 1;
}

int unregisteredNodes(const std::string& path, const StateMachine& graph) {
    int errors = 0;
    for (auto& s : graph.states) {
        for (auto& a : s->actions) errors += unregisteredNode(path, *a);
        for (auto& t : s->transitions)
            for (auto& c : t->conditions) errors += unregisteredNode(path, *c);
    }
    return errors;
}

}  // namespace

int checkGraphs(engine::World& w) {
    int errors = 0;
    for (auto& path : w.resources().list("", {GraphFile::kExtension})) {
        std::shared_ptr<const StateMachine> graph;
        int n = engine::countContentErrors(w, [&] { graph = GraphFile::Load(path); });
        errors += std::max(n, graph ? 0 : 1);
        if (graph) errors += unregisteredNodes(path, *graph);
    }
    return errors;
}

}  // namespace StateMachine
