/*
 * Evaluates a curve by straight lines between keys (x is the time, y the value), held flat outside
 * them; loading refuses keys whose times go backwards.
 */
#include "engine/AnimationCurve.h"

#include "engine/Describe.h"

namespace engine {

float AnimationCurve::evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Vec2& a = keys[i - 1];
        const Vec2& b = keys[i];
        if (time > b.x) continue;
        float span = b.x - a.x;
        // Keys (0, 0) and (2, 10) at time 0.5 give 2.5.
        return span > 0 ? a.y + (b.y - a.y) * ((time - a.x) / span) : b.y;
    }
    return keys.back().y;
}

bool FieldCodec<AnimationCurve>::read(const Json& j, AnimationCurve& out, LoadContext& ctx) {
    std::vector<Vec2> keys;
    if (!FieldCodec<std::vector<Vec2>>::read(j, keys, ctx)) return false;
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i].x < keys[i - 1].x) return false;
    // Assigned last, so a refused list leaves the curve as it was.
    out.keys = std::move(keys);
    return true;
}

}  // namespace engine
