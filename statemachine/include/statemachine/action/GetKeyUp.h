#pragma once
// Whether the key named `keyName` was released in the current frame.
// Written at entry and at every later step; never finishes.
#include "statemachine/action/KeyAction.h"

namespace StateMachine::Action {

class GetKeyUp : public KeyAction {
public:
    static void describe(NodeInfo<GetKeyUp>& t);

private:
    bool Query(const engine::Input& input, const std::string& name) const override;
};

}  // namespace StateMachine::Action
