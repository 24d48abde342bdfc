/*
 * Plays the one clip named in animationName on the object's own animation component when asked by
 * message.
 */
#include "bremto/AnimationPlayer.h"

#include "engine/Describe.h"
#include "engine/Log.h"
#include "engine/anim/Animation.h"

namespace models::bremto {

void AnimationPlayer::describe(engine::TypeInfo<AnimationPlayer>& t) {
    t.base<engine::Behaviour>();
    t.field("animationName", &AnimationPlayer::animationName);
    t.method("animationPlay", &AnimationPlayer::animationPlay);
}

void AnimationPlayer::animationPlay() {
    if (animationName.empty()) {
        ELOG_INFO("AnimationName : NULL");
        return;
    }
    auto* anim = getComponent<engine::Animation>();
    // A missing component or an unknown clip is passed over without a log line, unlike the empty
    // name above.
    if (anim && anim->hasClip(animationName)) anim->play(animationName);
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::AnimationPlayer)
