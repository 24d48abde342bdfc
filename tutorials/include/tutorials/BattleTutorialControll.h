#pragma once
// The scripted tutorial battle's controller, so far only what the battle reads: whether the
// tutorial battle runs (never yet: false), the live controller `my` (whose object receives the
// battle's tutorial hooks by name; none when it does not exist) and its current step.
#include "engine/Component.h"

namespace tutorials {

class BattleTutorialControll : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleTutorialControll>& t);
    static bool isBattleTutorial;
    static engine::Ref<BattleTutorialControll> my;

    void awake() override;
    void onDestroy() override;

    int CurBattleTutorialStep = 0;
};

}  // namespace tutorials
