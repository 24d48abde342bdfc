#include "statemachine/GlobalParameterCollection.h"

#include "statemachine/GraphFile.h"
#include "statemachine/WorldScope.h"

#include <algorithm>

namespace StateMachine {

namespace {
struct Kept {
    WorldScope scope;
    std::unique_ptr<GlobalParameterCollection> collection;
    uint64_t generation = 0;
};
Kept& kept() {
    static Kept k;
    return k;
}
}  // namespace

GlobalParameterCollection* GlobalParameterCollection::GetCollection() {
    Kept& k = kept();
    if (k.scope.renew()) {
        k.collection.reset();
        ++k.generation;
    }
    if (!k.collection) {
        k.collection = GraphFile::LoadCollection(kResourcePath);
        if (k.collection) ++k.generation;
    }
    return k.collection.get();
}

uint64_t GlobalParameterCollection::generation() { return kept().generation; }

NamedParameter* GlobalParameterCollection::GetParameter(const std::string& name) {
    GlobalParameterCollection* c = GetCollection();
    if (!c) return nullptr;
    for (auto& p : c->parameters)
        if (p->parameterName == name) return p.get();
    return nullptr;
}

std::vector<NamedParameter*> GlobalParameterCollection::GetParamters() {
    std::vector<NamedParameter*> out;
    if (GlobalParameterCollection* c = GetCollection())
        for (auto& p : c->parameters) out.push_back(p.get());
    return out;
}

std::vector<std::string> GlobalParameterCollection::GetParamterNames(const std::vector<ParameterKind>& kinds) {
    std::vector<std::string> out;
    for (NamedParameter* p : GetParamters())
        if (kinds.empty() || std::find(kinds.begin(), kinds.end(), p->kind()) != kinds.end())
            out.push_back(p->parameterName);
    return out;
}

}  // namespace StateMachine
