#pragma once
// Destroys the object of every direct child of the object (the fields besides `everyFrame` are
// kept with the graph but not read).
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/ObjectParameter.h"

namespace StateMachine::Action {

class DestroyChildren : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<DestroyChildren>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<BoolParameter> includeInactive = std::make_unique<BoolParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action
