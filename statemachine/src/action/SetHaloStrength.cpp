/*
 * Writes strength into the halo strength of the current render settings, separately from flare
 * strength, which has its own action and field.
 */
#include "statemachine/action/SetHaloStrength.h"

#include "engine/render/RenderSettings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetHaloStrength::describe(NodeInfo<SetHaloStrength>& t) {
    t.base<EveryFrameAction>();
    t.field("strength", &SetHaloStrength::strength);
}

void SetHaloStrength::Act() { engine::RenderSettings::current().haloStrength = valueOf(strength); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetHaloStrength)
