/*
 * Shows the narration of D_88020028 on three labels used in turn instead of one, and hides a label
 * at once when a tap cuts it short.
 */
#include "cutscenes/scenes/D_88020029.h"

#include "engine/Describe.h"
#include "engine/ui/Label.h"

namespace cutscenes {

void D_88020029::describe(engine::TypeInfo<D_88020029>& t) { t.base<D_88020028>(); }

void D_88020029::takeLabels() {
    _arrTextLabel = {labelAt("UI Root/Narration_1"), labelAt("UI Root/Narration_2"), labelAt("UI Root/Narration_3")};
}

// Rows 0, 1 and 2 take the three labels in order, and row 3 returns to the first.
engine::ui::Label* D_88020029::labelFor(int row) { return _arrTextLabel[static_cast<size_t>(row % 3)].get(); }

void D_88020029::cutText(engine::ui::Label* label) {
    // The next text goes to another label, so nothing else would clear this one. OnTouch has
    // already removed its tween, so the 0 stays.
    if (label) label->setAlpha(0);
}

void D_88020029::onDestroy() {
    for (auto& label : _arrTextLabel) label.reset();
    D_88020028::onDestroy();
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020029)
