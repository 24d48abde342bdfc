#pragma once
// Writes the first component of the class `className` on the object or its active descendants
// (depth first) into `store`, or none. An empty `className` disables the action.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class GetComponentInChildren : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<GetComponentInChildren>& t);

    std::unique_ptr<StringParameter> className = std::make_unique<StringParameter>();
    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();


private:
    bool Prepare(engine::GameObject& self) override;
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action
