#pragma once
// The name of the scene currently loaded, into `_name`. With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class GetLoadedLevel : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetLoadedLevel>& t);

    std::unique_ptr<StringParameter> _name = std::make_unique<StringParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action
