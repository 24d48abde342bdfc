#pragma once
// Writes a new list of the pieces of `value` into `store`, cut at every occurrence of any of the
// `seperators` (the earliest one at each place, the longest of those starting there); `options` 0
// keeps empty pieces, 1 drops them. Without separators the whole text is the one piece.
#include <string>
#include <vector>
#include "statemachine/EveryFrameAction.h"
#include "statemachine/ListParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class Split : public EveryFrameAction {
public:
    static void describe(NodeInfo<Split>& t);

    std::unique_ptr<StringParameter> value = std::make_unique<StringParameter>();
    std::vector<std::string> seperators = {};
    int options = 0;
    std::unique_ptr<ListParameter> store = std::make_unique<ListParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
