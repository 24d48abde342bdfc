/*
 * Looks up the main camera once, on entering the state, and stores the game object it belongs to.
 */
#include "statemachine/action/plexacamera/GetMainCamera.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaCamera {

void GetMainCamera::describe(NodeInfo<GetMainCamera>& t) {
    t.base<StateAction>();
    t.field("store", &GetMainCamera::store);
}

void GetMainCamera::OnEnter() {
    engine::Camera* c = engine::Camera::main();
    // Without a main camera a null reference is passed on, so the write is not skipped.
    writeTo(store, engine::Ref<engine::Object>(c ? c->gameObject() : nullptr));
}

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::GetMainCamera)
