#pragma once
// Writes a new list of the scene objects hit by a sphere of `radius` swept from `origin` along
// `direction` for `distance` (on the layers of `layerMask`) into `hitGameObjects`, one entry per hit
// in the engine's order, logging each object's name.
#include <cstdint>
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ListParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class SphereCastAll : public EveryFrameAction {
public:
    static void describe(NodeInfo<SphereCastAll>& t);

    std::unique_ptr<Vector3Parameter> origin = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> radius = std::make_unique<FloatParameter>();
    std::unique_ptr<Vector3Parameter> direction = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> distance = std::make_unique<FloatParameter>();
    uint32_t layerMask = 0xFFFFFFFFu;
    std::unique_ptr<ListParameter> hitGameObjects = std::make_unique<ListParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
