#include "engine/draw/Module.h"

#include "engine/draw/UiPass.h"
#include "engine/draw/WorldPass.h"

namespace engine {

void registerDrawing() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // A scripted tap asks the UI first: a widget drawn over a world object takes the tap.
    draw::UiPass::install();
    draw::WorldPass::install();
}

}  // namespace engine
