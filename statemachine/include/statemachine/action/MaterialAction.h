#pragma once
// Base of the actions that change one of the materials (`index`) of `gameObject`'s renderer: at
// entry it disables the action when the object is none or has no renderer, and keeps the renderer.
#include "engine/Object.h"
#include "statemachine/IntParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace engine {
class Renderer;
}

namespace StateMachine::Action {

class MaterialAction : public StateAction {
public:
    static void describe(NodeInfo<MaterialAction>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<IntParameter> index = std::make_unique<IntParameter>();
    engine::Ref<engine::Renderer> renderer;  // runtime

    void OnEnter() override;

protected:
    MaterialAction() = default;
};

}  // namespace StateMachine::Action
