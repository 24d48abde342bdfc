#pragma once
// Base of the conditions that test the state-based animator of `target`'s scene object. At every
// entry it fetches the animator; a none target or an object without an animator disables the
// condition with its warning.
#include "engine/Object.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateCondition.h"

namespace engine {
class Animator;
}

namespace StateMachine::Condition::PlexaAnimator {

class AnimatorCondition : public StateCondition {
public:
    static void describe(NodeInfo<AnimatorCondition>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    engine::Ref<engine::Animator> animator;  // runtime

    void OnEnter() override;

protected:
    AnimatorCondition() = default;
    // The animator fetched at entry, none once it has been destroyed.
    engine::Animator* liveAnimator() const;
};

}  // namespace StateMachine::Condition::PlexaAnimator
