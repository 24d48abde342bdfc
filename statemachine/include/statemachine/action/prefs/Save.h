#pragma once
// Writes the store's pending changes to the device's storage.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"

namespace StateMachine::Action::Prefs {

class Save : public EveryFrameAction {
public:
    static void describe(NodeInfo<Save>& t);

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs
