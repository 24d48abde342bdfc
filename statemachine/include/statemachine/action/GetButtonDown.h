#pragma once
// Whether the virtual button named `buttonName` went down in the current frame.
// Written at entry and at every later step; never finishes.
#include "statemachine/action/ButtonAction.h"

namespace StateMachine::Action {

class GetButtonDown : public ButtonAction {
public:
    static void describe(NodeInfo<GetButtonDown>& t);

private:
    bool Query(const engine::Input& input, const std::string& name) const override;
};

}  // namespace StateMachine::Action
