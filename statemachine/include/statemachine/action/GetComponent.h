#pragma once
// Writes the object's component whose class is named `className` into `store`, or none (`target`
// is not read). An empty `className` disables the action.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class GetComponent : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<GetComponent>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<StringParameter> className = std::make_unique<StringParameter>();
    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();


private:
    bool Prepare(engine::GameObject& self) override;
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action
