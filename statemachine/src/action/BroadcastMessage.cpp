/*
 * Specialises SendMessage by replacing the delivery step, so it registers no fields beyond those
 * of its base.
 */
#include "statemachine/action/BroadcastMessage.h"

#include "engine/GameObject.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void BroadcastMessage::describe(NodeInfo<BroadcastMessage>& t) { t.base<SendMessage>(); }

// Passes the call to the object's broadcastMessage and returns its integer result unchanged.
int BroadcastMessage::deliver(engine::GameObject& g, const std::string& method, const engine::Value& v,
                              bool requireReceiver) {
    return g.broadcastMessage(method, v, requireReceiver);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::BroadcastMessage)
