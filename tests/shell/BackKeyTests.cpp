// The back key on the demo root scene: it answers the text dialog or asks whether to quit.
#include "support/DemoRoad.h"

#include "engine/Input.h"
#include "engine/ui/Label.h"
#include "shell/BackKey.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using shell::CustomDelegate;
using shell::PublicPopup;
using shell::PublicPopUpType;

namespace {

struct BackKey : testsupport::DemoRoad {
    PublicPopup* popup = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        DemoRoad::SetUp();
        popup = PublicPopup::My();
        ASSERT_NE(popup, nullptr);
        // Well past any check start-up made.
        loop.step(20);
    }
    CustomDelegate note(const char* what) {
        return CustomDelegate([this, what] { calls.push_back(what); });
    }
    // The key down for `frames` frames, then up.
    void press(int frames = 1) {
        loop.world().input().pressKey("escape");
        loop.step(frames);
        loop.world().input().releaseKey("escape");
        loop.step();
    }
    bool dialogShown() { return under("UI Root/PopUpUI/TextPopup21000")->activeInHierarchy(); }
    std::string dialogText() { return under("UI Root/PopUpUI/TextPopup21000/Label")->getComponent<engine::ui::Label>()->text(); }
    bool shown(const char* button) { return under(std::string("UI Root/PopUpUI/TextPopup21000/") + button)->activeInHierarchy(); }
};

}  // namespace

TEST_F(BackKey, AYesNoDialogIsAnsweredNo) {
    PublicPopup::yesAnoPopupOpen("?", note("yes"), note("no"));
    press();
    EXPECT_EQ(calls, (std::vector<std::string>{"no"}));
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(popup->curPopupType, PublicPopUpType::non);
}

TEST_F(BackKey, AnOkDialogIsAnsweredOk) {
    PublicPopup::okPopupOpen("!", note("ok"), note("no"));
    press();
    EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
    EXPECT_FALSE(dialogShown());
}

TEST_F(BackKey, WithNothingOpenItAsksToQuitAndYesQuits) {
    press();
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogText(), shell::LanguageMgr::Instance().getInCodeLanguageString(shell::BackKey::kQuitQuestion));
    EXPECT_EQ(dialogText(), "종료하시겠습니까?");  // the Korean device of the fixture
    EXPECT_TRUE(shown(PublicPopup::kYes));
    EXPECT_TRUE(shown(PublicPopup::kNo));
    EXPECT_FALSE(shown(PublicPopup::kOk));
    EXPECT_FALSE(loop.world().quitRequested());
    under("UI Root/PopUpUI/TextPopup21000/TextPopupButton1")->sendMessage("OnClick");
    EXPECT_TRUE(loop.world().quitRequested());
    EXPECT_TRUE(engine::log::capturedContains("quit requested"));
}

TEST_F(BackKey, ADetailPopupKeepsTheKeyQuiet) {
    PublicPopup::itemPublicPopupOpen(nullptr);
    press();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(popup->curPopupType, PublicPopUpType::item);
    EXPECT_FALSE(loop.world().quitRequested());
}

// Each answer of an OK dialog opens the next, so every accepted check is written down by frame.
TEST_F(BackKey, AHeldKeyActsEveryHundredAndFiftyMilliseconds) {
    std::vector<int64_t> frames;
    CustomDelegate again;
    again = CustomDelegate([&] {
        frames.push_back(loop.clock().frameCount());
        PublicPopup::okPopupOpen("!", again, nullptr);
    });
    PublicPopup::okPopupOpen("!", again, nullptr);
    const int64_t first = loop.clock().frameCount() + 1;
    press(61);
    // 150 ms is nine frames at 60 a second; the tenth is the first one past it.
    EXPECT_EQ(frames, (std::vector<int64_t>{first, first + 10, first + 20, first + 30, first + 40, first + 50, first + 60}));
}

TEST_F(BackKey, TwoPressesAHundredMillisecondsApartActOnce) {
    press();  // the quit question
    ASSERT_TRUE(dialogShown());
    loop.step(4);
    press();  // 100 ms after the first: not seen, the question stays
    EXPECT_TRUE(dialogShown());
    EXPECT_TRUE(calls.empty());
    loop.step(2);
    press();  // 150 ms have passed: this one answers No
    EXPECT_FALSE(dialogShown());
}

// A press of one frame is seen whatever frame it falls on, once the last press that acted is
// more than 150 ms behind it.
TEST_F(BackKey, AShortPressIsSeenOnEveryFrameOfTheCycle) {
    for (int wait = 0; wait < 10; ++wait) {
        calls.clear();
        PublicPopup::yesAnoPopupOpen("?", note("yes"), note("no"));
        loop.step(10 + wait);
        press();
        EXPECT_EQ(calls, (std::vector<std::string>{"no"})) << "after " << wait << " more frames";
    }
}
