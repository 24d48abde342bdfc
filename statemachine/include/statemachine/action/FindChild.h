#pragma once
// Writes into `store` the object itself or its first descendant, depth first in child order, named
// exactly `_name`; with `includeInactive` false an inactive object is skipped (and with it everything
// below, which is inactive too). None when nothing matches (`target` is not read).
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class FindChild : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<FindChild>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<StringParameter> _name = std::make_unique<StringParameter>();
    bool includeInactive = true;
    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action
