#pragma once
// Sets the object's tag; an empty `tag` disables the action.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class SetTag : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<SetTag>& t);

    std::unique_ptr<StringParameter> tag = std::make_unique<StringParameter>();


private:
    bool Prepare(engine::GameObject& self) override;
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action
