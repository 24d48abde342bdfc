// The detail popups and the tip card on the demo content, as a player sees them: screenshots of
// the item popup's stat lines, the follower popup (its model copy is held; the software frames
// draw world objects beneath the UI) and a tip card.
#include "cutscenes/LoadingTip.h"
#include "cutscenes/RN_Mgr.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/draw/UiPass.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Each test gets a new fixture and so its own loop and storage folder contents to work on, while
// userInfo and the tip list are static and outlive it. SetUp brings the game to the login scene; a
// test then opens a window, takes a shot and checks both the object tree and the pixels.
struct PopupShots : ::testing::Test {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};

    void SetUp() override {
        // Set before the scene loads, so layout and screenshots use one fixed size and the pixel
        // counts stay comparable.
        loop.world().screen() = {1136, 640};
        engine::log::clearCaptured();
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        ASSERT_TRUE(loop.stepUntil([] { return engine::log::capturedContains("login check"); }, 1000));
        // The login scene closes every window as it opens, so the popups open after it.
        ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "LoginScene"; }, 200));
        loop.step();
        if (!shell::UserData::userInfo) shell::UserData::userInfo = shell::UserInfo::Create();
        // The tip list is static, so it is reset both before and after each test to keep one
        // test's tips out of the next.
        cutscenes::LoadingTip::resetList();
    }
    void TearDown() override { cutscenes::LoadingTip::resetList(); }
    // Paths are relative to the GameScene object, which must exist. An unknown path gives null,
    // and most callers use the result without a check, so a renamed object breaks them right here.
    engine::GameObject* under(const std::string& path) {
        auto* t = engine::GameObject::find("GameScene")->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Steps once so that a window just opened is laid out, asks for the capture, and steps again
    // before reading the file. The world is therefore two frames further on when it returns. Null
    // means the PNG could not be loaded, which the tests assert on first.
    std::unique_ptr<engine::draw::Canvas> shot(const std::string& name) {
        loop.step();
        engine::draw::FrameRenderer::of(loop.world()).captureScreenshot(name);
        loop.step();
        // A copy beside the build for a look at it.
        const std::filesystem::path kept = std::filesystem::path(MORVANE_BINARY_DIR) / "shots";
        std::filesystem::create_directories(kept);
        // This overload throws when the source is missing, so a capture that wrote no file ends
        // the test here, not with a null result. Overwriting lets the tests run again in the same
        // build folder.
        std::filesystem::copy_file(loop.storageDir() / name, kept / name, std::filesystem::copy_options::overwrite_existing);
        auto png = engine::draw::Canvas::loadPng(loop.storageDir() / name);
        return png ? std::make_unique<engine::draw::Canvas>(std::move(*png)) : nullptr;
    }
    // Light pixels inside a label's rectangle: its text is drawn.
    int lightPixels(const engine::draw::Canvas& png, const std::string& path) {
        auto* label = under(path)->getComponent<engine::ui::Label>();
        auto rect = engine::draw::UiPass::screenRect(loop.world(), *label, png.height());
        // A label without a screen rectangle counts as having no light pixels, so the caller's
        // minimum fails.
        if (!rect) return 0;
        // Only bits 8 to 15 of a pixel are looked at: a value of 200 there counts, 180 does not,
        // and the other channels have no influence.
        int light = 0;
        for (int y = rect->y; y < rect->y + rect->h; ++y)
            for (int x = rect->x; x < rect->x + rect->w; ++x)
                if (((png.pixel(x, y) >> 8) & 0xff) > 180) ++light;
        return light;
    }
};

}  // namespace

TEST_F(PopupShots, TheItemPopupShowsItsStatLines) {
    shell::PublicPopup::itemPublicPopupOpen(std::make_shared<shell::Item>(99021001, "k:1", 1.0f, 0));
    auto png = shot("item-popup.png");
    ASSERT_TRUE(png);
    const std::string box = "UI Root/PopUpUI/Item_Popup/LabelSet/arms/";
    // The text is compared exactly on the label, while the pixel counts only show that something
    // light was drawn in each rectangle. More than 10 pixels are asked for, so a few stray ones do
    // not pass as text.
    EXPECT_EQ(under(box + "att")->getComponent<engine::ui::Label>()->text(), "25");
    for (const char* line : {"att", "attup", "sub2", "upgradeNumLabel"}) EXPECT_GT(lightPixels(*png, box + line), 10) << line;
    EXPECT_GT(lightPixels(*png, "UI Root/PopUpUI/Item_Popup/LabelSet/name"), 10);
}

TEST_F(PopupShots, TheFollowerPopupHoldsItsModelAndShowsItsLines) {
    shell::PublicPopup::monPublicPopupOpen(std::make_shared<shell::Monster>(99050001, "m:1", 0.0f, 0));
    auto png = shot("follower-popup.png");
    ASSERT_TRUE(png);
    auto* holder = under("UI Root/PopUpUI/Fallower_Popup_Cha/Main/CharParent")->transform();
    // The screenshot cannot prove the model is there, so the object tree is checked instead:
    // exactly one child, with a renderer somewhere in it.
    ASSERT_EQ(holder->childCount(), 1);
    EXPECT_NE(holder->child(0)->gameObject()->getComponentInChildren<engine::Renderer>(), nullptr);
    EXPECT_GT(lightPixels(*png, "UI Root/PopUpUI/Fallower_Popup_Cha/Main/LabelSet/Name"), 10);
}

TEST_F(PopupShots, ATipCardWaitsForItsTap) {
    shell::UserData::userInfo->tutorialListInfo.push_back("210001");
    engine::GameObject* card = under("UI Root/RN_UI/LoadingTip");
    // Whether a load shows a card depends on the random numbers, so seeds 1 to 199 are tried in
    // turn until one does. Reseeding before each load makes the search repeatable, and the
    // assertion after the loop catches the case where no seed worked.
    for (uint64_t seed = 1; seed < 200 && !card->activeSelf(); ++seed) {
        engine::Random::seed(seed);
        cutscenes::RN_Mgr::LoadLevel("11010002");
        loop.step();
        // A card that is not up after the first frame gets three more before the next seed is
        // tried.
        if (!card->activeSelf()) loop.step(3);
    }
    ASSERT_TRUE(card->activeSelf());
    auto png = shot("loading-tip.png");
    ASSERT_TRUE(png);
    // The shot has moved the world on by two frames without any tap, and the card must still be
    // up.
    EXPECT_TRUE(card->activeInHierarchy());
    EXPECT_TRUE(under("UI Root/RN_UI/LoadingTip/Background_1")->activeInHierarchy());
    EXPECT_GT(lightPixels(*png, "UI Root/RN_UI/LoadingTip/DescriptionLabel"), 10);
}
