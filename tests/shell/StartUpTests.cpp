// Start-up on the demo content: pre-loader, root scene, logo, table store, login check.
#include "bremto/OvrinDllTool.h"
#include "bremto/QDManager.h"
#include "engine/TestLoop.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/LevelLoader.h"
#include "shell/CPrevLoadGameScene.h"
#include "shell/Logo.h"
#include "shell/UserData.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A Korean device: the loading panel's texts are the Korean texts themselves.
std::unique_ptr<platform::Platform> koreanDevice() {
    auto p = std::make_unique<platform::Platform>();
    p->setSystemLanguage(platform::Platform::kKorean);
    return p;
}

// The loop member is built before the constructor body runs, so the Korean platform goes in once
// the loop exists but before a test loads a scene. The destructor body runs while the loop is
// still alive and installs a default platform, so the language does not carry over into later
// tests.
struct StartUp : ::testing::Test {
    StartUp() { platform::Platform::install(koreanDevice()); }
    ~StartUp() override { platform::Platform::install(std::make_unique<platform::Platform>()); }
    TestLoop loop{TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};

    // The path is relative to the GameScene object. The result is null when that root or the path
    // is not found, so a test can call this before or after a scene change; nothing is cached
    // between calls.
    GameObject* under(const char* path) {
        auto* root = GameObject::find("GameScene");
        auto* t = root ? root->transform()->find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    ui::Sprite* logoSprite() { return under("UI Root/Logo/logo")->getComponent<ui::Sprite>(); }
    // Loads the root scene directly and steps until the logo panel is active; returns the wall-clock time.
    double startAtLogo() {
        EXPECT_TRUE(loop.world().loadSceneNow("GameScene"));
        // The caller's zero point is the first step at which the panel is seen active, so the
        // durations below leave out the scene load.
        EXPECT_TRUE(loop.stepUntil([&] { return under("UI Root/Logo")->activeSelf(); }, 5));
        return loop.clock().unscaledTime();
    }
    // Successive calls carry on from the step where the last one stopped, so they must follow the
    // order of the fade: full, fading, gone. The time returned is that of the first step where the
    // predicate holds, which can be slightly late; hence the tolerance of 1.5 / 60 = 0.025 s in
    // the tests.
    double stepUntilAlpha(const std::function<bool(float)>& pred) {
        EXPECT_TRUE(loop.stepUntil([&] { return pred(logoSprite()->alpha()); }, 1000));
        return loop.clock().unscaledTime();
    }
};

}  // namespace

TEST_F(StartUp, PreLoaderLoadsTheRootSceneAndShowsProgress) {
    ASSERT_TRUE(loop.world().loadSceneNow("PrevLoadGameScene"));
    auto* gage = GameObject::find("UI Root/LoadingUI/gageBack/gage")->getComponent<ui::Sprite>();
    // A value that is neither empty nor full, so the 0 expected after the first step can only come
    // from the loader resetting the bar.
    gage->setFillAmount(0.5f);
    auto* loader = GameObject::findObjectOfType<shell::CPrevLoadGameScene>();
    // The load operation does not exist until the loader has run for a step; loading the scene
    // alone does not start it.
    EXPECT_FALSE(loader->ao());
    loop.step();
    ASSERT_TRUE(loader->ao());
    EXPECT_EQ(loader->jsonLoadingUITra(), GameObject::find("UI Root/LoadingUI"));
    EXPECT_FLOAT_EQ(gage->fillAmount(), 0.0f);
    EXPECT_EQ(loop.world().activeScene()->name(), "PrevLoadGameScene");
    // The scene is read at the end of that frame; later frames show the progress (held here).
    auto ao = loader->ao();
    // While activation is held the bar stops at 0.9 and the pre-loader stays the active scene,
    // which gives the test a stable value to read. Releasing it below lets GameScene take over.
    ao->allowSceneActivation = false;
    loop.step(2);
    EXPECT_FLOAT_EQ(gage->fillAmount(), 0.9f);
    ao->allowSceneActivation = true;
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "GameScene"; }, 10));
    EXPECT_TRUE(GameObject::find("GameScene"));
    // The pre-loader's own object goes away with its scene, unlike the root that the next test
    // keeps alive.
    EXPECT_FALSE(GameObject::find("PrevLoader"));
}

TEST_F(StartUp, UserDataHoldsTheRunAndKeepsTheRootAlive) {
    // The record is static and may survive from an earlier test. Clearing it first means the
    // non-null check below proves that loading the scene created it.
    shell::UserData::userInfo.reset();
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    ASSERT_TRUE(shell::UserData::my);
    EXPECT_EQ(shell::UserData::my->gameObject(), under("SingletonObject/UserData"));
    EXPECT_TRUE(models::bremto::OvrinDllTool::Instance);
    EXPECT_TRUE(shell::UserData::userInfo);
    EXPECT_TRUE(GameObject::find("GameScene")->keptAlive());
    // Unlike loadSceneNow, this takes effect only with the next step. The root and the UserData on
    // it must still be there once the other scene is active.
    loop.world().loadScene("PrevLoadGameScene");
    loop.step();
    EXPECT_EQ(loop.world().activeScene()->name(), "PrevLoadGameScene");
    EXPECT_TRUE(GameObject::find("GameScene"));
    EXPECT_TRUE(shell::UserData::my);
}

