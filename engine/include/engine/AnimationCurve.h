#pragma once
// A value over time given by key frames (time, value), in time order. Between two keys the value
// runs in a straight line; before the first key it is the first key's value, after the last the
// last one's; a curve without keys is 0 everywhere. In content files a curve is a list of
// [time, value] pairs.
#include "engine/JsonFwd.h"
#include "engine/Math.h"
#include "engine/TypeInfo.h"

#include <vector>

namespace engine {

struct AnimationCurve {
    std::vector<Vec2> keys;  // x the time, y the value

    float evaluate(float time) const;
    // The time of the last key, 0 without keys.
    float endTime() const { return keys.empty() ? 0.0f : keys.back().x; }
};

template <>
struct FieldCodec<AnimationCurve> {
    // Keys out of time order are refused.
    static bool read(const Json& j, AnimationCurve& out, LoadContext& ctx);
    static void copy(const AnimationCurve& src, AnimationCurve& dst, const CloneContext&) { dst = src; }
};

}  // namespace engine
