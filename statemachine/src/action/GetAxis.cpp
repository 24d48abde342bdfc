/*
 * Supplies the axis query for AxisAction by returning input.axis for the given name, with no added
 * scaling or clamping.
 */
#include "statemachine/action/GetAxis.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetAxis::describe(NodeInfo<GetAxis>& t) {
    t.base<AxisAction>();
}

float GetAxis::Query(const engine::Input& input, const std::string& name) const { return input.axis(name); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetAxis)
