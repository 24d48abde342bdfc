#pragma once
// Writes the part of `value` from position `startIndex` (0-based) to its end into `store`. A
// start outside the text (below 0 or past its end) leaves `store` as it is and logs one warning for
// the action's life.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/IntParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class Substring : public EveryFrameAction {
public:
    static void describe(NodeInfo<Substring>& t);

    std::unique_ptr<StringParameter> value = std::make_unique<StringParameter>();
    std::unique_ptr<IntParameter> startIndex = std::make_unique<IntParameter>();
    std::unique_ptr<StringParameter> store = std::make_unique<StringParameter>();


private:
    void Act() override;
    void warnOnce(const std::string& what);
    bool warned_ = false;
};

}  // namespace StateMachine::Action
