#pragma once
// The demo root scene with the local server: a new account signs in, records every tutorial and
// goes home, where its two heroes stand on the home map. For the binaries that link the local
// server and register every library the demo root scene names.
#include "engine/TestLoop.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
class GameObject;
}

namespace shell {
class MainScene;
}

namespace tests {

struct HomeDemo : ::testing::Test {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};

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
