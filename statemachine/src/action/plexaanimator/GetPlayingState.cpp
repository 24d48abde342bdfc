/*
 * Stores an identifier for the state the animator is in on a chosen layer.
 */
#include "statemachine/action/plexaanimator/GetPlayingState.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void GetPlayingState::describe(NodeInfo<GetPlayingState>& t) {
    t.base<AnimatorAction>();
    t.field("layer", &GetPlayingState::layer);
    t.field("store", &GetPlayingState::store);
    t.field("everyFrame", &GetPlayingState::everyFrame);
}

void GetPlayingState::Apply() {
    // What gets stored is the hash of the state's full path, not its name, so compare it with
    // full-path hashes rather than text.
    writeTo(store, animator->currentStateInfo(valueOf(layer)).fullPathHash);
}

void GetPlayingState::OnEnter() { EnterAndApply(everyFrame); }

void GetPlayingState::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::GetPlayingState)
