#pragma once
// Schedules a call by name of `methodName` on the script component named `behaviour` of
// `gameObject`: once after `delay` seconds, or with a `repeatRate` other than 0 first after `delay`
// and then every `repeatRate` seconds. Calls belong to the component: leaving the state keeps them,
// and every entry schedules another. Never finishes.
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action::Math {

class Invoke : public StateAction {
public:
    static void describe(NodeInfo<Invoke>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    std::string behaviour = {};
    std::string methodName = {};
    std::unique_ptr<FloatParameter> delay = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> repeatRate = std::make_unique<FloatParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action::Math
