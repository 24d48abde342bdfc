#pragma once
// Destroys the object after `delay` seconds (`target` is kept with the graph but not read).
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"

namespace StateMachine::Action {

class Destroy : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<Destroy>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<FloatParameter> delay = std::make_unique<FloatParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action
