/*
 * Replays the panel's scale tween on being enabled, hides the result marks on being disabled, and
 * passes resultEnd on to a static hook if one is set.
 */
#include "shell/ResultItemPopup.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/TweenScale.h"

namespace shell {

ResultItemPopup::Hook ResultItemPopup::onResultEnd = nullptr;

void ResultItemPopup::describe(engine::TypeInfo<ResultItemPopup>& t) {
    t.base<engine::Behaviour>();
    t.method("resultEnd", &ResultItemPopup::resultEnd);
}

void ResultItemPopup::resultEnd() {
    if (onResultEnd) onResultEnd();
}

void ResultItemPopup::onEnable() {
    auto* tween = getComponent<engine::ui::TweenScale>();
    if (!tween) return;
    tween->resetToBeginning();
    tween->setEnabled(true);
    tween->play(true);
}

void ResultItemPopup::onDisable() {
    if (transform()->find("Fail"))
        for (const char* mark : {"Fail", "Great", "Success"})
            if (auto* t = transform()->find(mark)) t->gameObject()->setActive(false);
    // Hiding the panel leaves the component enabled; switching it off here keeps the next plain
    // opening from replaying the tween.
    if (enabled()) setEnabled(false);
}

}  // namespace shell

ENGINE_DESCRIBED(shell::ResultItemPopup)
