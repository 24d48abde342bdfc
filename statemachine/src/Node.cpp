/*
 * Gives nodes their arena memory, their dotted type name, and the binding and clearing of their
 * parameters. The parameters are reached through the field list of the node's type, so a node
 * without a type_ is left untouched by both bindParameters and deleteParameters.
 */
#include "statemachine/Node.h"

#include "statemachine/GraphArena.h"
#include "statemachine/NodeType.h"

namespace StateMachine {

void* Node::operator new(std::size_t bytes) { return GraphArena::allocate(bytes); }

void Node::operator delete(void* p, std::size_t bytes) noexcept { GraphArena::deallocate(p, bytes); }

std::string Node::FullTypeName() const {
    std::string n = type_ ? type_->cppName : engine::detail::demangle(typeid(*this));
    // Turns StateMachine::Action::Wander into StateMachine.Action.Wander. Each pass removes one
    // "::" and adds none, so the loop ends.
    for (size_t at; (at = n.find("::")) != std::string::npos;) n.replace(at, 2, ".");
    return n;
}

void Node::bindParameters(StateMachine* machine) {
    if (!type_) return;
    // A field may hold no parameter; those are skipped.
    for (const NodeField* f : type_->parameterFields())
        if (NamedParameter* p = f->get(*this)) p->Bind(machine);
}

void Node::deleteParameters() {
    if (!type_) return;
    for (const NodeField* f : type_->parameterFields()) f->set(*this, nullptr);
}

}  // namespace StateMachine
