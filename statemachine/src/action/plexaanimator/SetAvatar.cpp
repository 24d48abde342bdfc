/*
 * Gives the animator an avatar held in a generic object variable, after checking its type.
 */
#include "statemachine/action/plexaanimator/SetAvatar.h"

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetAvatar::describe(NodeInfo<SetAvatar>& t) {
    t.base<AnimatorAction>();
    t.field("avatar", &SetAvatar::avatar);
    t.field("everyFrame", &SetAvatar::everyFrame);
}

void SetAvatar::Apply() {
    const engine::Ref<engine::Object> value = valueOf(avatar);
    auto* a = dynamic_cast<engine::Avatar*>(value.get());
    // A null value is not an error: it passes this test and reaches setAvatar as null. Only a
    // non-null object of another type is rejected.
    if (value && !a) {
        if (!warned_)
            ELOG_WARN("{}: the avatar parameter holds an object that is not an avatar; the animator keeps its own.",
                      FullTypeName());
        // Limits the warning to one per action instance, since everyFrame would otherwise log it
        // on each update.
        warned_ = true;
        return;
    }
    animator->setAvatar(a);
}

void SetAvatar::OnEnter() { EnterAndApply(everyFrame); }

void SetAvatar::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetAvatar)
