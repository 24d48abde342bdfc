#pragma once
// Fits the orthographic camera of its object to the screen's shape, once when it starts, for a
// 1280 x 720 design: a screen narrower than 16:9 (with `bIsNarrow`) or wider (with `bIsWide`), by
// more than 0.01 of aspect, gets the size 1280 / aspect / 720 x `baseSize`, which keeps the
// design's visible width; a 16:9 screen keeps the size the content set.
#include "engine/Component.h"

namespace shell {

class VelOthoCameraControl : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<VelOthoCameraControl>& t);
    // The size for a screen of that aspect, or the current one when the fitter leaves it.
    float fittedSize(float aspect, float current) const;
    void start() override;

    bool bIsWide = true;
    bool bIsNarrow = true;
    float baseSize = 5;
};

}  // namespace shell
