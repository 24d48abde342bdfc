#pragma once
// Whether mouse button `button` is held.
// Written at every step after entry; never finishes.
#include "statemachine/action/MouseButtonAction.h"

namespace StateMachine::Action {

class GetMouseButton : public MouseButtonAction {
public:
    static void describe(NodeInfo<GetMouseButton>& t);

private:
    bool Query(const engine::Input& input, int button) const override;
};

}  // namespace StateMachine::Action
