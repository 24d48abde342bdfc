#include "engine/render/Module.h"

#include "engine/ContentChecks.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/Describe.h"

namespace engine {

void registerRendering() {
    registerComponent<Camera>("Camera");
    registerComponent<Renderer>("Renderer");
    ContentChecks::instance().add("materials", checkMaterials);
}

}  // namespace engine
