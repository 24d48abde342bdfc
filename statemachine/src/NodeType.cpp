#include "statemachine/NodeType.h"
#include "engine/Describe.h"

namespace StateMachine {

std::unique_ptr<Node> NodeType::create() const {
    if (!factory) return nullptr;
    auto n = factory();
    n->type_ = this;
    return n;
}

std::unique_ptr<Node> NodeType::clone(const Node& src) const {
    auto n = create();
    if (!n) return nullptr;
    n->name = src.name;
    n->enabled = src.enabled;
    n->foldout = src.foldout;
    for (auto& f : fields_) {
        if (f.parameterKind)
            f.set(*n, nullptr);
        else
            f.copy(&src, n.get(), engine::CloneContext{});
    }
    return n;
}

void NodeType::addField(NodeField f) {
    DescriptionBase::addField(std::move(f));
    index();
}

void NodeType::index() {
    parameterFields_.clear();
    for (auto& f : fields_)
        if (f.parameterKind) parameterFields_.push_back(&f);
}

}  // namespace StateMachine
