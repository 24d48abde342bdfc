#pragma once
// Writes the clock reading `timeInfo` selects into `store`; a number outside 0 to 9 writes
// nothing.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class GetTimeInfo : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetTimeInfo>& t);

    enum class TimeInfo : int {
        deltaTime = 0,
        fixedDeltaTime = 1,
        fixedTime = 2,
        realtimeSinceStartup = 3,
        smoothDeltaTime = 4,
        timeScale = 5,
        timeSinceLevelLoaded = 6,
        unscaledDeltaTime = 7,
        time = 8,
        unscaledTime = 9,
    };
    
    TimeInfo timeInfo = TimeInfo::deltaTime;
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
