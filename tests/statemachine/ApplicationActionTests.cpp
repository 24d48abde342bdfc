// The actions that reach beyond the scene's objects: scene loading and queries, the app's life,
// the game clock and the global render settings.
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "statemachine/AnyState.h"
#include "statemachine/State.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/StateTransition.h"
#include "statemachine/action/CanStreamedLevelBeLoaded.h"
#include "statemachine/action/EnableFog.h"
#include "statemachine/action/GetKey.h"
#include "statemachine/action/GetLoadedLevel.h"
#include "statemachine/action/GetStreamProgressForLevel.h"
#include "statemachine/action/HasProLicense.h"
#include "statemachine/action/LoadLevel.h"
#include "statemachine/action/OpenURL.h"
#include "statemachine/action/Quit.h"
#include "statemachine/action/RunInBackground.h"
#include "statemachine/action/SetAmbientLight.h"
#include "statemachine/action/SetCaptureFramerate.h"
#include "statemachine/action/SetFlareFadeSpeed.h"
#include "statemachine/action/SetFlareStrength.h"
#include "statemachine/action/SetFogColor.h"
#include "statemachine/action/SetFogDensity.h"
#include "statemachine/action/SetFogEndDistance.h"
#include "statemachine/action/SetFogMode.h"
#include "statemachine/action/SetFogStartDistance.h"
#include "statemachine/action/SetHaloStrength.h"
#include "statemachine/action/SetSkybox.h"
#include "statemachine/action/SetTimeScale.h"
#include "TestNodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace sm = StateMachine;
namespace act = StateMachine::Action;
using engine::platform::Platform;

namespace {

// Fixture with a small game of its own: two scenes in the build list, one sky material and a new
// platform object. The actions are mostly entered by hand, and the effect is read from the world,
// the platform or the render settings. The tests about stepping use `runnerWith` below, where the
// loop drives the action.
class ApplicationActions : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        // The platform is shared by the whole process and records opened links, so each test
        // starts with an empty one and `TearDown` leaves another behind.
        Platform::install(std::make_unique<Platform>());
        loop.writeContent("scenes/build.json", R"(["First", "Second"])");
        loop.writeContent("scenes/First.json", R"({"objects": [{"name": "Gate"}]})");
        loop.writeContent("scenes/Second.json", R"({"objects": [{"name": "Keep"}]})");
        loop.writeContent("Resources/Sky/Dusk.mat", R"({"colors": {"_Tint": [1, 0.5, 0, 1]}})");
        // The restart comes after the content is written, so the world starts with the build list
        // and scenes in place.
        loop.restart();
        ASSERT_TRUE(loop.world().loadSceneNow("First"));
    }
    void TearDown() override { Platform::install(std::make_unique<Platform>()); }
    // Asks the world anew at each call, because loading a scene changes the active one.
    std::string sceneName() { return loop.world().activeScene()->name(); }
    engine::TestLoop loop;
};

TEST_F(ApplicationActions, LoadLevelSwitchesAtTheFramesEndAndAMissingSceneLeavesTheSceneAsItIs) {
    auto missing = sm::makeNode<act::LoadLevel>();
    missing->level->SetValue("Nowhere");
    missing->OnEnter();
    EXPECT_TRUE(missing->IsFinished());
    // The frame gives a wrongly queued load the chance to happen before the scene is checked.
    loop.step();
    EXPECT_EQ(sceneName(), "First");
    EXPECT_NE(engine::GameObject::find("Gate"), nullptr);
    EXPECT_GE(engine::log::capturedCount("Nowhere"), 1u);

    auto load = sm::makeNode<act::LoadLevel>();
    load->level->SetValue("Second");
    load->OnEnter();
    // The entry merely queues the switch. Until the frame ends, the old scene and its objects are
    // still there, so code that runs later in the same frame can go on using them.
    EXPECT_EQ(sceneName(), "First");
    loop.step();
    EXPECT_EQ(sceneName(), "Second");
    auto name = sm::makeNode<act::GetLoadedLevel>();
    name->OnEnter();
    EXPECT_EQ(name->_name->Value(), "Second");
}

