/*
 * Selects between two object references by a flag and passes the chosen one on through `store`,
 * which other nodes can read if it is bound to a machine parameter.
 */
#pragma once
// Writes `trueObject` when `value` is true, else `falseObject`, into `store` (objects).
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/ObjectParameter.h"

namespace StateMachine::Action {

class BoolToObject : public EveryFrameAction {
public:
    static void describe(NodeInfo<BoolToObject>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();
    std::unique_ptr<ObjectParameter> trueObject = std::make_unique<ObjectParameter>();
    // Left unset it holds none, so a false `value` then clears `store` instead of keeping the
    // earlier object.
    std::unique_ptr<ObjectParameter> falseObject = std::make_unique<ObjectParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
