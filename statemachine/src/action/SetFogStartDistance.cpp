/*
 * Sets the distance at which fog starts in the current render settings. The end distance is
 * neither read nor adjusted, so the two can be set in any order.
 */
#include "statemachine/action/SetFogStartDistance.h"

#include "engine/render/RenderSettings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetFogStartDistance::describe(NodeInfo<SetFogStartDistance>& t) {
    t.base<EveryFrameAction>();
    t.field("startDistance", &SetFogStartDistance::startDistance);
}

void SetFogStartDistance::Act() { engine::RenderSettings::current().fogStartDistance = valueOf(startDistance); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetFogStartDistance)
