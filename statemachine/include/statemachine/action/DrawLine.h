#pragma once
// A debug line from `start` to `end`. The game has no debug drawing, so it only finishes (unless
// `everyFrame`).
#include "statemachine/ColorParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class DrawLine : public EveryFrameAction {
public:
    static void describe(NodeInfo<DrawLine>& t);

    std::unique_ptr<Vector3Parameter> start = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> end = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ColorParameter> color = std::make_unique<ColorParameter>();


private:
    void Act() override {}
};

}  // namespace StateMachine::Action
