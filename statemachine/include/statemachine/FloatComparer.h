#pragma once
// How a comparison condition relates its tested value a to its reference value b. Stored as a
// plain number in graph files; a number outside 0 to 5 never holds.
#include <string>
#include <string_view>

namespace StateMachine {

enum class FloatComparer : int { Less = 0, Greater = 1, Equal = 2, NotEqual = 3, LessOrEqual = 4, GreaterOrEqual = 5 };

bool isKnownComparer(FloatComparer c);
// The engine's approximate equality: within one part in a million, or both within 8 times the
// smallest positive float of zero.
bool approximately(float a, float b);
// Floats: the ordinary relations (false with a NaN), Equal and NotEqual approximate.
bool compare(FloatComparer c, float a, float b);
// Integers compare exactly.
bool compare(FloatComparer c, int a, int b);

// `text` with every occurrence of `what` taken out, left to right in one pass.
std::string removeAll(std::string_view text, std::string_view what);

}  // namespace StateMachine
