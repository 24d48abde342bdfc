#pragma once
// Base of the mouse-button actions: whether mouse button `button` (0 primary, 1 secondary, 2
// middle) is in the state the member asks for, into `store`, at every step after entry (nothing at
// entry); they never finish.
#include "statemachine/BoolParameter.h"
#include "statemachine/IntParameter.h"
#include "statemachine/StateAction.h"

namespace engine {
class Input;
}

namespace StateMachine::Action {

class MouseButtonAction : public StateAction {
public:
    static void describe(NodeInfo<MouseButtonAction>& t);

    std::unique_ptr<IntParameter> button = std::make_unique<IntParameter>();
    std::unique_ptr<BoolParameter> store = std::make_unique<BoolParameter>();

    void OnUpdate() override;

protected:
    MouseButtonAction() = default;
    virtual bool Query(const engine::Input& input, int button) const = 0;
};

}  // namespace StateMachine::Action
