#pragma once
// The base of the game's main windows (the dialog service, the altar, the battle HUD, the home
// HUD and the others). When a window first starts it joins the window hub
// (`DelegateWizard::uiAllWindowClose`) with its `close`; it stays there for its lifetime, and an
// entry whose window was destroyed does nothing.
#include "engine/Component.h"

namespace shell {

class UIBase : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<UIBase>& t);

    void start() override;
    // Hides the window's own object, then unloads the assets that nothing references.
    void close();

private:
    bool joined_ = false;
};

}  // namespace shell
