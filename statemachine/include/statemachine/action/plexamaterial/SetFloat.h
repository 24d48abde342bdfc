#pragma once
// Sets the number property `propertyName` of the chosen material to `value`.
// With `everyFrame` again at every step.
#include "statemachine/action/MaterialAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaMaterial {

class SetFloat : public MaterialAction {
public:
    static void describe(NodeInfo<SetFloat>& t);

    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();
    std::unique_ptr<StringParameter> propertyName = std::make_unique<StringParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaMaterial
