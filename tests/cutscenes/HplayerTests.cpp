// The opening-movie step: the prompt's yes/no dialog on a small root scene with the shared text
// dialog, what each answer leaves for a movie player later in the run, and the movie player's
// full-screen video whose end (the app's resume) ends the step.
#include "cutscenes/Hplayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "shell/HandOver.h"
#include "shell/PublicPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;
using cutscenes::Hplayer;
using engine::platform::Platform;
using shell::PublicPopup;

namespace {

int g_steps = 0;
std::string nextNone() { return "end"; }
void countStep() { ++g_steps; }

const char* kRoot = R"({"objects": [{"name": "GameScene", "children": [{"name": "UI Root", "children": [
  {"name": "PopUpUI", "components": [{"type": "PublicPopup"}], "children": [
    {"name": "TextPopup21000", "active": false, "children": [
      {"name": "Label", "components": [{"type": "ui.Label"}]},
      {"name": "TextPopupButton1"}, {"name": "TextPopupButton2"}, {"name": "TextPopupButton3"}]}]}]}]}]})";

struct OpeningMovie : ::testing::Test {
    TestLoop loop;

    void SetUp() override {
        Platform::install(std::make_unique<Platform>());
        loop.writeContent("scenes/Root.json", kRoot);
        loop.writeContent("Resources/Video/opening.json", R"({"length": 0.5})");
        ASSERT_TRUE(loop.world().loadSceneNow("Root"));
        loop.world().dontDestroyOnLoad(GameObject::find("GameScene"));
        loop.step();
        shell::HandOver::installTutorials(nextNone, countStep);
        g_steps = 0;
        Hplayer::isPlay = false;
        log::clearCaptured();
    }
    void TearDown() override {
        shell::HandOver::installTutorials(nullptr, nullptr);
        Hplayer::isPlay = false;
    }
    Hplayer* player(const std::string& name, const std::string& video = "") {
        auto* h = loop.create(name)->addComponent<Hplayer>();
        h->videoName = video;
        return h;
    }
    GameObject* dialog() { return PublicPopup::My()->transform()->find("TextPopup21000")->gameObject(); }
    void press(const char* button) {
        PublicPopup::My()->popupButtonEvent(dialog()->transform()->find(button)->gameObject());
    }
};

}  // namespace

// Both answers: the dialog with its text, the prompt renamed once it saw the dialog open, the step
// ended the frame after the answer and the app let run in the background again; Yes opens the
// link (a setting) and is remembered, No is not.
TEST_F(OpeningMovie, ThePromptEndsTheStepWhateverTheAnswer) {
    struct Case {
        const char* button;
        bool yes;
    };
    for (const Case& c : {Case{"TextPopupButton2", false}, Case{"TextPopupButton1", true}}) {
        SCOPED_TRACE(c.button);
        g_steps = 0;
        Hplayer::isPlay = false;
        loop.world().settings().setString(Hplayer::kVideoUrlKey, "https://video.example.com/opening");
        Hplayer* prompt = player(Hplayer::kPromptName);
        loop.step();
        EXPECT_FALSE(Platform::current().runInBackground());
        EXPECT_TRUE(dialog()->activeSelf());
        EXPECT_EQ(dialog()->transform()->find("Label")->gameObject()->getComponent<ui::Label>()->text(),
                  "오프닝 동영상을 보시겠습니까?");
        EXPECT_TRUE(prompt->isOk);
        EXPECT_EQ(prompt->gameObject()->name(), "");
        loop.step(3);
        EXPECT_EQ(g_steps, 0) << "the step waits for the answer";
        const size_t links = Platform::current().openedUrls().size();
        press(c.button);
        loop.step();
        EXPECT_EQ(g_steps, 1);
        EXPECT_TRUE(Platform::current().runInBackground());
        EXPECT_EQ(Hplayer::isPlay, c.yes);
        EXPECT_EQ(Platform::current().openedUrls().size(), links + (c.yes ? 1 : 0));
        if (c.yes) {
            EXPECT_EQ(Platform::current().openedUrls().back(), "https://video.example.com/opening");
        }
        loop.step(3);
        EXPECT_EQ(g_steps, 1) << "once";
        loop.world().destroy(prompt->gameObject());
        loop.step();
    }
}

// A movie player: without a Yes it ends the step at once and plays nothing; with it the video plays
// full screen and its end (the resume) ends the step; a video without its description ends at once.
TEST_F(OpeningMovie, TheMoviePlayerPlaysOnlyAfterAYes) {
    struct Case {
        const char* what;
        bool isPlay;
        const char* video;
        int stepsAtStart, framesToEnd;
    };
    const Case cases[] = {
        {"no Yes", false, "opening", 1, 0},
        {"Yes", true, "opening", 0, 30},
        {"Yes, no description", true, "missing", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_steps = 0;
        Hplayer::isPlay = c.isPlay;
        log::clearCaptured();
        Hplayer* movie = player("Movie", c.video);
        loop.step();
        EXPECT_EQ(g_steps, c.stepsAtStart);
        EXPECT_EQ(movie->isMoPlayer, c.isPlay);
        EXPECT_EQ(log::capturedContains("video '" + std::string(c.video) + "' plays"), c.isPlay);
        if (c.framesToEnd > 0) {
            loop.step(c.framesToEnd - 1);
            if (c.framesToEnd > 1) {
                EXPECT_EQ(g_steps, 0) << "not while it plays";
            }
            loop.step();
            EXPECT_EQ(g_steps, 1);
            EXPECT_FALSE(movie->isMoPlayer);
        }
        loop.step(3);
        EXPECT_EQ(g_steps, 1);
        loop.world().destroy(movie->gameObject());
        loop.step();
    }
    EXPECT_TRUE(log::capturedContains("video 'missing' has no description"));
}
