#pragma once
// The territory tutorial's entry, on the scene "TutorialTerritory1": the castle button "ButtonA"
// of the copied HUD unlocks; a tap on it, at any step, loads the castle copy "TutorialTerritory2".
// The start marker 220001 is recorded at the end of the set-up.
#include "tutorials/guided/TutorialHomeEntry.h"

namespace tutorials {

class TutorialTerritory1 : public TutorialHomeEntry {
public:
    static void describe(engine::TypeInfo<TutorialTerritory1>& t);
    static const Entry kEntry;

    TutorialTerritory1() : TutorialHomeEntry(kEntry) {}
};

}  // namespace tutorials
