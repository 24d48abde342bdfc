/*
 * Binds the gold-mine panel to the tutorial's screen whenever it is enabled and forwards its back
 * button; the panel's other buttons do nothing here.
 */
#include "tutorials/guided/TutorialGoldMineUI.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "tutorials/guided/TutorialGoldMine2.h"

namespace tutorials {

void TutorialGoldMineUI::describe(engine::TypeInfo<TutorialGoldMineUI>& t) { t.base<territory::GoldMineUI>(); }

void TutorialGoldMineUI::onEnable() {
    // The cast leaves goldMine empty when the current screen is of another type, and ButtonTouch
    // then ignores the back button.
    goldMine = engine::Ref<TutorialGoldMine2>(dynamic_cast<TutorialGoldMine2*>(territory::Gold::screen()));
    tutorialLabel = engine::Ref<engine::Transform>(transform()->find("TutorialLabel"));
    if (!tutorialLabel) ELOG_ERROR("content error: the gold-mine tutorial's panel has no \"TutorialLabel\"");
}

void TutorialGoldMineUI::ButtonTouch(engine::GameObject* obj) {
    if (goldMine && obj && obj->name() == "BackButton") goldMine->BackTouch();
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialGoldMineUI)
