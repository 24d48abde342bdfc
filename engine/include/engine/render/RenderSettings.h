#pragma once
// Scene-wide look: fog and ambient light, kept as state for the renderer.
#include "engine/Math.h"

namespace engine {

struct RenderSettings {
    enum class FogMode { Linear, Exponential, ExponentialSquared };
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};

    // The running world's settings.
    static RenderSettings& current();
};

}  // namespace engine
