#pragma once
// Sends the custom event `_event` to every runner of `gameObject`, in component order and
// whatever their group, at every entry.
#include "statemachine/GameObjectAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class SendEvent : public GameObjectAction {
public:
    static void describe(NodeInfo<SendEvent>& t);

    std::unique_ptr<StringParameter> _event = std::make_unique<StringParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action
