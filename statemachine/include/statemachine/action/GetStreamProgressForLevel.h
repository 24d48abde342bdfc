#pragma once
// How far the data of the scene named `level` has been fetched, 0 to 1, into `store`. Scenes
// are files of the game's own content, there whole or not at all: 1 for a scene that exists, 0
// for one that does not. With `everyFrame` again at every step. An empty name disables the action
// at entry with the level-name message.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class GetStreamProgressForLevel : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetStreamProgressForLevel>& t);

    std::unique_ptr<StringParameter> level = std::make_unique<StringParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();

private:
    bool Prepare() override;
    void Act() override;
};

}  // namespace StateMachine::Action
