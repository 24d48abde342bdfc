#include "shell/ResultItemPopup.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/TweenScale.h"

namespace shell {

void ResultItemPopup::describe(engine::TypeInfo<ResultItemPopup>& t) { t.base<engine::Behaviour>(); }

void ResultItemPopup::onEnable() {
    auto* tween = getComponent<engine::ui::TweenScale>();
    if (!tween) return;
    tween->resetToBeginning();
    tween->setEnabled(true);
    tween->play(true);
}

void ResultItemPopup::onDisable() {
    if (!transform()->find("Fail")) return;
    for (const char* mark : {"Fail", "Great", "Success"})
        if (auto* t = transform()->find(mark)) t->gameObject()->setActive(false);
}

}  // namespace shell

ENGINE_DESCRIBED(shell::ResultItemPopup)
