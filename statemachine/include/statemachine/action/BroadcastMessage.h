#pragma once
// SendMessage over the object and all its active descendants: the method `methodName` is called
// on every component of each, with the argument `parameterType` picks.
#include "statemachine/action/SendMessage.h"

namespace StateMachine::Action {

class BroadcastMessage : public SendMessage {
public:
    static void describe(NodeInfo<BroadcastMessage>& t);

protected:
    int deliver(engine::GameObject& g, const std::string& method, const engine::Value& v, bool requireReceiver) override;
};

}  // namespace StateMachine::Action
