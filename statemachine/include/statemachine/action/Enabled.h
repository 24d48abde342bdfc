#pragma once
// Switches the object's script component of the class `className` on or off; a class that names
// no script component of the object (an engine component, or none at all) is left alone. An empty
// `className` disables the action.
#include "engine/Component.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class Enabled : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<Enabled>& t);

    std::unique_ptr<StringParameter> className = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    engine::Ref<engine::Behaviour> behaviour;  // runtime


private:
    bool Prepare(engine::GameObject& self) override;
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action
