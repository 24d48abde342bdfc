#pragma once
// The number and text forms bound integer, float and text parameters read from a parameter of
// another kind.
#include "engine/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace StateMachine {

class NamedParameter;

// Raise ParameterError (naming `reader`) when the value has no number form.
int32_t toInt(const engine::Value& v, const NamedParameter& reader);
float toFloat(const engine::Value& v, const NamedParameter& reader);
// Floats round to the nearest integer, ties to even; out of range raises ParameterError.
int32_t roundToInt(double d, const NamedParameter& reader);
std::string toText(const engine::Value& v);
// The number written in a text, spaces around it allowed; none for a text that is no number.
std::optional<int32_t> wholeOfText(const std::string& text);
std::optional<float> numberOfText(const std::string& text);

}  // namespace StateMachine
