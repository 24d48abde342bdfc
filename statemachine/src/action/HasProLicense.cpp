/*
 * Stores the platform's professional edition flag on entry and finishes at once, so the flag is
 * read a single time for each entry into the state.
 */
#include "statemachine/action/HasProLicense.h"

#include "engine/platform/Platform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void HasProLicense::describe(NodeInfo<HasProLicense>& t) {
    t.base<StateAction>();
    t.field("store", &HasProLicense::store);
}

void HasProLicense::OnEnter() {
    writeTo(store, engine::platform::Platform::current().isProfessionalEdition());
    Finish();
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::HasProLicense)
