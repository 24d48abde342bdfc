// Scene files and object templates: the input is written as a scene and as a template the
// scene (or the input itself) may name, the scene is built, the template instanced, and a few
// frames run so the components' start-up reads their fields.
#include "FuzzSandbox.h"

#include "Modules.h"
#include "engine/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const fuzz::Sandbox& box = fuzz::Sandbox::get();
    box.clearStorage();
    std::string_view text = fuzz::asText(data, size);
    box.writeContent("scenes/Fuzz.json", text);
    box.writeContent("Resources/Fuzz/Template.prefab", text);
    engine::World world(box.worldConfig());
    world.loadSceneNow("Fuzz");
    world.instantiate("Fuzz/Template");
    for (int i = 0; i < 3; ++i) world.frame();
    return 0;
}

void fuzz::registerModules() {
    app::registerModules();
}
