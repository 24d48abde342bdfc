#include "engine/render/Module.h"

#include "engine/ContentChecks.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/Describe.h"
#include "engine/Module.h"

namespace engine {

void registerRendering() {
    // The libraries this one is built on first, so one call registers all it needs.
    registerCore();
    registerComponent<Camera>("Camera");
    registerComponent<Renderer>("Renderer");
    ContentChecks::instance().add("materials", checkMaterials);
}

}  // namespace engine
