/*
 * Joins battle events to the battle tutorial: an event is turned into a message name and sent to
 * the controller's object, while the running flag and the step are read back from the same
 * controller class.
 */
#include "tutorials/GuidedBattleLink.h"

#include "engine/GameObject.h"
#include "tutorials/BattleTutorialControll.h"

namespace tutorials {

const char* GuidedBattleLink::messageOf(battle::GuidedEvent event) {
    switch (event) {
        case battle::GuidedEvent::arrived: return "nextBattleTutoral";
        case battle::GuidedEvent::battleEnd: return "battleEndEvent";
        case battle::GuidedEvent::towerTouched: return "touchTower";
        case battle::GuidedEvent::skillEnd: return "skillEnd";
        case battle::GuidedEvent::popupClosed: return "publicPopupClose";
    }
    return "";
}

bool GuidedBattleLink::running() const { return BattleTutorialControll::isBattleTutorial; }

// Gives -1 when there is no controller, so test for that before using the result as a step.
int GuidedBattleLink::step() const {
    const auto* controller = BattleTutorialControll::my.get();
    return controller ? controller->CurBattleTutorialStep : -1;
}

void GuidedBattleLink::take(battle::GuidedEvent event) {
    if (auto* controller = BattleTutorialControll::my.get()) controller->gameObject()->sendMessage(messageOf(event));
}

}  // namespace tutorials
