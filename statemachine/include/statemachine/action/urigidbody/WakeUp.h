#pragma once
// Wakes the body, once per entry.
// Never finishes.
#include "statemachine/action/urigidbody/RigidbodyAction.h"

namespace StateMachine::Action::URigidbody {

class WakeUp : public RigidbodyAction {
public:
    static void describe(NodeInfo<WakeUp>& t);


    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::URigidbody
