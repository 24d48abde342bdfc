#pragma once
// A debug line from `start` along `direction`. The game has no debug drawing, so it only
// finishes (unless `everyFrame`).
#include "statemachine/BoolParameter.h"
#include "statemachine/ColorParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class DrawRay : public EveryFrameAction {
public:
    static void describe(NodeInfo<DrawRay>& t);

    std::unique_ptr<Vector3Parameter> start = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> direction = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ColorParameter> color = std::make_unique<ColorParameter>();
    std::unique_ptr<FloatParameter> duration = std::make_unique<FloatParameter>();
    std::unique_ptr<BoolParameter> depthTest = std::make_unique<BoolParameter>();


private:
    void Act() override {}
};

}  // namespace StateMachine::Action
