/*
 * Starts an animator state picked by its hash instead of its name.
 */
#include "statemachine/action/plexaanimator/Play.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void Play::describe(NodeInfo<Play>& t) {
    t.base<AnimatorAction>();
    t.field("hash", &Play::hash);
    t.field("everyFrame", &Play::everyFrame);
}

void Play::Apply() {
    animator->play(valueOf(hash));
}

// With everyFrame set the action stays active, and ApplyAgain() issues the play request on later
// updates too.
void Play::OnEnter() { EnterAndApply(everyFrame); }

void Play::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::Play)
