/*
 * Supplies the axis query for AxisAction from input.axisRaw, which is the sole difference in
 * behaviour from GetAxis.
 */
#include "statemachine/action/GetAxisRaw.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetAxisRaw::describe(NodeInfo<GetAxisRaw>& t) {
    t.base<AxisAction>();
}

float GetAxisRaw::Query(const engine::Input& input, const std::string& name) const { return input.axisRaw(name); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetAxisRaw)
