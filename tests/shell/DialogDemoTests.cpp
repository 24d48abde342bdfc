// The shared dialogs on the demo content: a Yes/No dialog answered by a scripted tap on its button.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/draw/UiPass.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "shell/AutoXmlParser.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using shell::CustomDelegate;
using shell::PublicPopup;
using shell::PublicPopUpType;

namespace {
// Scene path of the dialog panel. The test appends "/Label" and "/TextPopupButton1" to it, so the
// look-ups and the scripted tap all depend on this one path.
const char* kDialog = "GameScene/UI Root/PopUpUI/TextPopup21000";
}

TEST(DialogDemo, ATapOnYesClosesTheDialogThenCallsBackInOrder) {
    TestLoop loop{TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    loop.world().screen() = {1136, 640};
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    ASSERT_EQ(loop.world().contentErrors(), 0);
    // The sheets load over several frames. The null check comes first because Instance may not
    // exist during the early steps, and the limit of 1000 steps makes a stalled load fail the test
    // instead of hanging it.
    ASSERT_TRUE(loop.stepUntil([] { return shell::AutoXmlParser::Instance && shell::AutoXmlParser::Instance->isInit; }, 1000));
    // Start-up goes on to the login scene, which closes every open window as it opens.
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "LoginScene"; }, 100));
    // One more frame lets the login scene finish opening, so that its closing of windows cannot
    // take away the dialog opened below.
    loop.step();
    PublicPopup* popup = PublicPopup::My();
    ASSERT_NE(popup, nullptr);
    GameObject* panel = popup->transform()->find("TextPopup21000")->gameObject();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());

    std::vector<std::string> calls;
    // Builds a callback that records its name, whether the panel is active and the popup type at
    // the moment of the call, for example "yes hidden 0". It refers to the local list, so it must
    // not outlive this test.
    auto seen = [&](const char* name) {
        return CustomDelegate([&calls, panel, popup, name] {
            calls.push_back(std::string(name) + (panel->activeSelf() ? " shown " : " hidden ") +
                            std::to_string(static_cast<int>(popup->curPopupType)));
        });
    };
    const std::string text = shell::LanguageMgr::Instance().getInCodeLanguageString("다이아가 부족합니다");
    PublicPopup::yesAnoPopupOpen(text, seen("yes"), seen("no"));
    popup->publicPopupDelegate += seen("close");
    EXPECT_EQ(GameObject::find((std::string(kDialog) + "/Label").c_str())->getComponent<ui::Label>()->text(), text);

    // The capture is requested before the step, since the step draws the frame that gets written;
    // the file can be read after it.
    draw::FrameRenderer::of(loop.world()).captureScreenshot("dialog-open.png");
    loop.step();
    auto shot = draw::Canvas::loadPng(loop.storageDir() / "dialog-open.png");
    ASSERT_TRUE(shot);
    // The Yes button is drawn where the tap will land: its rectangle holds a colour other than
    // the dialog's own background.
    auto* yes = GameObject::find((std::string(kDialog) + "/TextPopupButton1").c_str());
    // The image height is passed in so that the rectangle comes out in the pixel coordinates of
    // this screenshot.
    auto rect = draw::UiPass::screenRect(loop.world(), *yes->getComponent<ui::Widget>(), shot->height());
    ASSERT_TRUE(rect);
    EXPECT_NE(shot->pixel(rect->x + 4, rect->y + 4), shot->pixel(rect->x - 20, rect->y - 20));

    input::InputScript script;
    ASSERT_TRUE(script.parse(std::string("tap ") + kDialog + "/TextPopupButton1\nwait 3\n"));
    // The script has to feed its input before the frame that consumes it. Six frames leave room
    // for the tap and the three frames of waiting.
    for (int i = 0; i < 6; ++i) {
        script.beforeFrame(loop.world());
        loop.step();
    }
    // This fixes the closing order: the panel is hidden first, then the close callback runs while
    // the type is still 4, then the type drops to 0 and the yes callback runs. A callback may
    // therefore open a new dialog state without it being reset afterwards. The no callback leaves
    // no entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"close hidden 4", "yes hidden 0"}));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(popup->curPopupType, PublicPopUpType::non);
}
