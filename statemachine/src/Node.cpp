#include "statemachine/Node.h"

#include "statemachine/NodeType.h"

namespace StateMachine {

std::string Node::FullTypeName() const {
    return type_ ? type_->cppName : engine::detail::demangle(typeid(*this));
}

void Node::bindParameters(StateMachine* machine) {
    if (!type_) return;
    for (const NodeField* f : type_->parameterFields())
        if (NamedParameter* p = f->get(*this)) p->Bind(machine);
}

void Node::deleteParameters() {
    if (!type_) return;
    for (const NodeField* f : type_->parameterFields()) f->set(*this, nullptr);
}

}  // namespace StateMachine
