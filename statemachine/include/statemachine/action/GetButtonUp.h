#pragma once
// Whether the virtual button named `buttonName` was released in the current frame.
// Written at entry and at every later step; never finishes.
#include "statemachine/action/ButtonAction.h"

namespace StateMachine::Action {

class GetButtonUp : public ButtonAction {
public:
    static void describe(NodeInfo<GetButtonUp>& t);

private:
    bool Query(const engine::Input& input, const std::string& name) const override;
};

}  // namespace StateMachine::Action
