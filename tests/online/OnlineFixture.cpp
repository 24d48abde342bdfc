/*
 * Loads the demo scene and a player before each test, and clears the static player and notice
 * state afterwards, because it outlives one test's loop.
 */
#include "OnlineFixture.h"

#include "engine/World.h"
#include "online/NoticeManager.h"
#include "shell/AutoXmlParser.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

namespace tests {

void OnlineDemo::SetUp() {
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    // Instance is tested first, as it may still be null on early steps.
    ASSERT_TRUE(loop.stepUntil([] { return shell::AutoXmlParser::Instance && shell::AutoXmlParser::Instance->isInit; }, 1000));
    shell::UserData::LoginDateInit("3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836", "device-7", "g", "dummy");
    shell::UserData::userInfo = shell::UserInfo::Create();
    shell::UserData::userInfo->player_name = "Aria Vale";
}

engine::GameObject* OnlineDemo::keep(const std::string& name) {
    engine::GameObject* go = loop.create(name);
    loop.world().dontDestroyOnLoad(go);
    return go;
}

void OnlineDemo::TearDown() {
    // Runs while the loop member still exists.
    online::NoticeManager::shutdown();
    shell::UserData::userSaveData.reset();
    shell::UserData::userInfo.reset();
}

}  // namespace tests
