// Input scripts: the input is a script file. It is read, then played on a small menu scene
// until it ends (at most a few hundred frames).
#include "FuzzSandbox.h"

#include "engine/Module.h"
#include "engine/World.h"
#include "engine/draw/Module.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Module.h"
#include "engine/render/Module.h"
#include "engine/ui/Module.h"

#include <filesystem>

namespace {

// Two buttons under a UI camera, so taps by path and by point both find something.
const char* kMenu = R"({"objects": [
  {"name": "UI Root", "layer": 5, "components": [{"type": "ui.Root"}, {"type": "ui.Panel"}], "children": [
    {"name": "Camera", "layer": 5, "components": [{"type": "ui.UICamera"}]},
    {"name": "Back", "layer": 5, "components": [
      {"type": "ui.Sprite", "fields": {"width": 200, "height": 100, "depth": 1}},
      {"type": "ui.TouchArea"}, {"type": "ui.Button"}]},
    {"name": "Start", "layer": 5, "components": [
      {"type": "ui.Sprite", "fields": {"width": 100, "height": 50, "depth": 5}},
      {"type": "ui.TouchArea"}, {"type": "ui.Button"}]}
  ]}
]})";

constexpr int kMaxFrames = 300;

// Included scripts may name any file; the target only reads scripts whose includes stay in the
// sandbox's content folder.
bool includesStayInside(const std::string& text) {
    size_t at = 0;
    while ((at = text.find("include", at)) != std::string::npos) {
        const size_t end = text.find('\n', at);
        const std::string rest = text.substr(at + 7, end == std::string::npos ? std::string::npos : end - at - 7);
        if (rest.find('/') != std::string::npos || rest.find("..") != std::string::npos) return false;
        at += 7;
    }
    return true;
}

// Screenshots may name any file; the target only plays scripts whose pictures stay in the
// sandbox's storage folder.
bool picturesStayInside(const engine::input::InputScript& s) {
    for (auto& step : s.steps()) {
        if (step.kind != engine::input::InputScript::Step::Kind::Screenshot) continue;
        std::filesystem::path p(step.text);
        if (p.is_absolute()) return false;
        for (auto& part : p)
            if (part == "..") return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const fuzz::Sandbox& box = fuzz::Sandbox::get();
    static bool menuWritten = [&] {
        box.writeContent("scenes/Menu.json", kMenu);
        return true;
    }();
    (void)menuWritten;
    box.clearStorage();
    const std::string text(fuzz::asText(data, size));
    if (!includesStayInside(text)) return 0;
    box.writeContent("input.txt", text);
    engine::input::InputScript script;
    script.load(box.content() / "input.txt");
    if (!picturesStayInside(script)) return 0;

    engine::World world(box.worldConfig());
    world.screen() = {1136, 640};
    world.loadSceneNow("Menu");
    for (int i = 0; i < kMaxFrames && !script.finished() && !world.quitRequested(); ++i) {
        script.beforeFrame(world);
        world.frame();
    }
    return 0;
}

void fuzz::registerModules() {
    engine::registerCore();
    engine::registerPhysics();
    engine::registerRendering();
    engine::registerUi();
    engine::registerDrawing();
}
