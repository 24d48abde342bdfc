#pragma once
// Passes once after a scene load, heard through the PlexaEventHandler on the runner's own object
// (found or added at entry).
#include "engine/Object.h"
#include "statemachine/PlexaEventHandler.h"
#include "statemachine/condition/uevent/EventCondition.h"

namespace StateMachine::Condition::UEvent {

class OnLevelWasLoaded : public EventCondition {
public:
    static void describe(NodeInfo<OnLevelWasLoaded>& t);
    ~OnLevelWasLoaded() override;

    engine::Ref<PlexaEventHandler> handler;

    void OnEnter() override;
    void OnExit() override;
    // Called by the relay with the loaded scene's build index.
    void OnTrigger(int index);

private:
    void unsubscribe();
    PlexaEventHandler::OnLevelWasLoadedDel::Id subscription_ = 0;
};

}  // namespace StateMachine::Condition::UEvent
