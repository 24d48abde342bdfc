/*
 * Keeps a colour that a bound copy reads only from another Color parameter.
 */
#pragma once
#include "engine/Math.h"
#include "statemachine/NamedParameter.h"

namespace StateMachine {

// White until set.
class ColorParameter : public StoredParameter<ColorParameter, engine::Color, ParameterKind::Color> {
public:
    // The template's value_{} runs first, so this assignment replaces it.
    ColorParameter() { value_ = engine::Color::white(); }
};

}  // namespace StateMachine
