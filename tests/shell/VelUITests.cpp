// The overlay "UI Root/VelUI" on the demo root scene: its text popup, the event-draw popup, the
// forwarding of the forge's result buttons and result icons, and the language suffix.
#include "shell/VelUI.h"

#include "shell/AutoXmlParser.h"
#include "shell/Forge.h"
#include "shell/IconInfo.h"
#include "shell/Item.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserSaveData.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using shell::VelUI;

namespace {

// The tests load the game's root scene and work on the overlay found in it, so they depend on the
// object names in the content. SetUp insists on a load without content errors and runs one frame
// before it asks for VelUI::My(). From there a test calls the overlay's methods, or taps a button
// by script, and follows the effect into the overlay's own popups, the forge or the public popup.
// Paths passed to at() and text() start at the overlay, and text() needs one that leads to a
// label.
struct Overlay : ::testing::Test {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    VelUI* ui = nullptr;

    void SetUp() override {
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        ASSERT_EQ(loop.world().contentErrors(), 0);
        loop.step();
        ui = VelUI::My();
        ASSERT_NE(ui, nullptr);
    }
    engine::GameObject* at(const std::string& path) {
        auto* t = ui->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    std::string text(const std::string& path) { return at(path)->getComponent<engine::ui::Label>()->text(); }
};

TEST_F(Overlay, ThePrizeCardOpensAloneTitledAndGrowsToFullSizeInUnderHalfASecond) {
    ui->OpenEventGachaPopup("DiaCard", "first");
    // The second call comes while the first card is still open, so the checks below also show that
    // the earlier card is hidden.
    ui->OpenEventGachaPopup("GoldCard", "+1,000");
    EXPECT_TRUE(at("EventGachaPopup")->activeSelf());
    engine::GameObject* card = at("EventGachaPopup/GoldCard");
    EXPECT_TRUE(card->activeSelf());
    for (const char* other : {"DiaCard", "HonorCard", "TicketCard", "PotionCard"})
        EXPECT_FALSE(at(std::string("EventGachaPopup/") + other)->activeSelf()) << other;
    EXPECT_EQ(text("EventGachaPopup/GoldCard/Charg_1/Title"), "+1,000");
    // The growth starts at a tenth of full size, and that scale is already set before a frame has
    // run.
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 0.1f);

    loop.step(12);  // 0.2 s
    const float midway = card->transform()->localScale().x;
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, 1.0f);
    // Together with the twelve frames before, this makes 28 frames, or 28/60 = 0.47 s. The card
    // must still be growing at the first check and be finished at this one.
    loop.step(16);  // 0.47 s
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().y, 1.0f);

    ui->ClosePopup();
    EXPECT_FALSE(at("EventGachaPopup")->activeSelf());
    // Cleared first, so the name found in the log can only come from the call that follows.
    engine::log::clearCaptured();
    ui->OpenEventGachaPopup("NoSuchCard", "x");
    EXPECT_TRUE(engine::log::capturedContains("NoSuchCard"));
}

TEST_F(Overlay, TheTextPopupShowsItsTextAndItsCloseButtonHidesIt) {
    loop.world().screen() = {1136, 640};
    ui->CreateTextPopup("안내");
    EXPECT_TRUE(at("TextPopup21000")->activeSelf());
    EXPECT_EQ(text("TextPopup21000/Label"), "안내");
    engine::input::InputScript script;
    ASSERT_TRUE(script.parse("tap GameScene/UI Root/VelUI/TextPopup21000/CloseButton\nwait 3\n"));
    for (int i = 0; i < 6; ++i) {
        // The input has to be fed in before the frame that handles it, so the script runs ahead of
        // step().
        script.beforeFrame(loop.world());
        loop.step();
    }
    EXPECT_FALSE(at("TextPopup21000")->activeSelf());
}

