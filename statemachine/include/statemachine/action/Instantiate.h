#pragma once
// Makes a copy of `original` (a scene object, or a component's object) into `store`, at the
// target object's world position when `target` is given and holds an object, else at `position`,
// turned by the Euler angles `rotation`. With `everyFrame` every step makes one more copy. A none
// `original` disables the action.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class Instantiate : public EveryFrameAction {
public:
    static void describe(NodeInfo<Instantiate>& t);

    std::unique_ptr<ObjectParameter> original = std::make_unique<ObjectParameter>();
    std::unique_ptr<Vector3Parameter> position = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<Vector3Parameter> rotation = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();


private:
    bool Prepare() override;
    void Act() override;
};

}  // namespace StateMachine::Action
