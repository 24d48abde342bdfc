/*
 * Compares floats and integers by a chosen rule, and strips a substring from text.
 */
#include "statemachine/FloatComparer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace StateMachine {

bool isKnownComparer(FloatComparer c) {
    int v = static_cast<int>(c);
    return v >= 0 && v <= 5;
}

bool approximately(float a, float b) {
    const float smallest = std::numeric_limits<float>::denorm_min();
    // The tolerance grows with the larger operand: near 1000 it is about 0.001, so 1000 and
    // 1000.0005 count as equal. The denormal floor keeps it above zero, without which 0 and 0
    // would fail the strict test.
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), smallest * 8);
}

bool compare(FloatComparer c, float a, float b) {
    switch (c) {
        case FloatComparer::Less: return a < b;
        case FloatComparer::Greater: return a > b;
        case FloatComparer::Equal: return approximately(a, b);
        case FloatComparer::NotEqual: return !approximately(a, b);
        case FloatComparer::LessOrEqual: return a <= b;
        case FloatComparer::GreaterOrEqual: return a >= b;
    }
    // A number outside the enum, which isKnownComparer rejects, makes the comparison false.
    return false;
}

bool compare(FloatComparer c, int a, int b) {
    switch (c) {
        case FloatComparer::Less: return a < b;
        case FloatComparer::Greater: return a > b;
        case FloatComparer::Equal: return a == b;
        case FloatComparer::NotEqual: return a != b;
        case FloatComparer::LessOrEqual: return a <= b;
        case FloatComparer::GreaterOrEqual: return a >= b;
    }
    return false;
}

std::string removeAll(std::string_view text, std::string_view what) {
    // An empty `what` matches everywhere without moving `at`, so the loop would never end.
    if (what.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    // Joined pieces are not searched again: removing "ab" from "aabb" leaves "ab".
    for (size_t hit; (hit = text.find(what, at)) != std::string_view::npos; at = hit + what.size())
        out.append(text.substr(at, hit - at));
    out.append(text.substr(at));
    return out;
}

}  // namespace StateMachine
