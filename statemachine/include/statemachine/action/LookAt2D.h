#pragma once
// Turns the object about the world z axis so that its x axis points at `target` in the x-y plane.
// Aimed at its own object it switches off silently; a step without the target turns nothing.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/ObjectParameter.h"

namespace StateMachine::Action {

class LookAt2D : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<LookAt2D>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();


private:
    bool Prepare(engine::GameObject& self) override;
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action
