// The stage panel and the stage popup in the game loop on the demo content, with the local server
// and a new account: a script switches the panel's tabs, touches a locked and the open entry, the
// popup (which no screen of the demo opens) takes a hero into the formation, and its start button
// starts the stage through the panel's launch data. Screenshots show the panel and the popup.
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "server/CLogicClients.h"
#include "server/Form.h"
#include "shell/ServerLink.h"
#include "shell/StageSelectMapUI.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "support/ScriptPlay.h"
#include "worldmap/StageSelect.h"
#include "worldmap/StageSelectPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using worldmap::StageSelect;
using worldmap::StageSelectPopup;

// The request log is a function's static because toServer is a plain function and cannot reach the
// fixture. It outlives a test, so SetUp clears it, and the test clears it again before the part it
// wants to check.
std::vector<std::string>& sent() {
    static std::vector<std::string> list;
    return list;
}

// The local server, every request written down as "PATH key=value ...".
std::string toServer(const std::string& path, shell::ServerLink::Method method, const shell::ServerLink::Form& form) {
    // One pass fills the server's form and the log line, so the fields are logged in the order the
    // form holds them.
    server::Form f;
    std::string line = path;
    for (auto& [k, v] : form) {
        f.add(k, v);
        line += " " + k + "=" + v;
    }
    sent().push_back(line);
    // The method is cast by its number, so the two enums have to keep the same order of values.
    return server::CLogicClients::Instance()->simulate(path, static_cast<server::CLogicClients::HTTPMethod>(method), f);
}

// The fixture starts the game, puts toServer in place of the installed sender, logs in and loads
// the account. The test then plays input scripts and compares the scene, the static launch data
// and the logged requests.
struct StagePanelDemo : ::testing::Test {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    shell::ServerLink::Sender before;

    void SetUp() override {
        using engine::platform::Platform;
        Platform::install(std::make_unique<Platform>());
        // The locked stage's message is compared in Korean, so the language is set before the
        // first scene loads.
        Platform::current().setSystemLanguage(Platform::kKorean);
        loop.world().screen() = {1136, 640};
        sent().clear();
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == "LoginScene"; }, 1000));
        // The sender in use is remembered before it is replaced, because TearDown has to put it
        // back for later tests.
        before = shell::ServerLink::installed();
        shell::ServerLink::install(toServer);
        shell::UserData::LoginDateInit("device-1", "mira_01", "secret", "token");
        bool loaded = false;
        // The callback writes to a local by reference, so the wait for it has to stay inside this
        // function.
        shell::UserData::my->restclientApiAllInfoLoad(shell::CustomDelegate([&] { loaded = true; }), nullptr);
        ASSERT_TRUE(loop.stepUntil([&] { return loaded; }, 60));
        // Drops the start-up's messages, so that later log checks see only what the test caused.
        engine::log::clearCaptured();
    }
    void TearDown() override {
        shell::ServerLink::install(before);
        engine::platform::Platform::install(std::make_unique<engine::platform::Platform>());
        StageSelect::keepLaunch({});
        shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
    }
    std::string scene() { return loop.world().activeScene()->name(); }
    // Gives null when the path is missing, which lets a test check for a node's existence;
    // GameScene itself must be loaded.
    engine::GameObject* under(const std::string& path) {
        auto* t = engine::GameObject::find("GameScene")->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    void play(const std::string& text) { ASSERT_TRUE(testsupport::playScript(loop, text, 60 * 60)); }
    // A headless screenshot, kept in the build folder's "shots".
    void shot(const std::string& name) {
        engine::draw::FrameRenderer::of(loop.world()).captureScreenshot(name);
        loop.step();
        const std::filesystem::path kept = std::filesystem::path(MORVANE_BINARY_DIR) / "shots";
        std::filesystem::create_directories(kept);
        std::filesystem::copy_file(loop.storageDir() / name, kept / name, std::filesystem::copy_options::overwrite_existing);
    }
    // Compares the whole line, so the path, each field and their order must match.
    bool wasSent(const std::string& line) { return std::find(sent().begin(), sent().end(), line) != sent().end(); }
};

constexpr const char* kPanel = "UI Root/StageSelectMapUI/StageSelect";
constexpr const char* kPopup = "UI Root/StageSelectMapUI/StageSelectPopup";

}  // namespace

