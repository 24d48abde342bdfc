/*
 * The 3-vector counterpart of the bool-driven selection: the inputs and the result are held as
 * parameter objects, and the work is done in Act, called through the EveryFrameAction base.
 */
#pragma once
// Writes `trueVector` when `value` is true, else `falseVector`, into `store` (3-vectors).
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class BoolToVector3 : public EveryFrameAction {
public:
    static void describe(NodeInfo<BoolToVector3>& t);

    // Allocated here so that Act has an object to work with even before anything is assigned;
    // replacing a pointer destroys the parameter it held.
    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> trueVector = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> falseVector = std::make_unique<Vector3Parameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
