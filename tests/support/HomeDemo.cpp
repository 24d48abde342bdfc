/*
 * Brings the demo from its root scene to a home map with two heroes, as the common start of the
 * home tests. Signing in fills the static user record, the tutorial list is completed there, and
 * only then is the home level loaded. Login, home and platform state is static and outlives the
 * fixture, so teardown clears it for the next test.
 */
#include "support/HomeDemo.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "shell/HomeScene.h"
#include "shell/LevelLoader.h"
#include "shell/Login_Mgr.h"
#include "shell/MainScene.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <unistd.h>

#include <memory>
#include <string>

namespace tests {

// The scenes folder is a real directory, so a single entry can be left out of it; everything else
// is linked whole. The process id in the name keeps parallel test binaries apart, while later
// calls in one process reuse the folder.
std::filesystem::path HomeDemo::contentWithoutScene(const std::string& scene) {
    namespace fs = std::filesystem;
    const fs::path source = MORVANE_SOURCE_DIR "/content";
    const fs::path root = fs::temp_directory_path() / ("morvane-content-without-" + scene + "-" + std::to_string(::getpid()));
    if (fs::exists(root)) return root;
    fs::create_directories(root / "scenes");
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(source / "scenes"))
        if (entry.path().filename() != scene + ".json") fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
    return root;
}

void HomeDemo::SetUp() {
    signIn();
    // A failed ASSERT in signIn returns only from signIn, so without this check the set-up would
    // go on without a signed-in user.
    if (HasFatalFailure()) return;
    // Every tutorial recorded, then home.
    auto& user = *shell::UserData::userInfo;
    for (int id : {30000, 33000, 60000, 90000, 110000, 120000, 130000, 150000, 210000, 220000, 230000})
        user.tutorialListInfo.push_back(std::to_string(id));
    shell::LevelLoader::My()->LoadLevel(shell::homeScene());
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002" && home() && home()->listHeros.size() == 2; }, 2000));
    loop.step(30);
}

void HomeDemo::signIn() {
    using engine::platform::Platform;
    Platform::install(std::make_unique<Platform>());
    Platform::current().setSystemLanguage(Platform::kEnglish);
    shell::Login_Mgr::reset();
    // The wait below searches the captured log, where a hand-over line left by an earlier test
    // would end it at once.
    engine::log::clearCaptured();
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "LoginScene"; }, 1000));
    shell::Login_Mgr::_Instance()->GooglePlayGamesLogin({}, {}, true);
    ASSERT_TRUE(loop.stepUntil([] { return engine::log::capturedContains("hand-over:"); }, 100));
    loop.step();
}

void HomeDemo::TearDown() {
    shell::MainScene::my = {};
    shell::Login_Mgr::reset();
    shell::UserData::userSaveData.reset();
    engine::platform::Platform::install(std::make_unique<engine::platform::Platform>());
}

engine::GameObject* HomeDemo::under(const std::string& path) {
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

std::string HomeDemo::scene() { return loop.world().activeScene()->name(); }

shell::MainScene* HomeDemo::home() { return shell::MainScene::my.get(); }

}  // namespace tests
