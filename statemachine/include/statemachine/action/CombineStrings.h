/*
 * Joins two string parameters into a third each time the EveryFrameAction base runs Act.
 */
#pragma once
// Writes `first` followed by `second` into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class CombineStrings : public EveryFrameAction {
public:
    static void describe(NodeInfo<CombineStrings>& t);

    // Order matters: "ab" here and "c" in `second` give "abc", while swapping them gives "cab".
    std::unique_ptr<StringParameter> first = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> second = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> store = std::make_unique<StringParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