TEST_F(Overlay, TheForgesResultButtonsAreHandedToTheForge) {
    engine::log::clearCaptured();
    auto* back = loop.create("Back");
    ui->ForgeResultTouch(back);  // no forge scene: logged, nothing else
    EXPECT_TRUE(engine::log::capturedContains("Forge"));

    auto* forgeObject = loop.create("Forge");
    // A forge made by hand with just what the buttons act on: a result view, one smith with an
    // idle clip and the last draw as a callback.
    auto* forge = forgeObject->addComponent<shell::Forge>();
    auto* result = loop.create("Result", forgeObject->transform());
    auto* smith = loop.create("Smith", forgeObject->transform());
    auto* ani = smith->addComponent<engine::Animation>();
    engine::AnimationClip idle;
    idle.length = 2;
    ani->addClip(idle, "idle");
    ani->defaultClip = "idle";
    forge->resultView = result;
    forge->smiths = {ani};
    int draws = 0;
    forge->lastDraw = shell::CustomDelegate([&] { ++draws; });

    // The name of the touched object chooses the action. "Back" hides the result and returns the
    // smith to idle without a draw, "Reset" repeats the last draw, and another name changes
    // nothing, so the count stays at 1.
    ui->ForgeResultTouch(back);
    EXPECT_FALSE(result->activeSelf());
    EXPECT_TRUE(ani->isPlaying("idle"));
    EXPECT_EQ(draws, 0);
    ui->ForgeResultTouch(loop.create("Reset"));
    EXPECT_EQ(draws, 1);
    ui->ForgeResultTouch(loop.create("Other"));
    EXPECT_EQ(draws, 1);
}

TEST_F(Overlay, AResultIconOpensItsItemWithTheResultMarksHidden) {
    auto* popup = shell::PublicPopup::My();
    ASSERT_NE(popup, nullptr);
    // The marks are shown and the popup is hidden beforehand, so each state checked below must
    // have been changed by the touch.
    for (const char* mark : {"Item_Popup/Fail", "Item_Popup/Success", "Item_Popup/Great"})
        popup->transform()->find(mark)->gameObject()->setActive(true);
    popup->gameObject()->setActive(false);

    auto* icon = loop.create("ResultIcon");
    // The IconInfo sits on a child of the icon and not on the icon itself, so the touch has to
    // look below the object it is given.
    auto* info = loop.create("IconInfo", icon->transform())->addComponent<shell::IconInfo>();
    info->targetItem = std::make_shared<shell::Item>(99020001, 0.f, 0);
    ui->ResultIconTouch(icon);
    for (const char* mark : {"Item_Popup/Fail", "Item_Popup/Success", "Item_Popup/Great"})
        EXPECT_FALSE(popup->transform()->find(mark)->gameObject()->activeSelf()) << mark;
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->curPopupType, shell::PublicPopUpType::item);

    engine::log::clearCaptured();
    // Set back after the first touch, because a leftover item type would look as if the bare icon
    // had opened the popup.
    popup->curPopupType = shell::PublicPopUpType::non;
    ui->ResultIconTouch(loop.create("BareIcon"));
    EXPECT_TRUE(engine::log::capturedContains("no IconInfo"));
    EXPECT_EQ(popup->curPopupType, shell::PublicPopUpType::non);
}

TEST_F(Overlay, TheLanguageSuffixFollowsTheDeviceLanguageWithoutARecord) {
    using engine::platform::Platform;
    // The record is shared by the process, so it is kept here and put back at the end. It has to
    // be absent in between for the device language to decide.
    auto record = shell::UserData::userSaveData;
    shell::UserData::userSaveData.reset();
    Platform::install(std::make_unique<Platform>());
    // Korean has no suffix. The value 99 matches none of the other cases and shows that an unknown
    // language falls back to "eng".
    const std::pair<int, const char*> cases[] = {
        {Platform::kChinese, "ch"}, {Platform::kJapanese, "jpn"}, {Platform::kKorean, ""}, {Platform::kEnglish, "eng"}, {99, "eng"},
    };
    for (auto [language, suffix] : cases) {
        Platform::current().setSystemLanguage(language);
        EXPECT_EQ(VelUI::GetLanguageSub(), suffix) << language;
    }
    // Replaces the platform whose language the last case set to 99, so that value doesn't reach
    // other tests.
    Platform::install(std::make_unique<Platform>());
    shell::UserData::userSaveData = record;
}

}  // namespace