TEST_F(StagePanelDemo, TheScriptSwitchesTabsTouchesEntriesAndThePopupStartsTheStage) {
    auto& info = *shell::UserData::userInfo;
    ASSERT_GE(info.charList.size(), 2u);
    // Nine cells, where 0 is empty and any other number is a hero's index in charList plus one:
    // here the first hero stands in the eighth cell.
    info.battlePosition = {0, 0, 0, 0, 0, 0, 0, 1, 0};
    // A known amount, so that the cost of the start can be read off at the end.
    info.charList[1].actionPoint = 3;
    shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
    under("UI Root/StageSelectMapUI")->setActive(true);
    StageSelect* panel = StageSelect::My();
    ASSERT_NE(panel, nullptr);
    panel->open(1);
    loop.step();
    const std::string p = std::string("GameScene/") + kPanel;
    play("tap " + p + "/SelectTap/Mission\nwait 2\n");
    EXPECT_FALSE(panel->storyTabOn);
    EXPECT_NE(under(std::string(kPanel) + "/Stage_Scroll/Scroll View/Button_Continent511001"), nullptr);
    shot("demo-stage-tributes.png");
    // Stage 111002 is still locked: touching it brings up the message, and the selection stays on
    // 111001, as checked below.
    play("tap " + p + "/SelectTap/Story\nwait 2\ntap " + p + "/Stage_Scroll/Scroll View/Button_Story111002\nwait 2\n");
    EXPECT_TRUE(panel->storyTabOn);
    auto* dialog = under("UI Root/PopUpUI/TextPopup21000/Label");
    ASSERT_TRUE(dialog && dialog->activeInHierarchy());
    EXPECT_EQ(dialog->getComponent<engine::ui::Label>()->text(), "이전 지역을 클리어해야 진행이 가능합니다.");
    play("tap GameScene/UI Root/PopUpUI/TextPopup21000/TextPopupButton3\nwait 30\n");
    EXPECT_FALSE(dialog->activeInHierarchy());
    EXPECT_EQ(panel->curSelectStageName, "Button_Story111001");
    shot("demo-stage-panel.png");
    EXPECT_TRUE(engine::log::capturedContains("stage panel: tribute tab, 3 entries"));
    EXPECT_TRUE(engine::log::capturedContains("stage panel: story tab, 5 entries"));

    // The popup over the panel: the second hero joins the formation in the second cell.
    auto* popup = under(kPopup)->getComponent<StageSelectPopup>();
    popup->open("111001");
    loop.step();
    const std::string q = std::string("GameScene/") + kPopup;
    // Only the requests of the popup count from here on.
    sent().clear();
    play("tap " + q + "/Sprite/IconA/TopIconParent/Icon1\nwait 2\ntap " + q + "/Sprite/IconB/Icon_Bb\nwait 20\n");
    // The icon index counts from 0, so 1 is the second hero.
    EXPECT_EQ(popup->curSelectIconIndex, 1);
    // That hero is entered as 2 in the second cell. The request uses plain indices, one lower than
    // the list: 2 becomes pos2=1, 1 becomes pos8=0 and an empty 0 becomes -1.
    EXPECT_EQ(info.battlePosition, (std::vector<int>{0, 2, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_TRUE(wasSent("user/battle/pos/ pos1=-1 pos2=1 pos3=-1 pos4=-1 pos5=-1 pos6=-1 pos7=-1 pos8=0 pos9=-1"))
        << ::testing::PrintToString(sent());
    shot("demo-stage-popup.png");

    play("tap " + q + "/ButtonStart\nwaitscene runViewScene 10\n");
    EXPECT_TRUE(wasSent("user/morvane/stage/start/ k_idx=12010001 d_idx=12011001 s_idx=111001")) << ::testing::PrintToString(sent());
    // The popup starts the stage through the panel's static launch data, so the name and the sheet
    // are read from StageSelect and both classes must give the same formation.
    EXPECT_EQ(StageSelect::StageName, "111001");
    EXPECT_EQ(StageSelect::stageSetupSheetName, "morvanestagesetup");
    EXPECT_EQ(StageSelectPopup::TempMapForm(), StageSelect::TempMapForm());
    // Starting costs the hero who just joined one action point: 3 becomes 2.
    EXPECT_EQ(info.charList[1].actionPoint, 2);
    EXPECT_EQ(loop.world().contentErrors(), 0);
}
