#include "statemachine/NodeType.h"
#include "engine/Describe.h"

#include <algorithm>
#include <functional>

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
    // The parameters the constructor made go newest first, so a graph arena takes their memory
    // back at once and the copy's own parameters follow the node.
    std::vector<const NodeField*> made(parameterFields_.begin(), parameterFields_.end());
    std::sort(made.begin(), made.end(),
              [&](const NodeField* a, const NodeField* b) { return std::greater<>()(a->get(*n), b->get(*n)); });
    for (const NodeField* f : made) f->set(*n, nullptr);
    for (auto& f : fields_)
        if (!f.parameterKind) f.copy(&src, n.get(), engine::CloneContext{});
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
