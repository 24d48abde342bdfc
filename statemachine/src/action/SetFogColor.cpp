/*
 * Sets the fog color in the current render settings and touches no other fog value, so mode and
 * distances stay.
 */
#include "statemachine/action/SetFogColor.h"

#include "engine/render/RenderSettings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetFogColor::describe(NodeInfo<SetFogColor>& t) {
    t.base<EveryFrameAction>();
    t.field("color", &SetFogColor::color);
}

void SetFogColor::Act() { engine::RenderSettings::current().fogColor = valueOf(color); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetFogColor)
