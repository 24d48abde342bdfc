/*
 * Runs Act on the scene object held by `gameObject`, at entry and again at each update.
 */
#include "statemachine/EveryFrameObjectAction.h"

#include "engine/GameObject.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine {

void EveryFrameObjectAction::describe(NodeInfo<EveryFrameObjectAction>& t) {
    t.base<GameObjectAction>();
    t.field("everyFrame", &EveryFrameObjectAction::everyFrame);
}

void EveryFrameObjectAction::actOnObject() {
    // The object is looked up afresh on every update, and a null result skips that update.
    if (engine::GameObject* self = sceneObjectOf(gameObject.get())) Act(*self);
}

void EveryFrameObjectAction::OnEnter() {
    GameObjectAction::OnEnter();
    // The base entry clears `enabled` when there is no object, so it must run before this test.
    if (!enabled) return;
    engine::GameObject* self = sceneObjectOf(gameObject.get());
    if (!self || !Prepare(*self)) return;
    Act(*self);
    if (!everyFrame) Finish();
}

void EveryFrameObjectAction::OnUpdate() { actOnObject(); }

}  // namespace StateMachine
