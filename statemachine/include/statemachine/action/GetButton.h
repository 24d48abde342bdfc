#pragma once
// Whether the virtual button named `buttonName` is held.
// Written at entry and at every later step; never finishes.
#include "statemachine/action/ButtonAction.h"

namespace StateMachine::Action {

class GetButton : public ButtonAction {
public:
    static void describe(NodeInfo<GetButton>& t);

private:
    bool Query(const engine::Input& input, const std::string& name) const override;
};

}  // namespace StateMachine::Action
