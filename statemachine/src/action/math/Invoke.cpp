/*
 * Schedules a method by name on a script of a scene object, once or repeatedly, when the state is
 * entered. The object is resolved first and the script second; if either is missing, the action
 * disables itself, logs a warning and schedules nothing.
 */
#include "statemachine/action/math/Invoke.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/StateMachine.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Invoke::describe(NodeInfo<Invoke>& t) {
    t.base<StateAction>();
    t.field("gameObject", &Invoke::gameObject);
    t.field("behaviour", &Invoke::behaviour);
    t.field("methodName", &Invoke::methodName);
    t.field("delay", &Invoke::delay);
    t.field("repeatRate", &Invoke::repeatRate);
}

void Invoke::OnEnter() {
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    if (!g) {
        enabled = false;
        // The state machine may be absent, in which case the name in the message is empty.
        ELOG_WARN("[{}] GameObject paramter in action {} is null. If you assigned the parameter in the same state, create a "
                  "new state, transition to it and execute this action. Action disabled!",
                  stateMachine ? stateMachine->name : std::string(), FullTypeName());
        return;
    }
    // A component that is not a Behaviour gives null here just as a missing one does, so both end
    // in the same warning.
    auto* target = dynamic_cast<engine::Behaviour*>(scriptComponentOf(*g, behaviour));
    if (!target) {
        enabled = false;
        ELOG_WARN("Missing Behaviour! {} requires the {} script on the GameObject. Action disabled!", FullTypeName(),
                  behaviour);
        return;
    }
    const float rate = valueOf(repeatRate);
    // A rate of exactly 0 means a single call after the delay; any other value is passed on as the
    // repeat interval.
    if (rate == 0.0f) target->invoke(methodName, valueOf(delay));
    else target->invokeRepeating(methodName, valueOf(delay), rate);
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Invoke)
