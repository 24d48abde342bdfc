/*
 * Asks the platform to open a link on entry and then finishes. A link that fails the check returns
 * early, with nothing opened and no Finish.
 */
#include "statemachine/action/OpenURL.h"

#include "engine/platform/Platform.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void OpenURL::describe(NodeInfo<OpenURL>& t) {
    t.base<StateAction>();
    t.field("url", &OpenURL::url);
}

void OpenURL::OnEnter() {
    const std::string link = valueOf(url);
    if (!requireNamed(*this, link, "url")) return;
    engine::platform::Platform::current().openURL(link);
    Finish();
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::OpenURL)
