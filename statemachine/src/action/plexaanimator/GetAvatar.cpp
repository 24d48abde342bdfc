/*
 * Stores the animator's current avatar in a state variable, on entry and optionally on updates.
 */
#include "statemachine/action/plexaanimator/GetAvatar.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void GetAvatar::describe(NodeInfo<GetAvatar>& t) {
    t.base<AnimatorAction>();
    t.field("store", &GetAvatar::store);
    t.field("everyFrame", &GetAvatar::everyFrame);
}

void GetAvatar::Apply() {
    // The avatar is wrapped as a generic object reference, the same form SetAvatar reads back and
    // casts down to Avatar.
    writeTo(store, engine::Ref<engine::Object>(animator->avatar()));
}

void GetAvatar::OnEnter() { EnterAndApply(everyFrame); }

void GetAvatar::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::GetAvatar)
