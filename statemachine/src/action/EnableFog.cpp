/*
 * Copies a boolean field into the fog flag of the current render settings, which are looked up on
 * each Act rather than cached.
 */
#include "statemachine/action/EnableFog.h"

#include "engine/render/RenderSettings.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void EnableFog::describe(NodeInfo<EnableFog>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &EnableFog::value);
}

void EnableFog::Act() { engine::RenderSettings::current().fog = valueOf(value); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::EnableFog)
