/*
 * Notes when it has started and hands out the tweeners found on its own game object.
 */
#include "shell/TweenKeyDownPlayer.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/ui/Tweener.h"

namespace shell {

void TweenKeyDownPlayer::describe(engine::TypeInfo<TweenKeyDownPlayer>& t) {
    t.base<engine::Behaviour>();
    t.field("key", &TweenKeyDownPlayer::key);
    t.field("isInit", &TweenKeyDownPlayer::isInit);
}

void TweenKeyDownPlayer::start() { isInit = true; }

const std::vector<engine::ui::Tweener*>& TweenKeyDownPlayer::Tweener() {
    // The flag, not an empty list, records that the lookup ran, so an object without tweeners is
    // not searched again.
    if (!looked_) {
        mTweener = gameObject()->getComponents<engine::ui::Tweener>();
        looked_ = true;
    }
    return mTweener;
}

}  // namespace shell

ENGINE_DESCRIBED(shell::TweenKeyDownPlayer)
