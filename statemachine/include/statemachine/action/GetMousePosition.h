#pragma once
// At every step after entry: `screenPosition` = the mouse position in screen pixels; then a ray
// from the main camera through that point, of unlimited length, against the layers of `mask`:
// on a hit `worldPosition` = the point hit and `hitObject` = the object hit, on a miss (or without
// a main camera) both keep their values. Never finishes.
#include <cstdint>

#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/Vector2Parameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class GetMousePosition : public StateAction {
public:
    static void describe(NodeInfo<GetMousePosition>& t);

    std::unique_ptr<Vector2Parameter> screenPosition = std::make_unique<Vector2Parameter>();
    std::unique_ptr<Vector3Parameter> worldPosition = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> hitObject = std::make_unique<ObjectParameter>();
    uint32_t mask = 0xFFFFFFFFu;

    void OnUpdate() override;
};

}  // namespace StateMachine::Action
