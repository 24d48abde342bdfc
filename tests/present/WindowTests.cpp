#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Describe.h"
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
#include "engine/TestLoop.h"
#include "engine/draw/Canvas.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

TEST(Window, KeyNamesMatchTheGamesNames) {
    EXPECT_EQ(engine::platform::Window::keyName(SDLK_ESCAPE), "escape");
    EXPECT_EQ(engine::platform::Window::keyName(SDLK_RETURN), "return");
    EXPECT_EQ(engine::platform::Window::keyName(SDLK_a), "a");
}

// Runs the game in a real window under a virtual X server for a couple of seconds, with a
// scripted tap and a screenshot taken by the engine.
TEST(Window, RunsUnderAVirtualDisplayWithScriptedInputAndAScreenshot) {
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0) << "xvfb-run is installed by scripts/deps.sh";
    fs::path dir = fs::temp_directory_path() / ("morvane-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        FILE* f = std::fopen((dir / "script.txt").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("wait 20\ntap 100,100\nwait 20\nscreenshot shot.png\nwait 5\nquit\n", f);
        std::fclose(f);
    }
    // The X server's client libraries keep some memory until the process ends; leak checking
    // of our own code is done by every other test, so it is off for this child process only.
    std::string cmd = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' " + std::string(MORVANE_BIN) +
                      " --window --storage " +
                      dir.string() + " --input " + (dir / "script.txt").string() + " --frames 600 > " +
                      (dir / "out.txt").string() + " 2>&1";
    int st = std::system(cmd.c_str());
    auto out = engine::files::read(dir / "out.txt").value_or("");
    ASSERT_TRUE(WIFEXITED(st)) << out;
    EXPECT_EQ(WEXITSTATUS(st), 0) << out;
    EXPECT_NE(out.find("window 1136x640 open"), std::string::npos) << out;
    auto shot = engine::draw::Canvas::loadPng(dir / "shot.png");
    ASSERT_TRUE(shot) << out;
    EXPECT_EQ(shot->width(), 1136);
    EXPECT_EQ(shot->height(), 640);
    fs::remove_all(dir);
}

namespace {
struct PauseRecorder : engine::Behaviour {
    std::vector<bool> seen;
    void onApplicationPause(bool paused) override { seen.push_back(paused); }
};

void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}
}  // namespace

// Minimising is the app going to the background, restoring its return; focus alone is neither,
// and a restore without a minimise before it (un-maximising) sends nothing.
TEST(Window, MinimisingAndRestoringPauseAndResumeTheApp) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    engine::TestLoop loop;
    auto* rec = loop.create("Rec")->addComponent<PauseRecorder>();
    loop.step();
    engine::platform::Window win;
    for (Uint8 e : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(SDL_WINDOWEVENT_RESTORED), Uint8(SDL_WINDOWEVENT_MINIMIZED),
                    Uint8(SDL_WINDOWEVENT_MINIMIZED), Uint8(SDL_WINDOWEVENT_FOCUS_GAINED), Uint8(SDL_WINDOWEVENT_RESTORED),
                    Uint8(SDL_WINDOWEVENT_RESTORED)})
        pushWindowEvent(e);
    EXPECT_TRUE(win.pump(loop.world()));
    EXPECT_EQ(rec->seen, (std::vector<bool>{true, false}));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
