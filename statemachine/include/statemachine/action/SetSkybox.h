#pragma once
// The sky material: the material whose resource path is in `skybox` (materials are not engine
// objects); none when the text is empty or names no material. With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class SetSkybox : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetSkybox>& t);

    std::unique_ptr<StringParameter> skybox = std::make_unique<StringParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action
