/*
 * Registers a line's two end points and colour as fields on top of EveryFrameAction; no drawing is
 * done here.
 */
#include "statemachine/action/DrawLine.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void DrawLine::describe(NodeInfo<DrawLine>& t) {
    t.base<EveryFrameAction>();
    t.field("start", &DrawLine::start);
    t.field("end", &DrawLine::end);
    t.field("color", &DrawLine::color);
}



}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::DrawLine)
