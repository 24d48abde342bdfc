#pragma once
// Base of the actions that pick a unit's target: each searches the candidates carrying `tag`
// by a rule of its own (`search`) and writes the result, possibly none, into `store`: once per
// entry, or at every step with `everyFrame`. A none source disables the action (the
// GameObjectAction check), and so does an empty tag, with "Could not execute <type>, because the
// tag parameter is empty. Action disabled!".
#include "statemachine/GameObjectAction.h"
#include "statemachine/StringParameter.h"

namespace engine {
class GameObject;
}

namespace StateMachine::Action {

class NearestTargetAction : public GameObjectAction {
public:
    static void describe(NodeInfo<NearestTargetAction>& t);

    std::unique_ptr<StringParameter> tag = std::make_unique<StringParameter>();
    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

    // Squared distances between world positions; of two candidates at the same distance the
    // first met stays.
    virtual engine::GameObject* search(engine::GameObject& source, const std::string& tag) = 0;

protected:
    NearestTargetAction() = default;
    // Runs after the tag check at entry; false when the action disabled itself.
    virtual bool prepare(engine::GameObject& /*source*/) { return true; }

private:
    void searchInto();
};

}  // namespace StateMachine::Action
