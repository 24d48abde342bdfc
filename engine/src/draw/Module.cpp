#include "engine/draw/Module.h"

#include "engine/draw/FrameRenderer.h"
#include "engine/draw/UiPass.h"
#include "engine/draw/WorldPass.h"
#include "engine/Module.h"
#include "engine/Screenshot.h"
#include "engine/render/Module.h"
#include "engine/physics/Module.h"
#include "engine/ui/Module.h"

namespace engine {

void registerDrawing() {
    // The libraries this one is built on first, so one call registers all it needs.
    registerCore();
    registerRendering();
    registerPhysics();
    registerUi();
    static bool installed = false;
    if (installed) return;
    installed = true;
    // A scripted tap asks the UI first: a widget drawn over a world object takes the tap.
    draw::UiPass::install();
    draw::WorldPass::install();
    Screenshot::setTaker([](World& w, const std::string& file, int superSize, int shrink) {
        draw::FrameRenderer::of(w).captureScreenshot(file, superSize, shrink);
    });
}

}  // namespace engine