TEST_F(ApplicationActions, EmptyLevelNamesAndLinksDisableTheirActions) {
    // The factories return the base type, so actions of unrelated classes fit in one table. None
    // sets its text parameter: a node made this way starts with an empty one, which is the case
    // under test.
    struct Case {
        const char* type;
        const char* what;
        std::function<std::unique_ptr<sm::StateAction>()> make;
    } cases[] = {
        {"LoadLevel", "level name", [] { return std::unique_ptr<sm::StateAction>(sm::makeNode<act::LoadLevel>()); }},
        {"CanStreamedLevelBeLoaded", "level name",
         [] { return std::unique_ptr<sm::StateAction>(sm::makeNode<act::CanStreamedLevelBeLoaded>()); }},
        {"GetStreamProgressForLevel", "level name",
         [] { return std::unique_ptr<sm::StateAction>(sm::makeNode<act::GetStreamProgressForLevel>()); }},
        {"OpenURL", "url", [] { return std::unique_ptr<sm::StateAction>(sm::makeNode<act::OpenURL>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto a = c.make();
        a->OnEnter();
        EXPECT_FALSE(a->enabled);
        // Disabled is not the same as finished: an action that refuses to run does not report that
        // its work is done.
        EXPECT_FALSE(a->IsFinished());
        EXPECT_EQ(engine::log::capturedCount(std::string("Could not execute StateMachine.Action.") + c.type +
                                             ", because the " + c.what + " is empty. Action disabled!"),
                  1u);
    }
    // A load would take effect at the end of a frame, so one has to pass before the scene can be
    // said to have stayed.
    loop.step();
    EXPECT_EQ(sceneName(), "First");
    EXPECT_TRUE(Platform::current().openedUrls().empty());
}

TEST_F(ApplicationActions, SceneQueriesAnswerForScenesThatExist) {
    struct Case {
        const char* level;
        bool loadable;
        float progress;
    } cases[] = {{"Second", true, 1}, {"Nowhere", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto can = sm::makeNode<act::CanStreamedLevelBeLoaded>();
        can->level->SetValue(c.level);
        // Starts as the opposite of the answer, so an action that stores nothing fails in both
        // cases.
        can->store->SetValue(!c.loadable);
        can->OnEnter();
        EXPECT_EQ(can->store->Value(), c.loadable);
        auto progress = sm::makeNode<act::GetStreamProgressForLevel>();
        progress->level->SetValue(c.level);
        // Halfway between the two possible answers, 1 for a scene that exists and 0 for one that
        // does not.
        progress->store->SetValue(0.5f);
        progress->OnEnter();
        EXPECT_FLOAT_EQ(progress->store->Value(), c.progress);
    }
}

TEST_F(ApplicationActions, TheAppsLifeGoesThroughThePlatform) {
    ::unsetenv("MORVANE_OPEN_URLS");  // links are recorded and logged, never launched here
    auto open = sm::makeNode<act::OpenURL>();
    open->url->SetValue("https://example.org/guide");
    open->OnEnter();
    EXPECT_TRUE(open->IsFinished());
    // A link that is not http or https still finishes the action and still enters the platform's
    // list. The refusal can be told from the log line alone.
    auto refused = sm::makeNode<act::OpenURL>();
    refused->url->SetValue("file:///etc/passwd");
    refused->OnEnter();
    EXPECT_TRUE(refused->IsFinished());
    EXPECT_EQ(Platform::current().openedUrls(),
              (std::vector<std::string>{"https://example.org/guide", "file:///etc/passwd"}));
    EXPECT_EQ(engine::log::capturedCount("open link https://example.org/guide (not launched"), 1u);
    EXPECT_EQ(engine::log::capturedCount("open link refused (not an http or https link): file:///etc/passwd"), 1u);

    auto background = sm::makeNode<act::RunInBackground>();
    background->state->SetValue(false);
    background->OnEnter();
    EXPECT_FALSE(Platform::current().runInBackground());
    EXPECT_TRUE(background->IsFinished());

    auto pro = sm::makeNode<act::HasProLicense>();
    // Set to true first, so that the false below has to come from the action.
    pro->store->SetValue(true);
    pro->OnEnter();
    EXPECT_FALSE(pro->store->Value());

    EXPECT_FALSE(loop.world().quitRequested());
    auto quit = sm::makeNode<act::Quit>();
    quit->OnEnter();
    EXPECT_TRUE(quit->IsFinished());
    // Quitting is a request kept by the world. The action itself returns normally, and the test
    // goes on running.
    EXPECT_TRUE(loop.world().quitRequested());
}

// A runner whose default state holds the actions `fill` adds, then a probe that counts the
// steps; with `reenter` the state goes back to itself at every step.
sm::StateMachineBehaviour* runnerWith(engine::TestLoop& loop, std::function<void(sm::State&)> fill,
                                      bool reenter = false) {
    auto asset = std::make_shared<sm::StateMachine>();
    asset->name = "Clock";
    asset->AddState<sm::AnyState>("Any", "any");
    auto* s = asset->AddState("Run", "run");
    s->isDefaultState = true;
    // The caller's actions are added ahead of the probe, and the state is complete before the
    // runner receives the asset.
    fill(*s);
    auto* probe = s->AddAction<fsm_test::Probe>();
    probe->name = "steps";
    probe->everyFrame = true;
    // The transition has no conditions, so nothing holds it back and the state is left and entered
    // again at each step.
    if (reenter) s->AddTransition(s);
    auto* r = loop.create("Runner")->addComponent<sm::StateMachineBehaviour>();
    r->SetStateMachine(asset);
    return r;
}

TEST_F(ApplicationActions, TimeScaleZeroFreezesGameTimeWhileTheStepsGoOn) {
    // The journal is shared by the tests that use probes, so old entries would spoil the count.
    fsm_test::journal().clear();
    runnerWith(loop, [](sm::State& s) { s.AddAction<act::SetTimeScale>()->timeScale->SetValue(0.0f); });
    // Three frames are one step of the runner, enough to enter the state and set the scale. The
    // time is read after that, once it stands still.
    loop.step(3);
    const double frozen = loop.world().clock().time();
    EXPECT_DOUBLE_EQ(loop.world().clock().timeScale(), 0);
    loop.step(30);
    EXPECT_DOUBLE_EQ(loop.world().clock().time(), frozen);
    // The runner counts frames, not game time: thirty frames with the clock at rest still bring
    // ten updates, one every third frame. If steps followed the scaled time, a graph that sets the
    // scale to 0 could never set it back.
    EXPECT_EQ(std::count(fsm_test::journal().begin(), fsm_test::journal().end(), "update:steps"), 10);
}

TEST_F(ApplicationActions, ACaptureRateFixesTheFrameLength) {
    auto rate = sm::makeNode<act::SetCaptureFramerate>();
    rate->framerate->SetValue(20);
    rate->OnEnter();
    EXPECT_FALSE(rate->IsFinished());
    const double before = loop.world().clock().time();
    loop.step(4);
    // Four frames at a rate of 20 last 0.05 s each, together 0.2 s, whatever the real time between
    // them.
    EXPECT_NEAR(loop.world().clock().time() - before, 0.2, 1e-9);
    rate->framerate->SetValue(0);
    // No runner drives this action, so it has to be entered again to write the new rate. 0 ends
    // the fixed length: six ordinary frames of 1/60 s add 0.1 s, which makes 0.3 in all.
    rate->OnEnter();
    loop.step(6);
    EXPECT_NEAR(loop.world().clock().time() - before, 0.3, 1e-9);
}

TEST_F(ApplicationActions, AnEmptyKeyNameIsReportedOnceForTheLifeOfTheRunner) {
    // `keyName` is left empty, and the last argument makes the state re-enter itself.
    runnerWith(
        loop, [](sm::State& s) { s.AddAction<act::GetKey>()->store->SetValue(true); }, true);
    // A key is really down, so the input cannot be the reason why the action does nothing.
    loop.world().input().pressKey("space");
    loop.step(30);  // the state is entered again at every step
    // Thirty frames bring about ten entries but a single message, so the action stays disabled
    // when its state is entered again.
    EXPECT_EQ(engine::log::capturedCount("Could not execute StateMachine.Action.GetKey, because the keyName "
                                         "parameter is empty. Action disabled!"),
              1u);
}

TEST_F(ApplicationActions, EachRenderSettingActionWritesItsSetting) {
    // A reference to the live settings. The `written` lambdas read through it, so they see each
    // change at once.
    auto& rs = engine::RenderSettings::current();
    const engine::Color amber{1, 0.5f, 0, 1};
    struct Case {
        const char* type;
        std::function<std::unique_ptr<sm::StateAction>()> make;
        std::function<bool()> written;
    } cases[] = {
        {"EnableFog", [] { auto a = sm::makeNode<act::EnableFog>(); a->value->SetValue(true); return std::unique_ptr<sm::StateAction>(std::move(a)); },
         [&] { return rs.fog; }},
        {"SetFogMode", [] { auto a = sm::makeNode<act::SetFogMode>(); a->mode = 1; return std::unique_ptr<sm::StateAction>(std::move(a)); },
         [&] { return rs.fogMode == engine::RenderSettings::FogMode::Linear; }},
        {"SetFogColor", [&] { auto a = sm::makeNode<act::SetFogColor>(); a->color->SetValue(amber); return std::unique_ptr<sm::StateAction>(std::move(a)); },
         [&] { return rs.fogColor == amber; }},
        {"SetFogDensity", [] { auto a = sm::makeNode<act::SetFogDensity>(); a->density->SetValue(0.25f); return std::unique_ptr<sm::StateAction>(std::move(a)); },
         [&] { return rs.fogDensity == 0.25f; }},
        {"SetFogStartDistance", [] { auto a = sm::makeNode<act::SetFogStartDistance>(); a->startDistance->SetValue(12.0f); return std::unique_ptr<sm::StateAction>(std::move(a)); },
         [&] { return rs.fogStartDistance == 12.0f; }},
        {"SetFogEndDistance", [] { auto a = sm::makeNode<act::SetFogEndDistance>(); a->endDistance->SetValue(80.0f); return std::unique_ptr<sm::StateAction>(std::move(a)); },
         [&] { return rs.fogEndDistance == 80.0f; }},
        {"SetAmbientLight", [&] { auto a = sm::makeNode<act::SetAmbientLight>(); a->color->SetValue(amber); return std::unique_ptr<sm::StateAction>(std::move(a)); },
         [&] { return rs.ambientLight == amber; }},
        {"SetFlareFadeSpeed", [] { auto a = sm::makeNode<act::SetFlareFadeSpeed>(); a->speed->SetValue(9.0f); return std::unique_ptr<sm::StateAction>(std::move(a)); },
         [&] { return rs.flareFadeSpeed == 9.0f; }},
        {"SetFlareStrength", [] { auto a = sm::makeNode<act::SetFlareStrength>(); a->strength->SetValue(0.3f); return std::unique_ptr<sm::StateAction>(std::move(a)); },
         [&] { return rs.flareStrength == 0.3f; }},
        {"SetHaloStrength", [] { auto a = sm::makeNode<act::SetHaloStrength>(); a->strength->SetValue(2.0f); return std::unique_ptr<sm::StateAction>(std::move(a)); },
         [&] { return rs.haloStrength == 2.0f; }},
        {"SetSkybox", [] { auto a = sm::makeNode<act::SetSkybox>(); a->skybox->SetValue("Sky/Dusk"); return std::unique_ptr<sm::StateAction>(std::move(a)); },
         [&] { return rs.skybox && rs.skybox->getColor("_Tint") == engine::Color{1, 0.5f, 0, 1}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The setting must not have the wanted value beforehand, or the check after the entry
        // would prove nothing. A new case therefore needs a value that differs from the one in
        // force.
        ASSERT_FALSE(c.written());
        auto a = c.make();
        a->OnEnter();
        EXPECT_TRUE(c.written());
        EXPECT_TRUE(a->IsFinished());
    }
}

TEST_F(ApplicationActions, FogModeIgnoresOtherNumbersAndTheSkyIsNoneWithoutAMaterial) {
    auto& rs = engine::RenderSettings::current();
    struct Mode {
        int mode;
        engine::RenderSettings::FogMode expected;
    } modes[] = {{2, engine::RenderSettings::FogMode::Exponential}, {0, engine::RenderSettings::FogMode::Exponential},
                 {3, engine::RenderSettings::FogMode::ExponentialSquared}, {7, engine::RenderSettings::FogMode::ExponentialSquared}};
    // The order matters, since a number outside 1 to 3 keeps the mode in force: 0 comes after 2
    // and still finds Exponential, 7 comes after 3 and still finds ExponentialSquared.
    for (const Mode& m : modes) {
        auto a = sm::makeNode<act::SetFogMode>();
        a->mode = m.mode;
        a->OnEnter();
        EXPECT_EQ(rs.fogMode, m.expected) << m.mode;
    }
    auto sky = sm::makeNode<act::SetSkybox>();
    sky->skybox->SetValue("Sky/Dusk");
    // Lets the updates below load the changed path without a new entry, and keeps the action from
    // finishing.
    sky->everyFrame = true;
    sky->OnEnter();
    ASSERT_NE(rs.skybox, nullptr);
    for (const char* path : {"Sky/Nothing", ""}) {
        // A stand-alone material is put in before each update, so the null afterwards was written
        // by that update. A path without a material and an empty path both clear the sky instead
        // of keeping the old one.
        rs.skybox = std::make_shared<engine::Material>("old");
        sky->skybox->SetValue(path);
        sky->OnUpdate();
        EXPECT_EQ(rs.skybox, nullptr) << path;
    }
    EXPECT_FALSE(sky->IsFinished());
}

}  // namespace
