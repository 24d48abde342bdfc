/*
 * Handles touches on the forge's result view: the kBack object hides the view and sets a smith
 * playing, while the kReset object calls lastDraw.
 */
#include "shell/Forge.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/anim/Animation.h"

namespace shell {

void Forge::describe(engine::TypeInfo<Forge>& t) {
    t.base<engine::Behaviour>();
    t.field("resultView", &Forge::resultView);
    t.field("smiths", &Forge::smiths);
    t.method("ForgeResultTouch", &Forge::ForgeResultTouch);
}

void Forge::ForgeResultTouch(engine::GameObject* touched) {
    if (!touched) return;
    if (touched->name() == kBack) {
        if (resultView) resultView->setActive(false);
        for (auto& smith : smiths)
            if (smith && smith->gameObject()->activeInHierarchy()) {
                smith->play();
                // Only the first active smith in list order plays; later ones are left alone.
                break;
            }
    } else if (touched->name() == kReset) {
        lastDraw();
    }
}

}  // namespace shell

ENGINE_DESCRIBED(shell::Forge)
