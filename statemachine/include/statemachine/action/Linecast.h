#pragma once
// Tests the segment from `start` to `end` against the layers of `layerMask`; on a hit writes the
// distance, normal, point and object hit. A miss leaves them as they are.
#include <cstdint>
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class Linecast : public EveryFrameAction {
public:
    static void describe(NodeInfo<Linecast>& t);

    std::unique_ptr<Vector3Parameter> start = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> end = std::make_unique<Vector3Parameter>();
    uint32_t layerMask = 0xFFFFFFFFu;
    std::unique_ptr<FloatParameter> hitDistance = std::make_unique<FloatParameter>();
    std::unique_ptr<Vector3Parameter> hitNormal = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> hitPoint = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> hitGameObject = std::make_unique<ObjectParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
