#pragma once
// The battle's tutorial link answered by the scripted tutorial battle: it runs while
// `BattleTutorialControll::isBattleTutorial` is set, its step is the controller's
// `CurBattleTutorialStep`, and each event reaches the controller (when one is up) as the message
// its script waits for. Installed by `tutorials::registerTypes`.
#include "battle/TutorialLink.h"

namespace tutorials {

class GuidedBattleLink : public battle::TutorialLink {
public:
    // The message the controller's script takes for `event`.
    static const char* messageOf(battle::GuidedEvent event);

    bool running() const override;
    int step() const override;
    void take(battle::GuidedEvent event) override;
};

}  // namespace tutorials
