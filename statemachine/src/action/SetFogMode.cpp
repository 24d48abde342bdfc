/*
 * Selects the fog mode of the current render settings from a plain number stored in the action.
 */
#include "statemachine/action/SetFogMode.h"

#include "engine/render/RenderSettings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetFogMode::describe(NodeInfo<SetFogMode>& t) {
    t.base<EveryFrameAction>();
    t.field("mode", &SetFogMode::mode);
}

void SetFogMode::Act() {
    using Mode = engine::RenderSettings::FogMode;
    auto& settings = engine::RenderSettings::current();
    // The numbers start at 1, so 2 selects Exponential; 0 or anything above 3 keeps the mode
    // already in force.
    switch (mode) {
        case 1: settings.fogMode = Mode::Linear; break;
        case 2: settings.fogMode = Mode::Exponential; break;
        case 3: settings.fogMode = Mode::ExponentialSquared; break;
        default: break;
    }
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetFogMode)
