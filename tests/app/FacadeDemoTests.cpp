// The request facade on the demo content: after a real game load a new account trades diamonds
// for gold at the shop and enters a coupon of the demo's sheet.
#include "server/VelRequests.h"
#include "shell/Login_Mgr.h"
#include "shell/PublicPopup.h"
#include "shell/ResourcesName.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::Json;
using shell::ResourcesName;

namespace {

// Parses the file anew on each call, so a read after a request shows what that request saved; an
// unreadable file gives a null Json.
Json stored(const engine::TestLoop& loop, const char* name) {
    auto text = engine::files::read(loop.storageDir() / name);
    return text ? Json::parse(*text) : Json();
}

// Returns an empty string when the label is not found, so a dialog that never opened fails the
// text comparison instead of crashing the test.
std::string dialogText() {
    auto* label = engine::GameObject::find("GameScene/UI Root/PopUpUI/TextPopup21000/Label");
    return label ? label->getComponent<engine::ui::Label>()->text() : "";
}

}  // namespace

TEST(FacadeDemo, ANewAccountExchangesDiamondsAndEntersACoupon) {
    using engine::platform::Platform;
    // A fresh platform object is installed before the loop is built, and its language is set to
    // English because the dialog texts below are compared word for word.
    Platform::install(std::make_unique<Platform>());
    Platform::current().setSystemLanguage(Platform::kEnglish);
    shell::Login_Mgr::reset();
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    // The sign-in below is called directly, without a tap, so the login scene has to be active
    // first.
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "LoginScene"; }, 1000));
    // The login scene's sign-in: the registration, the login and the game load.
    shell::Login_Mgr::_Instance()->GooglePlayGamesLogin({}, {}, true);
    ASSERT_TRUE(loop.stepUntil([] { return engine::log::capturedContains("hand-over:"); }, 100));
    auto& info = *shell::UserData::userInfo;
    // Starting amounts for the sums below. What the client calls famePoind is the field saved as
    // "honor".
    ASSERT_EQ(info.resourcesGet(ResourcesName::diamond), 100);
    ASSERT_EQ(info.resourcesGet(ResourcesName::gold), 10000);
    ASSERT_EQ(info.resourcesGet(ResourcesName::famePoind), 500);

    // Goods 6: 50 diamonds for 5000 gold and 500 more.
    server::VelRequests::RequestTrade(6);
    // No frame is stepped between the request and this check: the reply has been handled and the
    // dialog filled by the time the call returns.
    EXPECT_EQ(dialogText(), "The exchange is done.");
    EXPECT_EQ(info.resourcesGet(ResourcesName::diamond), 50);
    // 10000 + 5000 + 500 = 15500, with 100 - 50 = 50 diamonds left.
    EXPECT_EQ(info.resourcesGet(ResourcesName::gold), 15500);
    Json user = stored(loop, "UserInfo.dat");
    EXPECT_EQ(user["diamond"], 50);
    EXPECT_EQ(user["gold"], 15500);
    // The same dialog object shows every answer, so it is closed before the next request.
    shell::PublicPopup::My()->close();

    // Row 0 of "coupon": 100 diamonds, 50 honour, 1000 gold, once.
    server::VelRequests::RequestCouponSend("MVWELC2027OME001", nullptr);
    EXPECT_EQ(dialogText(), "The reward has been granted.");
    // The reward comes on top of the exchange: 50 + 100 diamonds, 500 + 50 honour and 15500 + 1000
    // gold.
    EXPECT_EQ(info.resourcesGet(ResourcesName::diamond), 150);
    EXPECT_EQ(info.resourcesGet(ResourcesName::famePoind), 550);
    EXPECT_EQ(info.resourcesGet(ResourcesName::gold), 16500);
    user = stored(loop, "UserInfo.dat");
    EXPECT_EQ(user["diamond"], 150);
    EXPECT_EQ(user["honor"], 550);
    EXPECT_EQ(user["gold"], 16500);
    // The used code is saved as a key of Coupon.dat.
    EXPECT_TRUE(stored(loop, "Coupon.dat").contains("MVWELC2027OME001"));
    shell::PublicPopup::My()->close();
    server::VelRequests::RequestCouponSend("MVWELC2027OME001", nullptr);
    EXPECT_EQ(dialogText(), "This coupon's reward cannot be received again.");
    // The refused second entry must leave the balance at 150.
    EXPECT_EQ(info.resourcesGet(ResourcesName::diamond), 150);

    // The login manager and the save data are static, so they are reset for the tests that run
    // later in this process.
    shell::Login_Mgr::reset();
    shell::UserData::userSaveData.reset();
}
