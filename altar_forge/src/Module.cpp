/*
 * Registers the shell's component types first, then this library's single component under its
 * content name.
 */
#include "altar_forge/Module.h"

#include "altar_forge/FeatureScene.h"
#include "engine/Describe.h"
#include "shell/Module.h"

namespace altar_forge {

void registerTypes() {
    shell::registerTypes();
    engine::registerComponent<altar_forge::FeatureScene>("FeatureScene");
}

}  // namespace altar_forge