TEST_F(StartUp, LogoThenTablesThenLoginCheckAtTimeScaleOne) {
    double shown = startAtLogo();
    EXPECT_FALSE(shell::Logo::isLogoEnd);
    EXPECT_FALSE(shell::AutoXmlParser::Instance);
    // Fades in over 1.2 s...
    double full = stepUntilAlpha([](float a) { return a >= 1.0f; });
    EXPECT_NEAR(full - shown, 1.2, 1.5 / 60);
    // ...stays until 3.1 s, fades out until 4.3 s...
    double fading = stepUntilAlpha([](float a) { return a < 1.0f; });
    EXPECT_NEAR(fading - shown, 3.1, 1.5 / 60);
    double gone = stepUntilAlpha([](float a) { return a <= 0.0f; });
    EXPECT_NEAR(gone - shown, 4.3, 1.5 / 60);
    // ...and ends at 4.8 s; the table store is created no earlier.
    ASSERT_TRUE(loop.stepUntil([] { return static_cast<bool>(shell::AutoXmlParser::Instance); }, 100));
    double created = loop.clock().unscaledTime();
    // The small allowance absorbs rounding in the summed clock. The upper bound is wider than for
    // the fades, 2.5 / 60 or about 0.042 s, because the store appears only after the logo has
    // ended.
    EXPECT_GE(created - shown, 4.8 - 1e-9);
    EXPECT_LT(created - shown, 4.8 + 2.5 / 60);
    EXPECT_TRUE(shell::Logo::isLogoEnd);
    EXPECT_FALSE(under("UI Root/Logo")->activeSelf());
    EXPECT_EQ(shell::AutoXmlParser::Instance->gameObject(), under("SingletonObject/UserData"));
    EXPECT_FALSE(shell::AutoXmlParser::Instance->isInit);
    EXPECT_TRUE(under("UI Root/JsonLoadingUI")->activeSelf());

    // Dropping earlier messages ties the login check to the steps that follow. The order is one
    // stage per step: the store is created, the next step sets isInit, and the one after that logs
    // the login check.
    log::clearCaptured();
    loop.step();
    EXPECT_TRUE(shell::AutoXmlParser::Instance->isInit);
    EXPECT_FALSE(log::capturedContains("login check"));
    loop.step();
    EXPECT_TRUE(log::capturedContains("login check"));
    EXPECT_EQ(under("UI Root/JsonLoadingUI/Label")->getComponent<ui::Label>()->text(), "로그인 중");
    EXPECT_EQ(loop.world().settings().getInt("version"), 6);
    EXPECT_EQ(models::bremto::QDManager::my->prefabDic.assetBundleAssetDic.size(), 6u);
    EXPECT_EQ(shell::AutoXmlParser::Instance->getXmlAttributeIndexItem("default", "igold", 0), "10000");
}

TEST_F(StartUp, FadesFollowTheWallClockAndWaitsTheGameClock) {
    // Set before the scene loads, so the whole logo sequence runs at double speed. Waits then take
    // half their length on the wall clock: 3.1 s becomes 1.55 s, while the 1.2 s fade-in is
    // unchanged.
    loop.clock().setTimeScale(2);
    double shown = startAtLogo();
    double full = stepUntilAlpha([](float a) { return a >= 1.0f; });
    EXPECT_NEAR(full - shown, 1.2, 1.5 / 60);  // not 0.6
    double fading = stepUntilAlpha([](float a) { return a < 1.0f; });
    EXPECT_NEAR(fading - shown, 3.1 / 2, 1.5 / 60);
    // Half-way through the fade-out after 0.6 s of wall clock.
    loop.stepSeconds(0.3);
    loop.stepSeconds(0.3);
    EXPECT_NEAR(logoSprite()->alpha(), 0.5f, 0.05f);
    // The logo ends 1.7 s of game time after the fade-out began, before the fade-out is complete.
    ASSERT_TRUE(loop.stepUntil([] { return shell::Logo::isLogoEnd; }, 100));
    // The logo ends at 2.4 s of wall clock, 0.85 s after the fade-out began at 1.55 s. With 1.2 s
    // needed for the fade, roughly 0.29 of the alpha is left, hence the check that it is above
    // zero.
    EXPECT_NEAR(loop.clock().unscaledTime() - shown, 4.8 / 2, 1.5 / 60);
    EXPECT_GT(logoSprite()->alpha(), 0.0f);
}

// Content files name the shell's components by their bare class names.
TEST(ShellNames, ComponentsRegisterUnderTheirClassNamesWithoutTheNamespace) {
    const std::pair<const char*, const TypeDesc*> cases[] = {
        {"CPrevLoadGameScene", &typeOf<shell::CPrevLoadGameScene>()},
        {"UserData", &typeOf<shell::UserData>()},
        {"Logo", &typeOf<shell::Logo>()},
        {"AutoXmlParser", &typeOf<shell::AutoXmlParser>()},
        {"LevelLoader", &typeOf<shell::LevelLoader>()},
        {"BlackScreenLoad", &typeOf<shell::BlackScreenLoad>()},
    };
    for (const auto& [name, type] : cases) {
        // Compares descriptor addresses, so the bare name must lead to the very descriptor typeOf
        // returns and not to an equal copy. The next check covers the other direction, from type
        // to name.
        EXPECT_EQ(TypeRegistry::instance().find(name), type) << name;
        EXPECT_EQ(type->name, name);
    }
}
