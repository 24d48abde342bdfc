#pragma once
// The gold-mine tutorial's miner popup, "…/TutorialGoldMineUI/TutorialGoldMinePopup": the gold
// mine's popup with a locked row after the follower rows, whose close buttons work only when the
// walk waits for them (step 50), where closing moves the walk on.
#include "territory/GoldMinePopup.h"

namespace tutorials {

class TutorialGoldMinePopup : public territory::GoldMinePopup {
public:
    static void describe(engine::TypeInfo<TutorialGoldMinePopup>& t);
    TutorialGoldMinePopup() { drawsLockRow = true; }
    void ButtonTouch(engine::GameObject* obj) override;
};

}  // namespace tutorials
