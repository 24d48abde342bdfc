#pragma once
// Puts a material drawn uniformly from `materials` (material resource paths; stream
// "graph-material") into the chosen slot, a new draw at every application. With `everyFrame`
// again at every step. An empty list disables the action.
#include <vector>
#include "engine/TypeInfo.h"
#include "statemachine/action/MaterialAction.h"

namespace StateMachine::Action::PlexaMaterial {

class SetRandomMaterial : public MaterialAction {
public:
    static void describe(NodeInfo<SetRandomMaterial>& t);

    std::vector<engine::ResourcePath> materials = {};
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaMaterial
