#pragma once
// Base of the actions that push, set up or read a scene object's rigid body. Its entry finds the
// body on `gameObject` (disabling the action with a warning when the object or the body is
// missing); members do their work in Apply.
#include "engine/Object.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace engine {
class Rigidbody;
}

namespace StateMachine::Action::URigidbody {

class RigidbodyAction : public StateAction {
public:
    static void describe(NodeInfo<RigidbodyAction>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    engine::Ref<engine::Rigidbody> rigidbody;  // runtime: found at entry

    void OnEnter() override;

protected:
    RigidbodyAction() = default;
    virtual void Apply() {}
    // A member's entry: the body's lookup, then Apply, then Finish unless `keepRunning`.
    void EnterAndApply(bool keepRunning);
};

}  // namespace StateMachine::Action::URigidbody
