// The overlay's resource bar on the demo content with the local server: a refresh copies the new
// account's figures into the bar, whose icons take their atlas by name, and a screenshot shows it.
#include "server/CLogicClients.h"
#include "shell/ResLabel.h"
#include "shell/UIAtlasManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/draw/UiPass.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

uint8_t channel(uint32_t argb, int shift) { return static_cast<uint8_t>((argb >> shift) & 0xff); }

}  // namespace

TEST(ResourceBar, ARefreshFillsTheBarFromTheServerAndTheScreenshotShowsIt) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    loop.world().screen() = {1136, 640};
    engine::log::clearCaptured();
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    ASSERT_EQ(loop.world().contentErrors(), 0);
    // The login check prepares the server's save files: a new account.
    ASSERT_TRUE(loop.stepUntil([] { return engine::log::capturedContains("login check"); }, 1000));
    // A figure with two separators in the stored user record, which the record route answers from.
    auto stored = engine::parseJson(engine::files::read(loop.storageDir() / "UserInfo.dat").value_or(""));
    ASSERT_TRUE(stored && stored->is_object());
    (*stored)["gold"] = 1234567;
    ASSERT_TRUE(engine::files::writeAtomic(loop.storageDir() / "UserInfo.dat", stored->dump() + "\n"));
    auto& server = *server::CLogicClients::Instance();
    ASSERT_NE(shell::UIAtlasManager::my.get(), nullptr);

    auto* vel = engine::GameObject::find("GameScene")->transform()->find("UI Root/VelUI");
    engine::GameObject* bar = vel->find("ResourceTap")->gameObject();
    ASSERT_FALSE(bar->activeSelf());
    bar->setActive(true);
    shell::VelLib::ResetPublicResource();

    auto figure = [&](const char* path) { return bar->transform()->find(path)->gameObject()->getComponent<engine::ui::Label>()->text(); };
    EXPECT_EQ(figure("ResourceTap/Gold/GLabel"), "1,234,567");
    EXPECT_EQ(figure("ResourceTap/Honor/FLabel"), shell::ResLabel::figureText(server.userinfo.honor));
    EXPECT_EQ(figure("ResourceTap/Dia/DLabel"), shell::ResLabel::figureText(server.userinfo.diamond));
    EXPECT_EQ(figure("ResourceTap/Ticket/Label"), shell::ResLabel::figureText(server.userinfo.plunderTicket));
    EXPECT_EQ(shell::UserData::userInfo->resourcesGet(shell::ResourcesName::gold), 1234567);

    // Shown, the bar's sprites took the atlas that holds their names.
    auto* goldIcon = bar->transform()->find("ResourceTap/Gold")->gameObject()->getComponent<engine::ui::Sprite>();
    EXPECT_EQ(goldIcon->atlasName(), "Resource");
    EXPECT_FALSE(goldIcon->isDisable);

    engine::draw::FrameRenderer::of(loop.world()).captureScreenshot("resource-bar.png");
    loop.step();
    auto shot = engine::draw::Canvas::loadPng(loop.storageDir() / "resource-bar.png");
    ASSERT_TRUE(shot);
    // The gold icon is drawn from the atlas image: its centre is the coin's gold, not a name colour.
    auto rect = engine::draw::UiPass::screenRect(loop.world(), *goldIcon, shot->height());
    ASSERT_TRUE(rect);
    const uint32_t centre = shot->pixel(rect->x + rect->w / 2, rect->y + rect->h / 2);
    EXPECT_GT(channel(centre, 16), 200) << std::hex << centre;  // red
    EXPECT_GT(channel(centre, 8), 150) << std::hex << centre;   // green
    EXPECT_LT(channel(centre, 0), 100) << std::hex << centre;   // blue
    // The gold figure is written: its label's rectangle holds light text pixels on the dark bar.
    auto* goldLabel = bar->transform()->find("ResourceTap/Gold/GLabel")->gameObject()->getComponent<engine::ui::Label>();
    auto labelRect = engine::draw::UiPass::screenRect(loop.world(), *goldLabel, shot->height());
    ASSERT_TRUE(labelRect);
    int light = 0;
    for (int y = labelRect->y; y < labelRect->y + labelRect->h; ++y)
        for (int x = labelRect->x; x < labelRect->x + labelRect->w; ++x)
            if (channel(shot->pixel(x, y), 8) > 180) ++light;
    EXPECT_GT(light, 20);

    // Home: its controller closes the shared windows and turns on atlas switching, and its gold
    // figure shows the refreshed amount.
    engine::ui::Sprite::isStarted = false;
    ASSERT_TRUE(loop.world().loadSceneNow("11010002"));
    loop.step(2);
    EXPECT_TRUE(engine::ui::Sprite::isStarted);
    auto* home = engine::GameObject::find("11010002");
    ASSERT_NE(home, nullptr);
    auto* homeGold = home->transform()->find("PlaceholderUI/Gold/GLabel")->gameObject();
    EXPECT_EQ(homeGold->getComponent<engine::ui::Label>()->text(), "1,234,567");
    EXPECT_FALSE(engine::GameObject::find("GameScene")->transform()->find("UI Root/PopUpUI")->gameObject()->activeSelf());
    engine::ui::Sprite::isStarted = false;
}
