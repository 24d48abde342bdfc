#pragma once
// Base of the actions that do one piece of work at entry and finish, or with `everyFrame` do it
// again at every later step of the runner: they implement Act. Prepare runs once at entry before
// the first Act; returning false (after disabling the action) skips it.
#include "statemachine/StateAction.h"

namespace StateMachine {

class EveryFrameAction : public StateAction {
public:
    static void describe(NodeInfo<EveryFrameAction>& t);

    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

protected:
    EveryFrameAction() = default;
    virtual bool Prepare() { return true; }
    virtual void Act() = 0;
};

}  // namespace StateMachine
