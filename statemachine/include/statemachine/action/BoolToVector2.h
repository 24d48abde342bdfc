/*
 * Selects between two 2-vectors by a bool; the selection runs in Act, a private override that is
 * reached through the EveryFrameAction base.
 */
#pragma once
// Writes `trueVector` when `value` is true, else `falseVector`, into `store` (2-vectors).
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/Vector2Parameter.h"

namespace StateMachine::Action {

class BoolToVector2 : public EveryFrameAction {
public:
    static void describe(NodeInfo<BoolToVector2>& t);

    // The action owns its parameters and allocates them with itself, so none is null after
    // construction, and the unique_ptr members make the action non-copyable.
    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    std::unique_ptr<Vector2Parameter> store = std::make_unique<Vector2Parameter>();
    std::unique_ptr<Vector2Parameter> trueVector = std::make_unique<Vector2Parameter>();
    std::unique_ptr<Vector2Parameter> falseVector = std::make_unique<Vector2Parameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
