#pragma once
// Reading the parts of a graph file: parameters, node fields, nodes.
#include "engine/TypeInfo.h"
#include "statemachine/NamedParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/StateCondition.h"

#include <memory>
#include <vector>

namespace StateMachine {

// The machine or collection parameters of a "parameters" list.
std::vector<std::unique_ptr<NamedParameter>> readParameters(const engine::Json& list, engine::LoadContext& ctx);
// An action or condition node; an unknown type gives a disabled stand-in (with a warning).
std::unique_ptr<StateAction> readAction(const engine::Json& node, engine::LoadContext& ctx);
std::unique_ptr<StateCondition> readCondition(const engine::Json& node, engine::LoadContext& ctx);

}  // namespace StateMachine
