#pragma once
// Base of the actions that change one of the materials (`index`) of `gameObject`'s renderer: at
// entry it disables the action when the object is none or has no renderer, and keeps the renderer.
// Members change the chosen material in Apply: `index` 0 is the renderer's own copy of its first
// material, a later index one of its own copies when it has that many, any other index nothing.
#include <functional>
#include <memory>
#include "engine/Object.h"
#include "statemachine/IntParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace engine {
class Material;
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
    virtual void Apply() {}
    // A member's entry: the renderer's lookup, then Apply, then Finish unless `keepRunning`.
    void EnterAndApply(bool keepRunning);
    // Changes the material that `index` chooses (nothing for an index the renderer lacks).
    void ChangeMaterial(const std::function<void(engine::Material&)>& change);
    // Puts `m` into the slot that `index` chooses.
    void ReplaceMaterial(std::shared_ptr<engine::Material> m);
};

}  // namespace StateMachine::Action
