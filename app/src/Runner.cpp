/*
 * Sets up a world from the options and drives it frame by frame until it quits, the window closes,
 * the awaited scene loads or the frame limit is reached. Set-up runs in a strict order: input
 * script, storage folder, log, types, world, window, first scene. In the loop the script and the
 * screenshot plan act before each frame, so both see the state the last one left. The exit status
 * is settled after the shutdown, from the awaited scene, the script and the start battle.
 */
#include "Runner.h"

#include "Modules.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/Log.h"
#include "shell/HandOver.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace app {

namespace {

namespace fs = std::filesystem;

// Screenshots asked for on the command line, by frame number.
class ShotPlan {
public:
    ShotPlan(const Options& o, const fs::path& dir) : at_(o.screenshotAt), every_(o.screenshotEvery), dir_(dir) {}
    bool any() const { return !at_.empty() || every_ > 0; }
    void beforeFrame(engine::World& w, int64_t frame) {
        // With every_ at 30, frames 30, 60 and 90 are due. A frame that is also listed in at_
        // still gives one picture.
        bool due = every_ > 0 && frame % every_ == 0;
        for (auto f : at_) due = due || f == frame;
        if (!due) return;
        char name[32];
        // Padded to six digits so that names sort by frame: 42 gives "frame-000042.png".
        std::snprintf(name, sizeof name, "frame-%06lld.png", static_cast<long long>(frame));
        engine::draw::FrameRenderer::of(w).captureScreenshot((dir_ / name).string());
    }

private:
    std::vector<int64_t> at_;
    int64_t every_;
    fs::path dir_;
};

}  // namespace

int run(const Options& o) {
    engine::WorldConfig cfg;
    cfg.contentRoot = o.content;
    // The default folder is used only when --storage is absent; the log and the screenshots fall
    // back to places inside whichever folder is chosen.
    cfg.storageDir = o.storage.empty() ? engine::files::defaultStorageDir() : fs::path(o.storage);
    cfg.seed = o.seed;
    cfg.startDate = o.date;
    cfg.timeScale = o.timeScale;
    cfg.realTime = o.window;
    // The script is read before anything is written: one that cannot be played is a bad
    // argument (its lines, or the cap it passed, are on the console).
    engine::input::InputScript script;
    const bool scripted = !o.input.empty();
    if (scripted && !script.load(o.input)) return 2;
    std::error_code ec;
    // The error code keeps a failed creation from throwing here.
    fs::create_directories(cfg.storageDir, ec);
    engine::log::init(o.log.empty() ? (cfg.storageDir / "morvane.log").string() : o.log);
    registerModules();
    if (!fs::is_directory(cfg.contentRoot)) {
        ELOG_ERROR("content root {} does not exist", cfg.contentRoot.string());
        return 1;
    }
    if (o.language) engine::platform::Platform::current().setSystemLanguage(*o.language);
    // Screenshots are encoded and written beside the frame loop; the world's shutdown waits
    // for them, whatever ends the run.
    engine::draw::FrameRenderer::setBackgroundWriting(true);
    engine::World world(cfg);
    world.screen().width = o.screenWidth;
    world.screen().height = o.screenHeight;
    ELOG_INFO("morvane starting: content {}, storage {}{}", cfg.contentRoot.string(), world.storageDir().string(),
              o.window ? ", in a window" : ", headless");
    ELOG_INFO("device language {}", engine::platform::Platform::current().systemLanguage());

    // Absolute, since the drawing places a relative picture name in the storage folder.
    ShotPlan shots(o, fs::absolute(o.screenshotDir.empty() ? world.storageDir() / "shots" : fs::path(o.screenshotDir)));

    engine::platform::Window window;
    if (o.window) {
        if (!window.open(o.screenWidth, o.screenHeight, "Morvane")) return 1;
        engine::draw::FrameRenderer::of(world).setDrawEveryFrame(true);
    }

    // Ending here on an empty list also guarantees that front() below has an element.
    if (world.buildScenes().empty()) {
        ELOG_ERROR("content error: scenes/build.json lists no scenes");
        return 1;
    }
    shell::HandOver::setStartCutscene(o.cutscene);
    // --launch and --battle share one setting in the hand-over; the second argument marks the
    // launch form. With neither given, an empty stage is set.
    if (o.launch.empty()) shell::HandOver::setStartBattle(o.battle);
    else shell::HandOver::setStartBattle(o.launch, true);
    if (!o.scene.empty() && !world.sceneExists(o.scene)) {
        ELOG_ERROR("--scene: there is no scene '{}'", o.scene);
        return 1;
    }
    if (!world.loadSceneNow(o.scene.empty() ? world.buildScenes().front() : o.scene)) return 1;
    bool reached = false;
    // The handler holds references to reached and o, so both must outlive every frame of the loop.
    world.sceneLoaded().add([&](const std::string& name, int) {
        if (!o.untilScene.empty() && name == o.untilScene) reached = true;
    });

    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    int64_t frames = 0;
    while (!world.quitRequested()) {
        if (scripted) script.beforeFrame(world);
        // frames counts finished frames, so the coming one is frames + 1 and the first is frame 1,
        // the lowest number --screenshot-at accepts.
        shots.beforeFrame(world, frames + 1);
        if (o.window) {
            if (!window.pump(world)) break;
            auto now = clock::now();
            double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            // Caps the step: after a stall of 0.5 s the world advances by 0.1 s instead of jumping
            // the whole gap.
            world.frame(std::min(dt, 0.1));
            window.present(engine::draw::FrameRenderer::of(world).canvas());
            auto spent = clock::now() - now;
            // About 60 frames a second: if the work took 5 ms, the thread sleeps for the remaining
            // 11.667 ms.
            auto target = std::chrono::microseconds(16667);
            if (spent < target) std::this_thread::sleep_for(target - spent);
        } else {
            world.frame();
        }
        ++frames;
        if (reached) {
            ELOG_INFO("scene '{}' reached after {} frames", o.untilScene, frames);
            break;
        }
        if (o.frames > 0 && frames >= o.frames) break;
    }
    ELOG_INFO("morvane stopping after {} frames ({:.2f} s of game time)", frames, world.clock().time());
    ELOG_INFO("random streams: {}", engine::Random::summary());
    world.shutdown();
    // Covers a run that ended by its frame limit, a quit or a closed window before the scene
    // loaded.
    if (!o.untilScene.empty() && !reached) {
        ELOG_ERROR("scene '{}' was not reached", o.untilScene);
        return 1;
    }
    if (script.failed()) return 1;  // a wait of the input script ran out (logged)
    if (shell::HandOver::startBattleFailed()) return 1;  // logged
    return 0;
}

}  // namespace app
