/*
 * Plays a short input script against a menu with two overlapping buttons and checks which handlers
 * ran, and in what order. The script's input enters the world before each frame, the frame
 * delivers it to the buttons, and their onClick entries call methods on the "Log" object by name.
 * That object's component gathers the calls in one list, together with the back key it polls for
 * itself.
 */
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/input/InputScript.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::input::InputScript;

namespace {
class TapLog : public Behaviour {
public:
    // The scene's onClick entries name these methods as strings, so the names here and in kMenu
    // must stay the same.
    static void describe(TypeInfo<TapLog>& t) {
        t.base<Behaviour>();
        t.method("onStart", &TapLog::onStart);
        t.method("onBack", &TapLog::onBack);
    }
    std::vector<std::string> calls;
    // The argument is the object of the button that was pressed, not the one holding this log:
    // pressing "Start" records "start:Start".
    void onStart(GameObject* g) { calls.push_back(std::string("start:") + (g ? g->name() : "?")); }
    void onBack(GameObject* g) { calls.push_back(std::string("back:") + (g ? g->name() : "?")); }
    void update() override {
        if (world().input().backKeyDown()) calls.push_back("back key");
    }
};
ENGINE_COMPONENT(TapLog)

const char* kMenu = R"({"objects": [
  {"name": "UI Root", "layer": 5, "components": [{"type": "ui.Root"}, {"type": "ui.Panel"}], "children": [
    {"name": "Camera", "layer": 5, "components": [{"type": "ui.UICamera"}]},
    {"name": "Back", "layer": 5, "position": [0, 0, 0], "components": [
      {"type": "ui.Sprite", "fields": {"spriteName": "back", "width": 200, "height": 100, "depth": 1}},
      {"type": "ui.TouchArea"},
      {"type": "ui.Button", "fields": {"onClick": [{"target": "/Log", "method": "onBack"}]}}]},
    {"name": "Start", "layer": 5, "position": [0, 0, 0], "components": [
      {"type": "ui.Sprite", "fields": {"spriteName": "start", "width": 100, "height": 50, "depth": 5}},
      {"type": "ui.TouchArea"},
      {"type": "ui.Button", "fields": {"onClick": [{"target": "/Log", "method": "onStart"}]}}]}
  ]},
  {"name": "Log", "components": [{"type": "TapLog"}]}
]})";

// The script has to act before the step, so that the frame about to run sees its input.
void play(TestLoop& loop, InputScript& s, int frames) {
    for (int i = 0; i < frames; ++i) {
        s.beforeFrame(loop.world());
        loop.step();
    }
}
}  // namespace

TEST(ScriptedTaps, ATapOnAPathCallsItsHandlerAndAPointHitsTheTopmostWidget) {
    TestLoop loop;
    loop.world().screen() = {1136, 640};
    loop.writeContent("scenes/Menu.json", kMenu);
    ASSERT_TRUE(loop.world().loadSceneNow("Menu"));
    ASSERT_EQ(loop.world().contentErrors(), 0);
    loop.step();
    auto* log = GameObject::find("Log")->getComponent<TapLog>();
    InputScript s;
    // The centre of the screen has both buttons; "Start" is on top. The right part of "Back"
    // (x = 568 + 80) is outside "Start".
    ASSERT_TRUE(s.parse("tap UI Root/Back\nwait 3\ntap 568,320\nwait 3\ntap 648,320\nwait 3\nback\nwait 2\n"));
    // The waits add up to 11 frames (3 + 3 + 3 + 2); 16 leaves five for the three taps and the
    // back key.
    play(loop, s, 16);
    // The first tap names "Back" yet records "start:Start": a path only gives the place to tap,
    // and there "Start", with depth 5 over 1, lies on top. At x = 648 the tap is past the edge of
    // "Start" (568 + 50 = 618) but within "Back" (568 + 100 = 668).
    EXPECT_EQ(log->calls, (std::vector<std::string>{"start:Start", "start:Start", "back:Back", "back key"}))
        << ::testing::PrintToString(log->calls);
}
