#pragma once
// Removes every entry the graphs wrote, once per entry; the app's own entries stay.
#include "statemachine/StateAction.h"

namespace StateMachine::Action::Prefs {

class DeleteAll : public StateAction {
public:
    static void describe(NodeInfo<DeleteAll>& t);


    void OnEnter() override;
};

}  // namespace StateMachine::Action::Prefs
