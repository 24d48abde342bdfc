#pragma once
// The one shared set of parameters every machine can bind to, read from the resource
// "GlobalParameterCollection" (a graph file holding only parameters) on first use and kept for
// the life of the world. A missing file acts as an empty collection; it is looked for again
// once the world's resource index changes (a rescan) and in a new world, not at every lookup.
#include "statemachine/NamedParameter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace StateMachine {

class GlobalParameterCollection {
public:
    static constexpr const char* kResourcePath = "GlobalParameterCollection";

    std::vector<std::unique_ptr<NamedParameter>> parameters;

    // The kept collection, or none when the resource does not exist.
    static GlobalParameterCollection* GetCollection();
    // Changes whenever another collection is kept (a new world, a file that appeared), so a
    // binding knows when to look its name up again. Never 0 once a collection was read.
    static uint64_t generation();
    // The first collection parameter of exactly that name, or none.
    static NamedParameter* GetParameter(const std::string& name);
    // The collection's parameters (empty without a collection).
    static std::vector<NamedParameter*> GetParamters();
    // Names of the parameters whose kind is in `kinds` (every name when it is empty).
    static std::vector<std::string> GetParamterNames(const std::vector<ParameterKind>& kinds);
};

}  // namespace StateMachine
