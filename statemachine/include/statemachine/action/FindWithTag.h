#pragma once
// Writes an active scene object with the tag `tag` into `store`, or none; an empty `tag` disables
// the action.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class FindWithTag : public EveryFrameAction {
public:
    static void describe(NodeInfo<FindWithTag>& t);

    std::unique_ptr<StringParameter> tag = std::make_unique<StringParameter>();
    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();


private:
    bool Prepare() override;
    void Act() override;
};

}  // namespace StateMachine::Action
