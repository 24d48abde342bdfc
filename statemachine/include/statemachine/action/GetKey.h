#pragma once
// Whether the key named `keyName` is held down.
// Written at entry and at every later step; never finishes.
#include "statemachine/action/KeyAction.h"

namespace StateMachine::Action {

class GetKey : public KeyAction {
public:
    static void describe(NodeInfo<GetKey>& t);

private:
    bool Query(const engine::Input& input, const std::string& name) const override;
};

}  // namespace StateMachine::Action
