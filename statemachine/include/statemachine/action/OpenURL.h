#pragma once
// Opens `url` through the platform (which logs every link and opens only safe web links), then
// finishes. An empty link disables the action with "Could not execute <type>, because the url is
// empty. Action disabled!".
#include "statemachine/StateAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class OpenURL : public StateAction {
public:
    static void describe(NodeInfo<OpenURL>& t);

    std::unique_ptr<StringParameter> url = std::make_unique<StringParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action
