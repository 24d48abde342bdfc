#pragma once
// Whether mouse button `button` went down in the current frame.
// Written at every step after entry; never finishes.
#include "statemachine/action/MouseButtonAction.h"

namespace StateMachine::Action {

class GetMouseButtonDown : public MouseButtonAction {
public:
    static void describe(NodeInfo<GetMouseButtonDown>& t);

private:
    bool Query(const engine::Input& input, int button) const override;
};

}  // namespace StateMachine::Action
