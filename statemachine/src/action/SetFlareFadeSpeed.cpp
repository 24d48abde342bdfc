/*
 * Writes speed into the flare fade speed of the current render settings, reading the field anew
 * each time so that later changes carry through.
 */
#include "statemachine/action/SetFlareFadeSpeed.h"

#include "engine/render/RenderSettings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetFlareFadeSpeed::describe(NodeInfo<SetFlareFadeSpeed>& t) {
    t.base<EveryFrameAction>();
    t.field("speed", &SetFlareFadeSpeed::speed);
}

void SetFlareFadeSpeed::Act() { engine::RenderSettings::current().flareFadeSpeed = valueOf(speed); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetFlareFadeSpeed)
