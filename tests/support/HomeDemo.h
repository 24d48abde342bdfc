#pragma once
// The demo root scene with the local server: a new account signs in, records every tutorial and
// goes home, where its two heroes stand on the home map. For the binaries that link the local
// server and register every library the demo root scene names.
#include "engine/TestLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine {
class GameObject;
}

namespace shell {
class MainScene;
}

namespace tests {

struct HomeDemo : ::testing::Test {
    HomeDemo() : HomeDemo(MORVANE_SOURCE_DIR "/content") {}
    explicit HomeDemo(const std::filesystem::path& contentRoot) : loop{engine::TestLoopOptions{.contentRoot = contentRoot}} {}
    // The demo content without one scene: a folder of links to everything else (made once, under
    // the temporary folder), for the paths that meet a scene the content lacks.
    static std::filesystem::path contentWithoutScene(const std::string& scene);

    engine::TestLoop loop;

    void SetUp() override;
    // The demo root scene up to the login scene, and a new account signed in there (the start-up's
    // hand-over has run).
    void signIn();
    void TearDown() override;
    // The object at that path below "GameScene"; none when missing.
    engine::GameObject* under(const std::string& path);
    std::string scene();
    shell::MainScene* home();
};

}  // namespace tests
