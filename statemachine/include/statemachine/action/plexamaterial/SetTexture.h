#pragma once
// Sets the texture property `propertyName` of the chosen material to the texture whose resource
// path is in `texture` (textures are not engine objects); an empty path clears it.
// With `everyFrame` again at every step.
#include "statemachine/action/MaterialAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaMaterial {

class SetTexture : public MaterialAction {
public:
    static void describe(NodeInfo<SetTexture>& t);

    std::unique_ptr<StringParameter> texture = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> propertyName = std::make_unique<StringParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaMaterial
