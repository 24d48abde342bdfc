#pragma once
// Writes the main camera's scene object into `store` (none without a main camera). Never finishes.
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action::PlexaCamera {

class GetMainCamera : public StateAction {
public:
    static void describe(NodeInfo<GetMainCamera>& t);

    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::PlexaCamera
