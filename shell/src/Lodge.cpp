/*
 * Holds which hero is selected in the hero window and counts the redraws that selections ask for.
 * My caches the component once the game scene has it, and selectCharIcon validates an index before
 * it changes any state.
 */
#include "shell/Lodge.h"

#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace shell {

engine::Ref<Lodge> Lodge::my;

void Lodge::describe(engine::TypeInfo<Lodge>& t) {
    t.base<engine::Behaviour>();
    t.field("selectCharIndex", &Lodge::selectCharIndex);
}

Lodge* Lodge::My() {
    if (my) return my.get();
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(kPath) : nullptr;
    if (t) my = t->gameObject()->getComponent<Lodge>();
    if (!my) ELOG_ERROR("content error: no Lodge on \"GameScene/{}\"", kPath);
    return my.get();
}

void Lodge::selectCharIcon(int charIndex, bool charReset) {
    // Without user data the count is 0, so every index is refused.
    const size_t count = UserData::userInfo ? UserData::userInfo->charList.size() : 0;
    if (charIndex < 0 || static_cast<size_t>(charIndex) >= count) {
        ELOG_ERROR("hero window: hero {} is not among the {} heroes", charIndex, count);
        return;
    }
    // Must run before selectCharIndex is overwritten: picking 3 again without charReset gives
    // false, going from 3 to 5 gives true.
    lastReset = charReset || charIndex != selectCharIndex;
    selectCharIndex = charIndex;
    ++redrawCount;
}

}  // namespace shell

ENGINE_DESCRIBED(shell::Lodge)
