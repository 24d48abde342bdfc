#pragma once
// The every-frame form of GameObjectAction: at entry the null-object check, then Prepare and the
// first Act; with `everyFrame` Act again at every later step. Act receives the scene object and
// is skipped at a step where the object has been destroyed since entry.
#include "statemachine/GameObjectAction.h"

namespace engine {
class GameObject;
}

namespace StateMachine {

class EveryFrameObjectAction : public GameObjectAction {
public:
    static void describe(NodeInfo<EveryFrameObjectAction>& t);

    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

protected:
    EveryFrameObjectAction() = default;
    virtual bool Prepare(engine::GameObject& /*self*/) { return true; }
    virtual void Act(engine::GameObject& self) = 0;

private:
    void actOnObject();
};

}  // namespace StateMachine
