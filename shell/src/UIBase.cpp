/*
 * Closes a window by deactivating its object and unloading unused assets, and joins each started
 * window once to the shared close-all delegate.
 */
#include "shell/UIBase.h"

#include "shell/DelegateWizard.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace shell {

void UIBase::describe(engine::TypeInfo<UIBase>& t) {
    t.base<engine::Behaviour>();
    t.method("close", &UIBase::close);
}

void UIBase::start() {
    if (joined_) return;
    joined_ = true;
    // The delegate can outlive the window, so the captured Ref is tested on each call.
    DelegateWizard::uiAllWindowClose += CustomDelegate([self = engine::Ref<UIBase>(this)] {
        if (self) self->UIBase::close();
    });
}

void UIBase::close() {
    gameObject()->setActive(false);
    world().resources().unloadUnusedAssets();
}

}  // namespace shell

ENGINE_DESCRIBED(shell::UIBase)
