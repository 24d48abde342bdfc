#pragma once
// For every touch whose finger id is `fingerId`: `position` (screen pixels), `deltaPosition`
// (movement since the last frame), `deltaTime` (seconds between its latest change and the one
// before) and `tapCount`, in that order. No touch with that id: nothing is written. With
// `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/IntParameter.h"
#include "statemachine/Vector2Parameter.h"

namespace StateMachine::Action {

class GetTouch : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetTouch>& t);

    std::unique_ptr<IntParameter> fingerId = std::make_unique<IntParameter>();
    std::unique_ptr<Vector2Parameter> position = std::make_unique<Vector2Parameter>();
    std::unique_ptr<Vector2Parameter> deltaPosition = std::make_unique<Vector2Parameter>();
    std::unique_ptr<IntParameter> tapCount = std::make_unique<IntParameter>();
    std::unique_ptr<FloatParameter> deltaTime = std::make_unique<FloatParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action
