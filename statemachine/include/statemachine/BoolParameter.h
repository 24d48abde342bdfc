/*
 * Gives the shared stored-value template a bool, false until set.
 */
#pragma once
#include "statemachine/NamedParameter.h"

namespace StateMachine {

class BoolParameter : public StoredParameter<BoolParameter, bool, ParameterKind::Bool> {};

}  // namespace StateMachine
