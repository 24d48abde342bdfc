/*
 * Implements small nodes that write a line to one shared journal when they are entered, updated,
 * validated or left, so that tests can compare the order of calls as text. Each line is a verb, a
 * colon and a name, and journalOf picks lines out by their beginning. The macros at the end
 * register the node types under short names.
 */
#include "TestNodes.h"

#include "engine/GameObject.h"
#include "statemachine/NodeType.h"
#include "engine/Describe.h"

#include <stdexcept>

namespace fsm_test {

using namespace StateMachine;

// The list is built on first use and lives until the program ends. Entries pile up across tests
// unless a caller clears it through the returned reference.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (auto& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

// Matches at position 0 only: "enter:" leaves out "cond-enter:C", while "enter:A" also takes
// "enter:AB". An empty prefix takes everything.
std::string journalOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& s : journal())
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return joined(out);
}

void Probe::describe(NodeInfo<Probe>& t) {
    t.base<StateAction>();
    t.field("everyFrame", &Probe::everyFrame);
    t.field("amount", &Probe::amount);
    t.field("total", &Probe::total);
}

void Probe::OnEnter() {
    journal().push_back("enter:" + name);
    // `total` is null by default, and the probe then only writes to the journal.
    if (total) total->SetValue(total->Value() + amount->Value());
    if (!everyFrame) Finish();
}

void Probe::OnUpdate() {
    journal().push_back("update:" + name);
    if (total) total->SetValue(total->Value() + amount->Value());
}

void Probe::OnExit() { journal().push_back("exit:" + name); }

void Flag::describe(NodeInfo<Flag>& t) {
    t.base<StateCondition>();
    t.field("flag", &Flag::flag);
    t.field("quiet", &Flag::quiet);
}

void Flag::OnEnter() {
    if (!quiet) journal().push_back("cond-enter:" + name);
}

void Flag::OnExit() {
    if (!quiet) journal().push_back("cond-exit:" + name);
}

bool Flag::Validate() {
    if (!quiet) journal().push_back("validate:" + name);
    // A missing parameter counts as false.
    return flag && flag->Value();
}

void AtLeast::describe(NodeInfo<AtLeast>& t) {
    t.base<StateCondition>();
    t.field("value", &AtLeast::value);
    t.field("limit", &AtLeast::limit);
}

void Boom::describe(NodeInfo<Boom>& t) { t.base<StateAction>(); }

void Touch::describe(NodeInfo<Touch>& t) { t.base<GameObjectAction>(); }

void Boom::OnEnter() {
    // Written before the throw, so the journal shows that entry was attempted.
    journal().push_back("boom-enter:" + name);
    throw std::runtime_error("boom in " + name);
}

void Boom::OnUpdate() { journal().push_back("boom-update:" + name); }

void Touch::OnEnter() {
    GameObjectAction::OnEnter();
    // The base entry runs first, and a node left disabled after it writes nothing.
    if (!enabled) return;
    auto* g = dynamic_cast<engine::GameObject*>(gameObject->Value().get());
    journal().push_back("touch:" + (g ? g->name() : std::string("?")));
}

}  // namespace fsm_test

STATEMACHINE_NODE_NAMED(fsm_test::Probe, "Probe")
STATEMACHINE_NODE_NAMED(fsm_test::Flag, "Flag")
STATEMACHINE_NODE_NAMED(fsm_test::AtLeast, "AtLeast")
STATEMACHINE_NODE_NAMED(fsm_test::Boom, "Boom")
STATEMACHINE_NODE_NAMED(fsm_test::Touch, "Touch")
