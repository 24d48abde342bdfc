#pragma once
// Whether the scene named `level` can be loaded now (its file is there), into `store`. With
// `everyFrame` again at every step. An empty name disables the action at entry with the level-name
// message.
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class CanStreamedLevelBeLoaded : public EveryFrameAction {
public:
    static void describe(NodeInfo<CanStreamedLevelBeLoaded>& t);

    std::unique_ptr<StringParameter> level = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> store = std::make_unique<BoolParameter>();

private:
    bool Prepare() override;
    void Act() override;
};

}  // namespace StateMachine::Action
