/*
 * Sets out the gold-mine entry of the home tutorial as constant data, naming TutorialGoldMine2 as
 * the scene that follows.
 */
#include "tutorials/guided/TutorialGoldMine1.h"

#include "engine/Describe.h"

namespace tutorials {

// Designated initialisers must keep the declaration order of Entry's fields. The start marker is
// numerically above the end marker.
const TutorialHomeEntry::Entry TutorialGoldMine1::kEntry{
    .who = "gold-mine entry",
    .rootName = "TutorialGoldMine1UI",
    .startMarker = "230001",
    .markerFirst = true,
    .needsMineLine = true,
    .endMarker = "230000",
    .hidesBadges = false,
    .sheet = "88010011",
    .showsLabel = false,
    .badgePath = "Sprite/Bottom_Ui/Bottom/ButtonB/Tutorial_ButtonB",
    .nextScene = "TutorialGoldMine2",
};

void TutorialGoldMine1::describe(engine::TypeInfo<TutorialGoldMine1>& t) { t.base<TutorialHomeEntry>(); }

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialGoldMine1)
