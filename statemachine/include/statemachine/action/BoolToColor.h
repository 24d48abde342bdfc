/*
 * Turns a flag into a colour with no state beyond four parameter objects that the action owns; the
 * work sits in Act, which overrides a hook of the base instead of OnEnter or OnUpdate.
 */
#pragma once
// Writes `trueColor` when `value` is true, else `falseColor`, into `store` (colours).
#include "statemachine/BoolParameter.h"
#include "statemachine/ColorParameter.h"
#include "statemachine/EveryFrameAction.h"

namespace StateMachine::Action {

class BoolToColor : public EveryFrameAction {
public:
    static void describe(NodeInfo<BoolToColor>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    std::unique_ptr<ColorParameter> store = std::make_unique<ColorParameter>();
    std::unique_ptr<ColorParameter> trueColor = std::make_unique<ColorParameter>();
    std::unique_ptr<ColorParameter> falseColor = std::make_unique<ColorParameter>();


private:
    // Private, so code outside reaches it through the base's virtual call, not on this type.
    void Act() override;
};

}  // namespace StateMachine::Action
