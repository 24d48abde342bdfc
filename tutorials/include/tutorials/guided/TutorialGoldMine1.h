#pragma once
// The gold-mine tutorial's entry, on the scene "TutorialGoldMine1": the start marker 230001 is
// recorded first; with a mine line the gold-mine button "ButtonB" of the copied HUD unlocks and a
// tap on it loads "TutorialGoldMine2". Without a line there is nothing to teach: the tutorial's
// end 230000 is recorded and the player goes home (else "ButtonB" could never open).
#include "tutorials/guided/TutorialHomeEntry.h"

namespace tutorials {

class TutorialGoldMine1 : public TutorialHomeEntry {
public:
    static void describe(engine::TypeInfo<TutorialGoldMine1>& t);
    static const Entry kEntry;

    TutorialGoldMine1() : TutorialHomeEntry(kEntry) {}
};

}  // namespace tutorials
