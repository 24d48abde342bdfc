/*
 * Opens the scene with a scrolling narration before the dialogue proper. ViewNarration puts the
 * camera on the narration, hides the heroes, clears the filter, scrolls the text of row 0 and
 * closes the filter again. Behind it the slate goes, the party's camera and heroes come back, and
 * StartDirection takes over.
 */
#include "cutscenes/scenes/D_88020025.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"

namespace cutscenes {

void D_88020025::describe(engine::TypeInfo<D_88020025>& t) {
    t.base<Direction_2DScene>();
    t.routine("ViewNarration", &D_88020025::ViewNarration);
}

engine::Routine D_88020025::ViewNarration() {
    if (_objMainCamera) _objMainCamera->transform()->setLocalPosition(kNarrationCamera);
    showHeroes(false);
    engine::GameObject* filter = underRoot("UI Root/Filter");
    if (filter) {
        // Set to opaque first so that the fade has a full range to run, from 1 down to 0.
        if (auto* w = filter->getComponent<engine::ui::Widget>()) w->setAlpha(1);
        engine::ui::TweenAlpha::begin(filter, kStartFadeSeconds, 0);
    }
    co_await engine::wait::seconds(kBeforeScroll);

    // Row 0's text as it stands: the narration names nobody.
    engine::GameObject* label = underRoot(kLabel);
    if (auto* text = label ? label->getComponent<engine::ui::Label>() : nullptr) text->setText(rowCell(languageColumn("sdialogue")));
    else ELOG_ERROR("content error: cut-scene {} has no narration label \"{}\"", _strSceneName, kLabel);
    engine::GameObject* panel = underRoot(kPanel);
    if (auto* clip = panel ? panel->getComponent<engine::ui::Panel>() : nullptr) clip->refresh();
    if (label) {
        // Only y is scrolled; x and z are read back so that the label keeps its column and depth.
        const engine::Vec3 at = label->transform()->localPosition();
        moveLocalLinear(label, {at.x, kScrollTo, at.z}, kScrollSeconds);
    }
    co_await engine::wait::seconds(kScrollSeconds);

    // Row 0 was used up by the narration. The index may move only after its text has been read
    // above, and before StartDirection is called below.
    _nCurTalkIdx = 1;
    if (filter) engine::ui::TweenAlpha::begin(filter, kOutSeconds, 1);
    // The filter must be opaque before the slate, camera and heroes change, or the switch would be
    // seen.
    co_await engine::wait::seconds(kOutSeconds);

    if (engine::GameObject* slate = underRoot(kSlate)) slate->setActive(false);
    if (_objMainCamera) _objMainCamera->transform()->setLocalPosition(kPartyCamera);
    showHeroes(true);
    CharDefaultStand();
    StartDirection();
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020025)
