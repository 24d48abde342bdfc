#include "statemachine/NodeType.h"

#include "engine/Log.h"

namespace StateMachine {

const NodeField* NodeType::findField(const std::string& n) const {
    for (auto& f : fields_)
        if (f.name == n) return &f;
    return nullptr;
}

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
            f.copy(src, *n);
    }
    return n;
}

void NodeType::inheritFrom(const NodeType& b) {
    for (auto& f : b.fields_) addField(f);
}

void NodeType::addField(NodeField f) {
    for (auto& e : fields_)
        if (e.name == f.name) {
            e = std::move(f);
            index();
            return;
        }
    fields_.push_back(std::move(f));
    index();
}

void NodeType::index() {
    parameterFields_.clear();
    for (auto& f : fields_)
        if (f.parameterKind) parameterFields_.push_back(&f);
}

NodeRegistry& NodeRegistry::instance() {
    static NodeRegistry r;
    return r;
}

bool NodeRegistry::add(const std::string& name, const NodeType* t) {
    auto [it, inserted] = types_.emplace(name, t);
    if (inserted || it->second == t) return true;
    ELOG_ERROR("two state-machine node types registered as '{}': {} and {}; keeping {}", name, it->second->fullName,
               t->fullName, it->second->fullName);
    return false;
}

const NodeType* NodeRegistry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

}  // namespace StateMachine
