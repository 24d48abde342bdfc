/*
 * Logs the message at info level, passing it as an argument so that braces inside it are not
 * treated as placeholders.
 */
#include "statemachine/action/Log.h"

#include "engine/Log.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Log::describe(NodeInfo<Log>& t) {
    t.base<EveryFrameAction>();
    t.field("message", &Log::message);
}

void Log::Act() { ELOG_INFO("{}", valueOf(message)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Log)
