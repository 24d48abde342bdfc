#pragma once
// Sets the colour property `propertyName` of the chosen material to `color`.
// With `everyFrame` again at every step.
#include "statemachine/action/MaterialAction.h"
#include "statemachine/ColorParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaMaterial {

class SetColor : public MaterialAction {
public:
    static void describe(NodeInfo<SetColor>& t);

    std::unique_ptr<ColorParameter> color = std::make_unique<ColorParameter>();
    std::unique_ptr<StringParameter> propertyName = std::make_unique<StringParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaMaterial
