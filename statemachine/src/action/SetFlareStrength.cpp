/*
 * Copies strength to the flare strength of the current render settings. The number goes in
 * unchanged, with no clamping on this side.
 */
#include "statemachine/action/SetFlareStrength.h"

#include "engine/render/RenderSettings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetFlareStrength::describe(NodeInfo<SetFlareStrength>& t) {
    t.base<EveryFrameAction>();
    t.field("strength", &SetFlareStrength::strength);
}

void SetFlareStrength::Act() { engine::RenderSettings::current().flareStrength = valueOf(strength); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetFlareStrength)
