/*
 * Fits an orthographic camera to the screen's shape once, at start. Screens close to 16:9 keep the
 * camera's own size, and so do narrower or wider ones unless bIsNarrow or bIsWide is set.
 */
#include "shell/VelOthoCameraControl.h"

#include "engine/Describe.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace shell {

namespace {
constexpr float kDesignWidth = 1280;
constexpr float kDesignHeight = 720;
// The two limits lie 0.01 either side of 16:9, about 1.7778.
constexpr float kNarrowBelow = 1.7677778f;
constexpr float kWideAbove = 1.7877778f;
}  // namespace

void VelOthoCameraControl::describe(engine::TypeInfo<VelOthoCameraControl>& t) {
    t.base<engine::Behaviour>();
    t.field("bIsWide", &VelOthoCameraControl::bIsWide);
    t.field("bIsNarrow", &VelOthoCameraControl::bIsNarrow);
    t.field("baseSize", &VelOthoCameraControl::baseSize);
}

float VelOthoCameraControl::fittedSize(float aspect, float current) const {
    // Size times aspect stays constant, which keeps the visible width. With baseSize 1, an aspect
    // of 1.6 gives 1280 / 1.6 / 720, about 1.11.
    if ((bIsNarrow && aspect < kNarrowBelow) || (bIsWide && aspect > kWideAbove))
        return kDesignWidth / aspect / kDesignHeight * baseSize;
    return current;
}

void VelOthoCameraControl::start() {
    auto* camera = getComponent<engine::Camera>();
    const engine::Screen& screen = world().screen();
    if (!camera || screen.height <= 0) {
        ELOG_ERROR("content error: the camera fitter \"{}\" has no camera or the screen no height", name());
        return;
    }
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    camera->orthographicSize = fittedSize(aspect, camera->orthographicSize);
}

}  // namespace shell

ENGINE_DESCRIBED(shell::VelOthoCameraControl)
