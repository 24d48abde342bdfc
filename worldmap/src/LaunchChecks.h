#pragma once
// The entry checks of a launch (the panel's and the stage popup's) and the action points a
// started launch spends. A failing check shows its dialog.
#include <cstdint>

namespace worldmap {

struct Launch;

class LaunchChecks {
public:
    // Every formation hero has an action point ("행동력이 0인 캐릭터는 전투에 참여할수 없습니다").
    static bool actionPointsAllow();
    // Each inventory has `need` free slots (the item dialog first, then the follower dialog).
    static bool inventoriesAllow(int need);
    // The story rule for a hero-granting stage (3 free slots of each inventory); sets the
    // launch's `heroStage`.
    static bool heroStageAllows(Launch& launch);
    // One action point of every formation hero, starting its regeneration at `now` when none runs.
    static void spendActionPoints(int64_t now);
};

}  // namespace worldmap
