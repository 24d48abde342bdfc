#include "statemachine/GlobalParameterCollection.h"

#include "statemachine/GraphFile.h"
#include "statemachine/WorldScope.h"
#include "engine/ResourceRevision.h"

#include <algorithm>

namespace StateMachine {

namespace {
struct Kept {
    WorldScope scope;
    std::unique_ptr<GlobalParameterCollection> collection;
    uint64_t generation = 0;
    // The resource index in which the file was last found missing (0: not looked for yet).
    uint64_t missingIn = 0;
};
Kept& kept() {
    static Kept k;
    return k;
}

}  // namespace

// A missing file is remembered as missing until the world's resource index changes, so the
// reads of names no machine holds do not look for the file again and again.
GlobalParameterCollection* GlobalParameterCollection::GetCollection() {
    Kept& k = kept();
    if (k.scope.renew()) {
        k.collection.reset();
        k.missingIn = 0;
        ++k.generation;
    }
    if (k.collection) return k.collection.get();
    const uint64_t revision = engine::resourceIndexRevision();
    if (revision != 0 && k.missingIn == revision) return nullptr;
    k.collection = GraphFile::LoadCollection(kResourcePath);
    if (k.collection)
        ++k.generation;
    else
        k.missingIn = revision;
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
