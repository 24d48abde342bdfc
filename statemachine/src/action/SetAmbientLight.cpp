/*
 * Writes color into the ambient light of the current render settings. The settings are fetched on
 * each run, not kept between runs.
 */
#include "statemachine/action/SetAmbientLight.h"

#include "engine/render/RenderSettings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetAmbientLight::describe(NodeInfo<SetAmbientLight>& t) {
    t.base<EveryFrameAction>();
    t.field("color", &SetAmbientLight::color);
}

void SetAmbientLight::Act() { engine::RenderSettings::current().ambientLight = valueOf(color); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetAmbientLight)
