/*
 * Stores the object that a derived search finds for a tag, once or on every update. OnEnter checks
 * the object and the tag and lets prepare refuse; searchInto does the search for both entry and
 * update.
 */
#include "statemachine/action/NearestTargetAction.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void NearestTargetAction::describe(NodeInfo<NearestTargetAction>& t) {
    t.base<GameObjectAction>();
    t.field("tag", &NearestTargetAction::tag);
    t.field("store", &NearestTargetAction::store);
    t.field("everyFrame", &NearestTargetAction::everyFrame);
}

void NearestTargetAction::OnEnter() {
    GameObjectAction::OnEnter();
    if (!enabled) return;
    if (!tag || tag->Value().empty()) {
        enabled = false;
        ELOG_INFO("Could not execute {}, because the tag parameter is empty. Action disabled!", FullTypeName());
        return;
    }
    engine::GameObject* source = sceneObjectOf(gameObject.get());
    // When prepare refuses, the search and Finish are both skipped.
    if (!source || !prepare(*source)) return;
    searchInto();
    if (!everyFrame) Finish();
}

void NearestTargetAction::OnUpdate() { searchInto(); }

void NearestTargetAction::searchInto() {
    // The object is looked up again for each search, so one that has become null ends the search
    // quietly.
    engine::GameObject* source = sceneObjectOf(gameObject.get());
    if (!source || !tag) return;
    engine::GameObject* found = search(*source, tag->Value());
    // An empty result is stored too, so a target found earlier does not linger.
    if (store) store->SetValue(engine::Ref<engine::Object>(found));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::NearestTargetAction)
