/*
 * Sets the fog density in the current render settings as given. The fog mode is left alone;
 * SetFogMode changes that separately.
 */
#include "statemachine/action/SetFogDensity.h"

#include "engine/render/RenderSettings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetFogDensity::describe(NodeInfo<SetFogDensity>& t) {
    t.base<EveryFrameAction>();
    t.field("density", &SetFogDensity::density);
}

void SetFogDensity::Act() { engine::RenderSettings::current().fogDensity = valueOf(density); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetFogDensity)
