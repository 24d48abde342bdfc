/*
 * Passes a close touch on the popup to the tutorial's gold-mine screen; other touches do nothing.
 */
#include "tutorials/guided/TutorialGoldMinePopup.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "tutorials/guided/TutorialGoldMine2.h"

namespace tutorials {

void TutorialGoldMinePopup::describe(engine::TypeInfo<TutorialGoldMinePopup>& t) { t.base<territory::GoldMinePopup>(); }

void TutorialGoldMinePopup::ButtonTouch(engine::GameObject* obj) {
    // The cast gives null when the screen is absent or of another type, which drops the touch.
    auto* screen = dynamic_cast<TutorialGoldMine2*>(goldMine.get());
    if (screen && isClose(obj)) screen->PopupClose();
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialGoldMinePopup)
