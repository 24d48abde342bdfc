#pragma once
// Base of the actions that drive a scene object's state-based animator. Its entry finds the
// animator on `gameObject` again at every entry (disabling the action with a warning when the
// object or the animator is missing); members do their work in Apply.
#include "engine/Object.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace engine {
class Animator;
}

namespace StateMachine::Action::PlexaAnimator {

class AnimatorAction : public StateAction {
public:
    static void describe(NodeInfo<AnimatorAction>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    engine::Ref<engine::Animator> animator;  // runtime: found at entry

    void OnEnter() override;

protected:
    AnimatorAction() = default;
    virtual void Apply() {}
    // A member's entry: the animator's lookup, then Apply, then Finish unless `keepRunning`.
    void EnterAndApply(bool keepRunning);
    // A later step's repeat of Apply; nothing once the animator has been destroyed.
    void ApplyAgain();
};

}  // namespace StateMachine::Action::PlexaAnimator
