#pragma once
// Scene-wide look: fog, ambient light, lens flares, light halos and the sky material, kept as
// state for the renderer (nothing draws them).
#include "engine/Math.h"

#include <memory>

namespace engine {

class Material;

struct RenderSettings {
    enum class FogMode { Linear, Exponential, ExponentialSquared };
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    float flareFadeSpeed = 3;
    float flareStrength = 1;
    float haloStrength = 0.5f;
    std::shared_ptr<Material> skybox;  // none: no sky material

    // The running world's settings.
    static RenderSettings& current();
};

}  // namespace engine
