#pragma once
// Makes `target`'s object the object's parent; a none target makes it a root object.
#include "statemachine/EveryFrameObjectAction.h"
#include "statemachine/ObjectParameter.h"

namespace StateMachine::Action {

class Parent : public EveryFrameObjectAction {
public:
    static void describe(NodeInfo<Parent>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();


private:
    void Act(engine::GameObject& self) override;
};

}  // namespace StateMachine::Action
