#pragma once
// Writes the float entries `key` + "_x", "_y" and "_z", in that order.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::Prefs {

class SetVector3 : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetVector3>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();
    std::unique_ptr<Vector3Parameter> value = std::make_unique<Vector3Parameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs
