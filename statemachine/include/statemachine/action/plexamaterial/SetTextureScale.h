#pragma once
// Sets the tiling scale of the texture property `propertyName` of the chosen material.
// With `everyFrame` again at every step.
#include "statemachine/action/MaterialAction.h"
#include "statemachine/StringParameter.h"
#include "statemachine/Vector2Parameter.h"

namespace StateMachine::Action::PlexaMaterial {

class SetTextureScale : public MaterialAction {
public:
    static void describe(NodeInfo<SetTextureScale>& t);

    std::unique_ptr<StringParameter> propertyName = std::make_unique<StringParameter>();
    std::unique_ptr<Vector2Parameter> scale = std::make_unique<Vector2Parameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaMaterial
