#pragma once
// Test support: the demo root scene "GameScene" after a fresh start-up (it has reached the login
// scene), with the shell's server link answering from a script: each request is written down as
// "PATH key=value ...", and the reply is the scripted one for its path ("" otherwise). For the
// binaries that link the shell and register the libraries the demo root scene names.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "shell/Login_Mgr.h"
#include "shell/ServerLink.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

struct DemoRoad : ::testing::Test {
    static inline const std::string K = shell::ServerLink::kUserKey;
    static inline std::map<std::string, std::string> replies;
    static inline std::vector<std::string> asked;
    static inline int logins = 0;
    static inline void (*duringLogin)() = nullptr;

    static std::string scripted(const std::string& path, shell::ServerLink::Method, const shell::ServerLink::Form& form) {
        std::string line = path;
        for (auto& [k, v] : form) line += " " + k + "=" + v;
        asked.push_back(line);
        auto it = replies.find(path);
        return it == replies.end() ? "" : it->second;
    }
    static std::string scriptedLogin(const std::string&, const std::string&) {
        ++logins;
        if (duringLogin) duringLogin();
        return K;
    }

    static constexpr const char* kUser =
        R"({"nickname":"Mira","territoryLevel":1,"gold":10,"honor":2,"diamond":1,"statePoint":3,"skillPoint":4,
    "plunderTicket":5,"buildPoint":6,"potion":7,"isReview":false,"castleGateHp":100,"selectedHero":0,
    "accumulatedAmount":0,"battlePosition":[],"battlePositionLevel":[],"defencePosision":[],"fameRatings":0,
    "mineLevel":1,"fieldLevel":1,"rampartLevel":1,"castleGateLevel":1,"plunderCount":0,"territoryUpgradeTime":null,
    "tutorialInfos":[],"achievementRewardsHistory":[],"limitedItemHistory":[],"presentGachaHistory":[],
    "obtainMedal":[],"itemInvBuyCount":0,"followerInvBuyCount":0})";

    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};

    void SetUp() override {
        using engine::platform::Platform;
        Platform::install(std::make_unique<Platform>());
        Platform::current().setSystemLanguage(Platform::kKorean);
        shell::Login_Mgr::reset();
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        // Fresh storage: start-up ends in the login scene.
        ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "LoginScene"; }, 1000));
        loop.step();
        replies = {{"user/info/" + K, kUser},     {"user/hero/" + K, "[]"},   {"user/follower/list/load", "[]"},
                   {"user/item/list/" + K, "[]"}, {"user/morvane/load", "[]"}, {"user/tribute/load", "[]"},
                   {"user/tutorial/update/", "1"}};
        asked.clear();
        logins = 0;
        duringLogin = nullptr;
        shell::ServerLink::install(scripted);
        shell::ServerLink::installAccount(nullptr, scriptedLogin);
        engine::log::clearCaptured();
    }
    void TearDown() override {
        shell::ServerLink::install(nullptr);
        shell::ServerLink::installAccount(nullptr, nullptr);
        shell::Login_Mgr::reset();
        shell::UserData::userSaveData.reset();
        engine::platform::Platform::install(std::make_unique<engine::platform::Platform>());
    }
    engine::GameObject* under(const std::string& path) {
        auto* t = engine::GameObject::find("GameScene")->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    std::vector<std::string>& recorded() { return shell::UserData::userInfo->tutorialListInfo; }
    std::string scene() { return loop.world().activeScene()->name(); }
    // Frame after frame for `seconds` of game time (a longer frame would pass several waits at once).
    void run(double seconds) {
        const double end = loop.world().clock().time() + seconds;
        while (loop.world().clock().time() < end) loop.step();
    }
    // The texts of the floating labels (the tutorials' text boxes) now shown under "UI Root".
    std::vector<std::string> floatingTexts() {
        std::vector<std::string> out;
        engine::Transform* root = under("UI Root")->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            engine::Transform* c = root->child(i);
            if (c->gameObject()->name() != "PublicLabel" || !c->gameObject()->activeSelf()) continue;
            out.push_back(c->find("Label")->gameObject()->getComponent<engine::ui::Label>()->text());
        }
        return out;
    }
};

}  // namespace testsupport
