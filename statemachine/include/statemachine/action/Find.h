#pragma once
// Writes into `store` the active scene object named (or at the path) `_name`; when there is none
// and `includeInactive` holds true, the first loaded object of exactly that name, active or not.
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class Find : public EveryFrameAction {
public:
    static void describe(NodeInfo<Find>& t);

    std::unique_ptr<StringParameter> _name = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> includeInactive = std::make_unique<BoolParameter>();
    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
