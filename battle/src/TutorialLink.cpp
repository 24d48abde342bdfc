/*
 * Keeps one file-wide pointer to the tutorial, which it doesn't own; with none installed, guided
 * is false, the step is -1 and events are dropped.
 */
#include "battle/TutorialLink.h"

namespace battle {

namespace {
TutorialLink* installed = nullptr;
}

TutorialLink* TutorialLink::current() { return installed; }

void TutorialLink::setCurrent(TutorialLink* link) { installed = link; }

bool TutorialLink::guided() { return installed && installed->running(); }

int TutorialLink::guidedStep() { return installed ? installed->step() : -1; }

void TutorialLink::tell(GuidedEvent event) {
    if (installed) installed->take(event);
}

}  // namespace battle
