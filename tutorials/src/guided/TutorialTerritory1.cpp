/*
 * Describes one home entry as data for the steps that TutorialHomeEntry runs, and registers its
 * type on that base.
 */
#include "tutorials/guided/TutorialTerritory1.h"

#include "engine/Describe.h"

namespace tutorials {

// endMarker can be null because TutorialHomeEntry::start reads it only when needsMineLine is true.
const TutorialHomeEntry::Entry TutorialTerritory1::kEntry{
    .who = "territory entry",
    .rootName = "TutorialTerritory1UI",
    .startMarker = "220001",
    .markerFirst = false,
    .needsMineLine = false,
    .endMarker = nullptr,
    .hidesBadges = true,
    .sheet = "88010010",
    .showsLabel = true,
    .badgePath = "Sprite/Bottom_Ui/Bottom/ButtonA/Tutorial_ButtonA",
    .nextScene = "TutorialTerritory2",
};

void TutorialTerritory1::describe(engine::TypeInfo<TutorialTerritory1>& t) { t.base<TutorialHomeEntry>(); }

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialTerritory1)
