// The road from home to the world map and back on the demo content with the local server and a
// new account, driven by input scripts: the hub's "ConQuest" opens "World Map_Re" through the tip
// screen, the first territory shows its open stages, the arrows page to the second realm and back,
// and "Button_Town" leads home; the bar's back-button panel leads home too, and the raid button,
// on a copy of the content without its scene, leaves home as it is. Screenshots of both
// realms are kept in the build folder's "shots" (world-map.png, world-map-realm2.png).
#include "support/HomeDemo.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/ui/Label.h"
#include "server/CLogicClients.h"
#include "server/Form.h"
#include "shell/MainScene.h"
#include "shell/ServerLink.h"
#include "shell/StageSelectMapUI.h"
#include "support/ScriptPlay.h"
#include "worldmap/StageMap.h"

#include <filesystem>
#include <string>

namespace {

// The local server, installed again here: the scripted-server tests of this binary take it away.
std::string toServer(const std::string& path, shell::ServerLink::Method method, const shell::ServerLink::Form& form) {
    server::Form f;
    for (auto& [key, value] : form) f.add(key, value);
    return server::CLogicClients::Instance()->simulate(path, static_cast<server::CLogicClients::HTTPMethod>(method), f);
}

struct WorldMapRoad : tests::HomeDemo {
    WorldMapRoad() = default;
    explicit WorldMapRoad(const std::filesystem::path& contentRoot) : HomeDemo(contentRoot) {}
    void SetUp() override {
        shell::ServerLink::install(toServer);
        shell::ServerLink::installAccount([] { server::CLogicClients::Instance()->init(); },
                                          [](const std::string& token, const std::string& id) {
                                              return server::CLogicClients::Instance()->login(token, id);
                                          });
        HomeDemo::SetUp();
    }
    void TearDown() override {
        shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
        worldmap::StageMap::lastStageMap.clear();
        HomeDemo::TearDown();
    }
    void play(const std::string& text) { ASSERT_TRUE(testsupport::playScript(loop, text, 60 * 60)); }
    engine::GameObject* map(const std::string& path) {
        auto* root = engine::GameObject::find("WorldMap Root");
        auto* t = root ? root->transform()->find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    std::string label(const std::string& path) {
        engine::GameObject* go = map(path);
        return go ? go->getComponent<engine::ui::Label>()->text() : "(missing)";
    }
    void shot(const std::string& name) {
        engine::draw::FrameRenderer::of(loop.world()).captureScreenshot(name);
        loop.step();
        const std::filesystem::path kept = std::filesystem::path(MORVANE_BINARY_DIR) / "shots";
        std::filesystem::create_directories(kept);
        std::filesystem::copy_file(loop.storageDir() / name, kept / name, std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(WorldMapRoad, TheHubsConquestOpensTheMapThatPagesAndLeadsBackHome) {
    loop.world().screen() = {1136, 640};
    ASSERT_TRUE(under("UI Root/MainUI")->activeSelf());
    play("tap GameScene/UI Root/MainUI/Sprite/ConQuest\nwaitscene World Map_Re 30\nwait 30\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(worldmap::StageMap::lastStageMap, "World Map_Re");
    EXPECT_TRUE(under("UI Root/StageSelectMapUI")->activeInHierarchy());
    // The new account's first territory: five story stages, the first one open.
    const std::string first = "OM_WM_ALL/WM_001/ButtonParent/1/Mark/";
    EXPECT_FALSE(map(first + "Fiter")->activeSelf());
    EXPECT_EQ(label(first + "Button/StageLabelSet/Label"), "S 0/5");
    EXPECT_EQ(label(first + "Button/Name"), "Territory 1");
    EXPECT_TRUE(map("OM_WM_ALL/WM_001/ButtonParent/2/Mark/Fiter")->activeSelf());
    EXPECT_FALSE(under("UI Root/StageSelectMapUI/left")->activeSelf());
    shot("world-map.png");

    play("tap GameScene/UI Root/StageSelectMapUI/right\nwait 1.5s\n");
    EXPECT_EQ(shell::StageSelectMapUI::CurSelectMorvneIndex, 1);
    EXPECT_NEAR(map("Main Camera")->transform()->localPosition().x, 20.5f, 1e-4f);
    EXPECT_TRUE(under("UI Root/StageSelectMapUI/left")->activeSelf());
    shot("world-map-realm2.png");
    play("tap GameScene/UI Root/StageSelectMapUI/left\nwait 1.5s\n");
    EXPECT_EQ(shell::StageSelectMapUI::CurSelectMorvneIndex, 0);
    EXPECT_NEAR(map("Main Camera")->transform()->localPosition().x, 0.0f, 1e-4f);

    play("tap GameScene/UI Root/StageSelectMapUI/Button_Town\nwaitscene 11010002 30\nwait 10\n");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(under("UI Root/MainUI")->activeSelf());
    EXPECT_FALSE(under("UI Root/StageSelectMapUI")->activeSelf());
}

TEST_F(WorldMapRoad, TheBarsBackButtonPanelLeadsHome) {
    loop.world().screen() = {1136, 640};
    play("tap GameScene/UI Root/MainUI/Sprite/Button_VIP\nwaitscene OM_Bar 30\n"
         "waitfor GameScene/UI Root/VelUI/SlavelyUI/BackButton 5\nwait 10\n"
         "tap GameScene/UI Root/VelUI/SlavelyUI/BackButton\nwaitscene 11010002 30\nwait 10\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(under("UI Root/VelUI/SlavelyUI")->activeSelf());
}

// The demo content without the raid's scene.
struct WorldMapRoadWithoutRaid : WorldMapRoad {
    WorldMapRoadWithoutRaid() : WorldMapRoad(contentWithoutScene("RaidMap")) {}
    ~WorldMapRoadWithoutRaid() override { std::filesystem::remove_all(contentWithoutScene("RaidMap")); }
};

// The raid button leading to a scene the content does not have: a tap on it leaves home as it
// was, both heroes still standing on the map (not handed back to the pool), the hub shown, and the
// log names the scene. (Its lock badge lifts once no tutorial runs; here it is lifted by hand.)
TEST_F(WorldMapRoadWithoutRaid, TheRaidButtonWithoutItsSceneKeepsTheHeroesAtHome) {
    loop.world().screen() = {1136, 640};
    shell::MainScene* before = home();
    ASSERT_EQ(before->listHeros.size(), 2u);
    under("UI Root/MainUI/Sprite/Button_Boss/Tutorial_IconLock")->setActive(false);
    play("tap GameScene/UI Root/MainUI/Sprite/Button_Boss\nwait 60\n");
    if (HasFatalFailure()) return;
    shot("hub-raid-missing.png");
    EXPECT_EQ(scene(), "11010002");
    EXPECT_EQ(home(), before);
    for (const auto& hero : before->listHeros) {
        ASSERT_TRUE(hero);
        EXPECT_TRUE(hero->activeInHierarchy()) << hero->name();
    }
    EXPECT_TRUE(under("UI Root/MainUI")->activeSelf());
    EXPECT_TRUE(engine::log::capturedContains("hub: the scene \"RaidMap\" is not in the content"));
}

}  // namespace
