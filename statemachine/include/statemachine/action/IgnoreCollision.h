#pragma once
// Tells the physics to ignore (`ignore` true) or report again (false) collisions between the
// colliders of `gameObject` and `target`, found at entry; with `everyFrame` again at every step with
// the current `ignore`. A none object or a missing collider disables it, touching nothing.
#include "engine/Object.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/ObjectParameter.h"

namespace engine {
class Collider;
}

namespace StateMachine::Action {

class IgnoreCollision : public EveryFrameAction {
public:
    static void describe(NodeInfo<IgnoreCollision>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<BoolParameter> ignore = std::make_unique<BoolParameter>();
    engine::Ref<engine::Collider> collider1;  // runtime
    engine::Ref<engine::Collider> collider2;  // runtime


private:
    bool Prepare() override;
    void Act() override;
};

}  // namespace StateMachine::Action
