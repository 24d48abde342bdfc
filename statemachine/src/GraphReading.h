#pragma once
// Reading the parts of a graph file: parameters, node fields, nodes.
#include "engine/ContentReader.h"
#include "engine/TypeInfo.h"
#include "statemachine/NamedParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/StateCondition.h"

#include <memory>
#include <vector>

namespace StateMachine {

// Graph files write null for an unset text or list: both read as absent. Other kinds are
// content errors through the reader.
std::string graphText(engine::ContentReader& r, const char* key, const std::string& def = {});
const engine::Json* graphList(engine::ContentReader& r, const char* key);
// true/false only; anything else is a content error and gives `def`.
bool graphFlag(engine::ContentReader& r, const char* key, bool def);

// The machine or collection parameters of a "parameters" list.
std::vector<std::unique_ptr<NamedParameter>> readParameters(const engine::Json& list, engine::LoadContext& ctx);
// An action or condition node; an unknown type gives a disabled stand-in (with a warning).
std::unique_ptr<StateAction> readAction(const engine::Json& node, engine::LoadContext& ctx);
std::unique_ptr<StateCondition> readCondition(const engine::Json& node, engine::LoadContext& ctx);

}  // namespace StateMachine
