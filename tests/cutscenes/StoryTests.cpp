// The scene-info manager and the gauge loader on a small root scene: "GameScene" (kept alive)
// with the story's panels under "UI Root/RN_UI", and two scenes to load, "Next" and the opening
// story "Tutorial_001".
#include "cutscenes/DirectionLoading.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Sprite.h"
#include "shell/HandOver.h"
#include "shell/LevelLoader.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;
using cutscenes::DirectionLoading;
using cutscenes::RN_Mgr;
using shell::UserData;

namespace {

struct Story : ::testing::Test {
    TestLoop loop;
    GameObject* panel = nullptr;
    DirectionLoading* loader = nullptr;
    ui::Sprite* gauge = nullptr;

    void SetUp() override {
        platform::Platform::install(std::make_unique<platform::Platform>());
        loop.writeContent("scenes/Next.json", R"({"objects":[{"name":"Next"}]})");
        loop.writeContent("scenes/Tutorial_001.json", R"({"objects":[{"name":"Story"}]})");
        GameObject* root = loop.create("GameScene");
        loop.world().dontDestroyOnLoad(root);
        GameObject* rnUi = path(root, "UI Root/RN_UI");
        panel = path(rnUi, "DirectionLoading");
        path(panel, "Background_1");
        gauge = path(panel, "GaugeBack/Gauge")->addComponent<ui::Sprite>();
        loader = panel->addComponent<DirectionLoading>();
        for (const char* name : {"LoadingTip", "Tuto_Store", "Tuto_Plunder"}) path(rnUi, name)->setActive(false);
        panel->setActive(false);
        UserData::userInfo = shell::UserInfo::Create();
    }
    void TearDown() override {
        UserData::userInfo.reset();
        platform::Platform::install(std::make_unique<platform::Platform>());
    }
    // Makes the objects of `relPath` below `parent` and answers the last.
    GameObject* path(GameObject* parent, const std::string& relPath) {
        size_t at = 0;
        while (at <= relPath.size()) {
            size_t slash = std::min(relPath.find('/', at), relPath.size());
            GameObject* child = loop.create(relPath.substr(at, slash - at), parent->transform());
            parent = child;
            at = slash + 1;
        }
        return parent;
    }
    GameObject* under(const std::string& p) {
        auto* t = GameObject::find("GameScene")->transform()->find(p);
        return t ? t->gameObject() : nullptr;
    }
    std::vector<std::string>& recorded() { return UserData::userInfo->tutorialListInfo; }
    std::string scene() { return loop.world().activeScene() ? loop.world().activeScene()->name() : ""; }
    bool busy() { return platform::Platform::current().busy(); }
};

}  // namespace

// One load's frames at each progress: the load step puts the progress on the gauge and the
// refresh puts `_fPercent` there; from 0.9 on the load may switch in and the panel goes.
TEST_F(Story, TheGaugeShowsEachFramesProgress) {
    struct Case {
        float progress;
        float percent;  // what the refreshes show afterwards
        bool mayActivate;
        bool panelShown;
        bool busy;
    };
    const Case cases[] = {
        {0.0f, 0.1f, false, true, true},
        {0.5f, 0.6f, false, true, true},
        {0.9f, 0.6f, true, false, false},   // `_fPercent` keeps its last value
        {0.95f, 0.6f, true, false, false},
    };
    RN_Mgr::DirectionLoading_NextScene("Next");
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(loader->sceneName(), "Next");
    ASSERT_TRUE(shell::LevelLoader::My()->pending());
    EXPECT_FALSE(shell::LevelLoader::My()->pending()->allowSceneActivation);
    EXPECT_TRUE(busy());
    EXPECT_EQ(platform::Platform::current().busyStyle(), platform::BusyStyle::Small);
    for (const auto& c : cases) {
        EXPECT_EQ(loader->showProgress(c.progress), c.mayActivate) << c.progress;
        EXPECT_FLOAT_EQ(gauge->fillAmount(), c.progress);
        EXPECT_FLOAT_EQ(loader->percent(), c.percent) << c.progress;
        EXPECT_EQ(panel->activeSelf(), c.panelShown) << c.progress;
        EXPECT_EQ(busy(), c.busy) << c.progress;
        loader->update();
        EXPECT_FLOAT_EQ(gauge->fillAmount(), c.percent) << c.progress;
        loader->fixedUpdate();
        EXPECT_FLOAT_EQ(gauge->fillAmount(), c.percent) << c.progress;
    }
}

