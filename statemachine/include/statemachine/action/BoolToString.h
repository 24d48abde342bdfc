/*
 * Selects one of two texts by a flag, relying on the text parameters to convert whatever they are
 * bound to.
 */
#pragma once
// Writes `trueString` when `value` is true, else `falseString`, into `store` (texts).
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class BoolToString : public EveryFrameAction {
public:
    static void describe(NodeInfo<BoolToString>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    std::unique_ptr<StringParameter> store = std::make_unique<StringParameter>();
    // Bound to a parameter of another kind, it yields that value's text form, so a number can be a
    // source; a bound `store` still needs a text parameter to write into.
    std::unique_ptr<StringParameter> trueString = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> falseString = std::make_unique<StringParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
