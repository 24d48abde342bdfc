/*
 * Registers a ray's start, direction, colour, duration and depth-test setting as fields on top of
 * EveryFrameAction; no drawing is done here.
 */
#include "statemachine/action/DrawRay.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void DrawRay::describe(NodeInfo<DrawRay>& t) {
    t.base<EveryFrameAction>();
    t.field("start", &DrawRay::start);
    t.field("direction", &DrawRay::direction);
    t.field("color", &DrawRay::color);
    t.field("duration", &DrawRay::duration);
    t.field("depthTest", &DrawRay::depthTest);
}



}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::DrawRay)
