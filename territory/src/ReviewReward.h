#pragma once
// The hub's one-time review reward: after the review tutorial ("36000"), a return to the app
// after a long absence, or any return after a marked one, grants 10 diamonds; the server's record
// takes them first with the guard id "159999", so no later run grants them again.
#include <cstdint>

namespace territory {

class MainUI;

class ReviewReward {
public:
    enum class Step { None, Mark, Grant };
    // What a return after `absenceTicks` does, with the earlier return `marked` or not.
    static Step onReturn(int64_t absenceTicks, bool marked);
    // The app paused (`paused`) or back, while the hub is shown.
    static void onPause(MainUI& hub, bool paused);

private:
    static void grant();
};

}  // namespace territory
