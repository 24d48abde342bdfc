#pragma once
// Writes the object's component of the class `className` into `store`, adding one first when the
// object has none; then finishes (`target` is not read). An empty `className` disables the action;
// a name that is no registered class stores none.
#include "statemachine/GameObjectAction.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class AddComponent : public GameObjectAction {
public:
    static void describe(NodeInfo<AddComponent>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<StringParameter> className = std::make_unique<StringParameter>();
    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action