// The whole load through the engine: the scene switches in once it is read; the panel hides at
// once, except for the opening story, which hides it itself.
TEST_F(Story, TheLoadSwitchesInAndThePanelHidesUnlessItIsTheOpeningStory) {
    struct Case {
        const char* scene;
        const char* root;
        bool panelStays;
    };
    const Case cases[] = {{"Next", "Next", false}, {"Tutorial_001", "Story", true}};
    for (const auto& c : cases) {
        RN_Mgr::DirectionLoading_NextScene(c.scene);
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == c.scene; }, 10)) << c.scene;
        EXPECT_TRUE(GameObject::find(c.root)) << c.scene;
        EXPECT_EQ(panel->activeSelf(), c.panelStays) << c.scene;
        EXPECT_FALSE(busy()) << c.scene;
        EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.9f) << c.scene;
        EXPECT_FLOAT_EQ(loader->percent(), 0.1f) << c.scene;
        loop.step(3);
        panel->setActive(false);
    }
    // A second request during a load follows the first one (no scene "Elsewhere" exists).
    RN_Mgr::DirectionLoading_NextScene("Next");
    RN_Mgr::DirectionLoading_NextScene("Elsewhere");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "Next"; }, 10));
    EXPECT_FALSE(panel->activeSelf());
    loop.step(3);
    EXPECT_EQ(scene(), "Next");
}

TEST_F(Story, SceneInfoManager) {
    auto& rn = RN_Mgr::_Instance();
    struct TsCase {
        std::vector<std::string> recorded;
        int state;
    };
    const TsCase ts[] = {
        {{}, 30000},
        {{"30000", "60000"}, 90000},
        {{"30000", "60000", "90000", "110000"}, 99999},
        {{"30000", "60000", "90000", "110000", "99999"}, 12345},
    };
    for (const auto& c : ts) {
        rn.setTS_State(static_cast<cutscenes::E_TUTORIAL_STATE>(12345));
        recorded() = c.recorded;
        rn.Chk_TS_State();
        EXPECT_EQ(static_cast<int>(rn.TS_State()), c.state);
    }
    for (auto [name, shown] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {"", "Unknown"}, {"닉네임", "Unknown"}, {std::nullopt, "Unknown"}, {"Mira", "Mira"}}) {
        UserData::userInfo->player_name = name;
        EXPECT_EQ(rn.NickName(), shown);
    }
    recorded() = {"33000"};
    EXPECT_FALSE(RN_Mgr::Start_TutoStore());
    EXPECT_FALSE(under("UI Root/RN_UI/Tuto_Store")->activeSelf());
    EXPECT_TRUE(RN_Mgr::Start_TutoPlunder());
    EXPECT_TRUE(under("UI Root/RN_UI/Tuto_Plunder")->activeSelf());
    recorded().clear();
    EXPECT_TRUE(RN_Mgr::Start_TutoStore());
    EXPECT_TRUE(under("UI Root/RN_UI/Tuto_Store")->activeSelf());

    // root - A - B: B before A, the root keeps its layer.
    auto* root = loop.create("LayerRoot");
    auto* a = loop.create("A");
    auto* b = loop.create("B");
    a->transform()->setParent(root->transform());
    b->transform()->setParent(a->transform());
    root->setLayer(3);
    RN_Mgr::SetLayer(root->transform(), 5);
    EXPECT_EQ(root->layer(), 3);
    EXPECT_EQ(a->layer(), 5);
    EXPECT_EQ(b->layer(), 5);

    int ended = 0;
    rn.OpenDirScene("Next", [&] { ++ended; });
    EXPECT_EQ(rn.SceneName(), "Next");
    EXPECT_EQ(scene(), "Next");
    rn.DirNextScene();
    rn.DirNextScene();
    EXPECT_EQ(ended, 2);

    RN_Mgr::LoadLevel("Next");
    EXPECT_TRUE(under("UI Root/RN_UI/LoadingTip")->activeSelf());
}

// The developer's start cut-scene: played once, where start-up would load its first scene, which
// the cut-scene's end then loads.
TEST_F(Story, TheStartCutsceneOpensOnceAndItsEndLoadsTheFirstScene) {
    int firstScene = 0;
    auto load = [&] { ++firstScene; };
    EXPECT_FALSE(shell::HandOver::openStartCutscene(load));  // none set
    shell::HandOver::setStartCutscene("Next");
    ASSERT_TRUE(shell::HandOver::openStartCutscene(load));
    EXPECT_EQ(RN_Mgr::_Instance().SceneName(), "Next");
    EXPECT_EQ(scene(), "Next");
    EXPECT_EQ(firstScene, 0);
    RN_Mgr::_Instance().DirNextScene();
    EXPECT_EQ(firstScene, 1);
    EXPECT_FALSE(shell::HandOver::openStartCutscene(load));  // once a run
}
