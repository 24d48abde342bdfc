// The login manager and the game load's frames on the demo root scene, against a scripted local
// server.
#include "support/DemoRoad.h"

#include "engine/Settings.h"
#include "engine/ui/Label.h"

#include <algorithm>

using namespace engine;
using shell::UserData;

namespace {

struct Road : testsupport::DemoRoad {};

}  // namespace

TEST_F(Road, GameLoadEndsInItsFourthFrameAndHandsOverOnce) {
    // A start-up login continues into the game load.
    shell::Login_Mgr::_Instance()->GooglePlayGamesLogin({}, {}, false);
    EXPECT_TRUE(UserData::my->isDataInit);
    EXPECT_EQ(under("UI Root/JsonLoadingUI/Label")->getComponent<ui::Label>()->text(), "로그인 중");
    loop.step(3);
    EXPECT_FALSE(log::capturedContains("hand-over:"));
    loop.step();
    EXPECT_EQ(log::capturedCount("hand-over: LoginScene"), 1u);
    EXPECT_EQ(under("UI Root/JsonLoadingUI/Label")->getComponent<ui::Label>()->text(), "씬 로딩중");
    EXPECT_EQ(asked.size(), 6u);
    // The device record was made and stored.
    UserData::userSaveData.reset();
    ASSERT_TRUE(UserData::Login());
    EXPECT_EQ(UserData::userSaveData->Uuid(), K);
    EXPECT_EQ(UserData::userSaveData->Pw(), "g");
    // A second start does nothing; a later hand-over reloads the player state first.
    int handed = 0;
    UserData::my->GameStart(shell::CustomDelegate([&] { ++handed; }));
    loop.step(5);
    EXPECT_EQ(handed, 0);
    asked.clear();
    UserData::loadLevelTerritory();
    EXPECT_EQ(asked.size(), 6u);
    EXPECT_EQ(log::capturedCount("hand-over: LoginScene"), 2u);
}

TEST_F(Road, AFailedGameLoadKeepsThePanelAndSaysSo) {
    replies.erase("user/info/" + K);
    int handed = 0;
    UserData::my->GameStart(shell::CustomDelegate([&] { ++handed; }));
    loop.step(10);
    EXPECT_EQ(handed, 0);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(under("UI Root/JsonLoadingUI")->activeSelf());
    EXPECT_EQ(under("UI Root/JsonLoadingUI/Label")->getComponent<ui::Label>()->text(), "로그인 중");
    EXPECT_TRUE(under("UI Root/PopUpUI/TextPopup21000")->activeSelf());
    EXPECT_EQ(under("UI Root/PopUpUI/TextPopup21000/Label")->getComponent<ui::Label>()->text(), UserData::kLoadFailedText);
    EXPECT_TRUE(log::capturedContains("user record load failed: the reply is empty"));
    EXPECT_FALSE(UserData::Login());
}

TEST_F(Road, LoginManager) {
    auto* mgr = shell::Login_Mgr::_Instance();
    // From the login scene: the member registration, then the login, then the game load.
    mgr->GooglePlayGamesLogin({}, {}, true);
    EXPECT_EQ(asked.at(0), "/member/reg id=");
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(UserData::my->isDataInit);
    EXPECT_EQ(mgr->LoginType(), "g");
    EXPECT_EQ(mgr->Key(), K);
    EXPECT_FALSE(mgr->isLogining());
    EXPECT_TRUE(log::capturedContains("LoginSuccess"));
    // From start-up only the login; an attempt made while it runs does nothing.
    asked.clear();
    duringLogin = [] { shell::Login_Mgr::_Instance()->FacebookInit({}, {}, true); };
    mgr->GooglePlayGamesLogin({}, {}, false);
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(mgr->LoginType(), "g");
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "/member/reg id="), 0);
    duringLogin = nullptr;
    // The social sign-in stand-in completes, or fails by the settings; either way the manager is free.
    mgr->FacebookInit({}, {}, false);
    EXPECT_EQ(logins, 3);
    EXPECT_EQ(mgr->LoginType(), "f");
    EXPECT_FALSE(mgr->isLogining());
    loop.world().settings().setInt(shell::Login_Mgr::kSocialSignInFailsKey, 1);
    int failed = 0;
    mgr->FacebookInit({}, shell::CustomDelegate([&] { ++failed; }), false);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(logins, 3);
    EXPECT_FALSE(mgr->isLogining());
}
