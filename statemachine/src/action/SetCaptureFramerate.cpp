/*
 * Passes framerate to the capture setting of the current world's clock on entry. A disabled action
 * leaves the clock alone, and the value is read just once per entry.
 */
#include "statemachine/action/SetCaptureFramerate.h"

#include "engine/Clock.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetCaptureFramerate::describe(NodeInfo<SetCaptureFramerate>& t) {
    t.base<StateAction>();
    t.field("framerate", &SetCaptureFramerate::framerate);
}

void SetCaptureFramerate::OnEnter() {
    if (enabled) engine::World::current().clock().setCaptureFramerate(valueOf(framerate));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetCaptureFramerate)
