/*
 * Sets the distance at which fog ends in the current render settings. It is not compared with the
 * start distance, which SetFogStartDistance writes independently.
 */
#include "statemachine/action/SetFogEndDistance.h"

#include "engine/render/RenderSettings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetFogEndDistance::describe(NodeInfo<SetFogEndDistance>& t) {
    t.base<EveryFrameAction>();
    t.field("endDistance", &SetFogEndDistance::endDistance);
}

void SetFogEndDistance::Act() { engine::RenderSettings::current().fogEndDistance = valueOf(endDistance); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetFogEndDistance)
