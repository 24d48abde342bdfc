#pragma once
// Writes the number of elements of `list` into `store` (0 for a list parameter that held none yet).
#include "statemachine/EveryFrameAction.h"
#include "statemachine/IntParameter.h"
#include "statemachine/ListParameter.h"

namespace StateMachine::Action {

class GetListCount : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetListCount>& t);

    std::unique_ptr<ListParameter> list = std::make_unique<ListParameter>();
    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
