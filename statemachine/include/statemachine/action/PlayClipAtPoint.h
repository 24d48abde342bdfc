#pragma once
// Plays the clip whose audio path is in `clip` once at a point of the world, at `volume`: at the
// object of `target` when that field is given and holds one, else at `position`. Finishes.
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/StringParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class PlayClipAtPoint : public StateAction {
public:
    static void describe(NodeInfo<PlayClipAtPoint>& t);

    std::unique_ptr<StringParameter> clip = std::make_unique<StringParameter>();
    std::unique_ptr<Vector3Parameter> position = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<FloatParameter> volume = std::make_unique<FloatParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action
