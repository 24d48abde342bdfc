/*
 * Closes all windows when it starts, then waits kShowSeconds and activates the back-button panel
 * found by path under "GameScene".
 */
#include "battle_hud/OM_Bar.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "shell/DelegateWizard.h"

#include <exception>

namespace battle_hud {

void OM_Bar::describe(engine::TypeInfo<OM_Bar>& t) {
    t.base<engine::Behaviour>();
    t.routine("show", &OM_Bar::show);
}

void OM_Bar::start() {
    shell::DelegateWizard::uiAllWindowClose();
    try {
        // A standard exception from this second pass is logged and goes no further, so the routine
        // that shows the panel still starts.
        shell::DelegateWizard::uiAllWindowClose();
    } catch (const std::exception& e) {
        ELOG_WARN("back-button panel: the second close of every window failed ({})", e.what());
    }
    startRoutine("show");
}

engine::Routine OM_Bar::show() {
    co_await engine::wait::seconds(kShowSeconds);
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* panel = root ? root->transform()->find(kPanel) : nullptr;
    if (panel) panel->gameObject()->setActive(true);
    else ELOG_ERROR("content error: no back-button panel at \"GameScene/{}\"", kPanel);
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::OM_Bar)
