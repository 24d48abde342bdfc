#pragma once
// Puts the body to sleep, once per entry.
// Never finishes.
#include "statemachine/action/urigidbody/RigidbodyAction.h"

namespace StateMachine::Action::URigidbody {

class Sleep : public RigidbodyAction {
public:
    static void describe(NodeInfo<Sleep>& t);


    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::URigidbody
