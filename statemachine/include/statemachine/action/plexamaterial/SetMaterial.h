#pragma once
// Puts the material whose resource path is in `material` (materials are not engine objects) into
// the chosen slot; an empty path leaves the slot without a material.
// With `everyFrame` again at every step.
#include "statemachine/action/MaterialAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaMaterial {

class SetMaterial : public MaterialAction {
public:
    static void describe(NodeInfo<SetMaterial>& t);

    std::unique_ptr<StringParameter> material = std::make_unique<StringParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaMaterial
