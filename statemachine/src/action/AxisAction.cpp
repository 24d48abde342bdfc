/*
 * Stores the result of an input query: InputName reads the name from the axisName parameter, and
 * Read passes the name it is given to Query and writes the answer to store.
 */
#include "statemachine/action/AxisAction.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void AxisAction::describe(NodeInfo<AxisAction>& t) {
    t.base<InputNameAction>();
    t.field("axisName", &AxisAction::axisName);
    t.field("store", &AxisAction::store);
}

std::string AxisAction::InputName() const { return valueOf(axisName); }

void AxisAction::Read(const engine::Input& input, const std::string& name) { writeTo(store, Query(input, name)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::AxisAction)
