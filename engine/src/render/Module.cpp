#include "engine/render/Module.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/Describe.h"

namespace engine {

void registerRendering() {
    registerComponent<Camera>("Camera");
    registerComponent<Renderer>("Renderer");
}

}  // namespace engine
