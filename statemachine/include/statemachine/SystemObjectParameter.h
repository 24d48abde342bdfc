#pragma once
// Any value at all, boxed.
#include "statemachine/NamedParameter.h"

namespace StateMachine {

class SystemObjectParameter
    : public StoredParameter<SystemObjectParameter, engine::Value, ParameterKind::SystemObject> {
public:
    engine::Value Boxed() override { return Value(); }
};

}  // namespace StateMachine
