#pragma once
// Marks the object to survive later scene loads, once at entry (`target` is not read).
#include "statemachine/GameObjectAction.h"
#include "statemachine/ObjectParameter.h"

namespace StateMachine::Action {

class DontDestroyOnLoad : public GameObjectAction {
public:
    static void describe(NodeInfo<DontDestroyOnLoad>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action
