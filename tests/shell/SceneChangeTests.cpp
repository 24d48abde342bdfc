// Scene changes: LevelLoader's loads and the black loading screen with its tips and spinner.
#include "engine/Describe.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/draw/UiPass.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/LevelLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace engine;
using engine::platform::Platform;
using shell::BlackScreenLoad;
using shell::LevelLoader;

namespace {

// The smallest scene that loads: one root object without components, so scene("A") gives
// {"objects": [{"name": "A"}]}.
std::string scene(const char* root) {
    return std::string(R"({"objects": [{"name": ")") + root + R"("}]})";
}

// Gives each test its own content folder with three bare scenes and a cached text file. Loads are
// checked by the name of the active scene, and the dropping of unused assets by whether the text
// file is read anew.
struct SceneChange : ::testing::Test {
    TestLoop loop;
    SceneChange() {
        // The platform is shared by the whole process, so a new one goes in before the test and
        // another after it. Otherwise the language or the busy state would leak into other tests.
        Platform::install(std::make_unique<Platform>());
        // 10 selects the English column of the sheets; 22, used further down, selects the Japanese
        // one.
        Platform::current().setSystemLanguage(10);
        loop.writeContent("scenes/build.json", R"(["A", "B", "C"])");
        for (const char* n : {"A", "B", "C"}) loop.writeContent(std::string("scenes/") + n + ".json", scene(n));
        loop.writeContent("Resources/Json/probe.json", "before");
    }
    ~SceneChange() override { Platform::install(std::make_unique<Platform>()); }
    std::string active() { return loop.world().activeScene()->name(); }
    // Rewrites a cached text asset behind the cache's back: only a dropped cache entry reads it anew.
    void rewriteProbe(const char* text) {
        // The load comes first so that the cache surely holds the old text. Without it, the next
        // read would fetch the new file whether or not the cache had been dropped.
        ASSERT_NE(loop.world().resources().loadText("Json/probe"), nullptr);
        ASSERT_TRUE(files::writeAtomic(loop.contentRoot() / "Resources/Json/probe.json", text));
    }
    std::string probe() { return loop.world().resources().loadText("Json/probe")->text; }
};

}  // namespace

// My() first looks for a loader and creates one only if there is none. The one it creates must be
// kept alive, or the first scene change would take it away.
TEST_F(SceneChange, MyMakesOneKeptAliveLoaderOrFindsTheOneThereIs) {
    ASSERT_TRUE(loop.world().loadSceneNow("A"));
    LevelLoader* loader = LevelLoader::My();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->gameObject()->name(), "LevelLoader");
    EXPECT_TRUE(loader->gameObject()->keptAlive());
    loader->LoadLevel("B");
    EXPECT_EQ(active(), "B");
    EXPECT_EQ(LevelLoader::My(), loader);
    EXPECT_EQ(loop.world().findObjectsOfType<LevelLoader>(true).size(), 1u);

    // In a new world, a loader already placed there is the one.
    loop.restart();
    ASSERT_TRUE(loop.world().loadSceneNow("A"));
    auto* placed = loop.create("Placed")->addComponent<LevelLoader>();
    EXPECT_EQ(LevelLoader::My(), placed);
    // The loader was found by its type on an object of another name, and no second one was created
    // beside it.
    EXPECT_EQ(GameObject::find("LevelLoader"), nullptr);
}

TEST_F(SceneChange, OneAsynchronousLoadAtATimeAndSynchronousLoadsAreNotHeldBack) {
    ASSERT_TRUE(loop.world().loadSceneNow("C"));
    LevelLoader* loader = LevelLoader::My();
    rewriteProbe("after async");
    log::clearCaptured();
    loader->LoadLevelAsync("A");
    loader->LoadLevelAsync("B");  // dropped: A is pending
    EXPECT_EQ(probe(), "after async");  // the unused assets were dropped before the load
    // The load that was taken logs its scene name and the dropped one logs nothing, which is why
    // the log is emptied just before.
    EXPECT_TRUE(log::capturedContains("A"));
    EXPECT_FALSE(log::capturedContains("B"));
    ASSERT_TRUE(loop.stepUntil([&] { return active() == "A"; }, 10));
    // Done, but the per-frame check has not seen it yet: still dropped.
    EXPECT_TRUE(loader->pending());
    loader->LoadLevelAsync("B");
    // Runs the per-frame check that notices the finished load and clears pending.
    loop.step();
    EXPECT_FALSE(loader->pending());
    // Extra frames show that the dropped request was not queued to run later.
    loop.step(5);
    EXPECT_EQ(active(), "A");
    // Seen by the check: the next one goes through.
    loader->LoadLevelAsync("B");
    EXPECT_TRUE(loader->pending());
    ASSERT_TRUE(loop.stepUntil([&] { return active() == "B"; }, 10));

    // A synchronous load while an asynchronous one is pending happens at once.
    loop.step();
    loader->LoadLevelAsync("A");
    // Rewritten after the asynchronous request, since that one drops the unused assets too. The
    // new text can therefore only appear if LoadLevel drops them itself.
    rewriteProbe("after sync");
    loader->LoadLevel("C");
    EXPECT_EQ(active(), "C");
    EXPECT_EQ(probe(), "after sync");
    // The synchronous load does not cancel the pending one: C comes up at once and A still
    // replaces it afterwards.
    ASSERT_TRUE(loop.stepUntil([&] { return active() == "A"; }, 10));
}

namespace {

// A root "GameScene" with the black screen as the content lays it out, kept alive.
struct BlackScreen : SceneChange {
    // These point at components owned by the world and are valid as long as their objects live.
    // The test that destroys the root must not use them afterwards.
    BlackScreenLoad* screen = nullptr;
    Camera* camera = nullptr;
    ui::Label* label = nullptr;
    ui::Label* tip = nullptr;
    ui::Sprite* spinner = nullptr;
    shell::AutoXmlParser* store = nullptr;

    BlackScreen() {
        // A constructor cannot use gtest's ASSERT macros, which return from the function, so this
        // is an EXPECT.
        EXPECT_TRUE(loop.world().loadSceneNow("A"));
        auto* root = loop.create("GameScene");
        // Keeps the root and everything below it across scene changes, so the pointers above stay
        // valid after a levelLoad.
        loop.world().dontDestroyOnLoad(root);
        auto* holder = loop.create("SingletonObject", root->transform());
        auto* black = loop.create("BlackScreen", holder->transform());
        // Panel and camera both start off: that is the hidden state the screen must return to.
        black->addComponent<ui::Panel>()->setEnabled(false);
        camera = black->addComponent<Camera>();
        camera->setEnabled(false);
        screen = black->addComponent<BlackScreenLoad>();
        auto* notSprite = loop.create("NotSprite", black->transform());
        spinner = loop.create("NotSprite1", notSprite->transform())->addComponent<ui::Sprite>();
        label = loop.create("BlackScreen_Label", notSprite->transform())->addComponent<ui::Label>();
        tip = loop.create("BlackScreen_Label2", notSprite->transform())->addComponent<ui::Label>();
        store = loop.create("Store")->addComponent<shell::AutoXmlParser>();
        loop.world().dontDestroyOnLoad(store->gameObject());
        shell::AutoXmlParser::Instance = store;
        // A sheet maps a column name to its values, and the same position in each column makes up
        // one row. The label's name is looked up in the first column, its text in the column of
        // the language.
        store->xmlData["Label_Translation"] = {{"slabelname", {"BlackScreen_Label"}},
                                               {"slabel_en", {"Loading"}},
                                               {"slabel_jp", {"ロード中"}}};
        setTips({"one", "two", "three"});
    }
    // Both columns get the same number of tips, so an index drawn for one language fits the other.
    // The suffix tells the two apart: "one" becomes "one (jpn)".
    void setTips(std::vector<std::string> eng) {
        std::vector<std::string> jpn;
        for (auto& t : eng) jpn.push_back(t + " (jpn)");
        store->xmlData["tootip2"] = {{"loadingtooltipeng", eng}, {"loadingtooltipjpn", jpn}};
    }
};

}  // namespace

TEST(BlackScreenTips, IndexIsTheSinglePrecisionDrawModuloTheCount) {
    struct Case {
        float v;
        int n;
        int index;
    };
    // The draw can reach 1.0 itself, which the modulo brings back into range: 100000 % 3 is 1.
    // Likewise 0.5 of 7 gives 50000 % 7, which is 6, and a single tip gives 0 for every draw.
    const Case cases[] = {
        {0.0f, 3, 0},
        {1.0f, 3, 100000 % 3},
        {0.5f, 7, 50000 % 7},
        {0.00001f, 3, 1},  // 0.00001f * 100000 is 1 in single precision (0.99999... in double)
        {0.00003f, 2, 1},  // 3, not 2
        {0.7f, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BlackScreenLoad::tipIndex(c.v, c.n), c.index) << c.v << " of " << c.n;
}

// The root is kept alive, so after a scene change My() must give the same component.
TEST_F(BlackScreen, MyIsTheComponentOnTheRootsBlackScreen) {
    EXPECT_EQ(BlackScreenLoad::My(), screen);
    loop.world().loadScene("B");
    loop.step();
    EXPECT_EQ(BlackScreenLoad::My(), screen);
}

TEST_F(BlackScreen, TipsNeverRepeatInARowAndHoldForThreeTenthsOfASecond) {
    struct Case {
        std::vector<std::string> tips;
    };
    // With two tips, the rule against repeats forces them to alternate. With one, it has to give
    // way, and with none the tip text is empty while the label is still set.
    for (const auto& c : std::vector<Case>{{{"one", "two", "three"}}, {{"one", "two"}}, {{"only"}}, {{}}}) {
        setTips(c.tips);
        screen->rr = -1;
        std::vector<std::string> shown;
        for (int draw = 0; draw < 30; ++draw) {
            // Just over the 0.3 s hold, so that each call really draws anew.
            loop.stepSeconds(0.31);
            screen->startLabelSet("any");
            shown.push_back(tip->text());
            EXPECT_EQ(label->text(), "Loading");
        }
        std::set<std::string> seen(shown.begin(), shown.end());
        if (c.tips.empty()) {
            EXPECT_EQ(seen, std::set<std::string>{""});  // no tip: no tip text
            continue;
        }
        EXPECT_EQ(seen, std::set<std::string>(c.tips.begin(), c.tips.end())) << c.tips.size();
        // Skipped for a single tip, which can only repeat.
        for (size_t k = 1; k < shown.size() && c.tips.size() > 1; ++k) EXPECT_NE(shown[k], shown[k - 1]) << "draw " << k;
    }

    // Within 0.3 s of the last change the texts stay as they are.
    setTips({"one", "two", "three"});
    loop.stepSeconds(0.31);
    // This change starts the hold. The marker texts set next survive the call 0.29 s later and are
    // replaced by the one at 0.31 s, which shows that the held call did not restart the time.
    screen->startLabelSet("a");
    tip->setText("kept");
    label->setText("kept too");
    loop.stepSeconds(0.29);
    screen->startLabelSet("b");
    EXPECT_EQ(tip->text(), "kept");
    EXPECT_EQ(label->text(), "kept too");
    loop.stepSeconds(0.02);
    screen->startLabelSet("c");
    EXPECT_NE(tip->text(), "kept");

    // The column follows the language.
    Platform::current().setSystemLanguage(22);
    loop.stepSeconds(0.31);
    screen->startLabelSet("d");
    EXPECT_NE(tip->text().find(" (jpn)"), std::string::npos) << tip->text();
    EXPECT_EQ(label->text(), "ロード中");
}

// levelLoad changes the scene within the call, while the screen, the busy sign and the camera stay
// on until the next frame switches them off.
TEST_F(BlackScreen, LoadShowsTheScreenForOneFrameAndTheSpinnerRunsWhileItShows) {
    log::clearCaptured();
    BlackScreenLoad::levelLoad("B");
    EXPECT_EQ(active(), "B");
    EXPECT_TRUE(log::capturedContains("BlackScreenLoad 168 B"));
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(screen->gameObject()->getComponent<ui::Panel>()->enabled());
    EXPECT_TRUE(Platform::current().busy());
    EXPECT_EQ(Platform::current().busyStyle(), platform::BusyStyle::Small);
    EXPECT_FALSE(tip->text().empty());
    EXPECT_EQ(spinner->spriteName(), "Duguri_01");
    loop.step();
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(screen->gameObject()->getComponent<ui::Panel>()->enabled());
    EXPECT_FALSE(Platform::current().busy());

    // The spinner steps every 0.2 s of game time while the camera is on, and stops once it is off.
    // The first run went on to frame 2 after 0.2 s and stopped there; the next showing goes on from it.
    loop.stepSeconds(0.3);
    // The routine has moved on to the second frame inside but has not put it on the sprite, so the
    // first picture still stands until the next showing.
    EXPECT_EQ(spinner->spriteName(), "Duguri_01");
    BlackScreenLoad::levelLoad("C");
    EXPECT_EQ(spinner->spriteName(), "Duguri_02");
    loop.step();
    // Switched on again by hand, since the screen hides after one frame and the spinner would stop
    // before its next step.
    camera->setEnabled(true);
    // Twelve frames of 1/60 s apart, the first of them already stepped.
    const char* frames[] = {"Duguri_03", "Duguri_01", "Duguri_02"};
    // 0.2 s is twelve frames. One has passed, so after ten more the picture must be unchanged and
    // the twelfth frame changes it. Each later picture takes eleven frames and one.
    int before = 10;
    for (const char* f : frames) {
        loop.step(before);
        before = 11;
        EXPECT_NE(spinner->spriteName(), f);
        loop.step(1);
        EXPECT_EQ(spinner->spriteName(), f);
    }
    camera->setEnabled(false);
    loop.step(60);
    EXPECT_EQ(spinner->spriteName(), "Duguri_02");
    // The spinner's routine ended when it found the camera off; one still waiting here would pile
    // up with every showing.
    EXPECT_EQ(loop.world().waitingRoutineCount(), 0u);
}

TEST_F(BlackScreen, WithoutTheBlackScreenTheSceneStillChanges) {
    // Takes the black screen away with its root. The sheet store is a separate object and stays.
    loop.world().destroyImmediate(GameObject::find("GameScene"));
    log::clearCaptured();
    BlackScreenLoad::levelLoad("C");
    EXPECT_EQ(active(), "C");
    EXPECT_TRUE(log::capturedContains("no BlackScreenLoad"));
}

// The demo content: start-up reads the sheets, then the black screen covers the change to the
// demo scene with a tip and the spinner for one frame.
TEST(BlackScreenOnTheDemo, LevelLoadIntoTheDemoSceneOverTwoFrames) {
    Platform::install(std::make_unique<Platform>());
    Platform::current().setSystemLanguage(10);
    TestLoop loop{TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    // Fixes the picture size on which the pixel positions below depend.
    loop.world().screen() = {1136, 640};
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    ASSERT_TRUE(loop.stepUntil([] { return shell::AutoXmlParser::Instance && shell::AutoXmlParser::Instance->isInit; }, 600));
    // Fresh storage: start-up opens the login scene asynchronously; the change below follows it.
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "LoginScene"; }, 10));
    loop.step();
    BlackScreenLoad* screen = BlackScreenLoad::My();
    ASSERT_NE(screen, nullptr);
    auto* camera = screen->gameObject()->getComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled());

    const auto shot = std::filesystem::temp_directory_path() / "morvane-black-screen.png";
    // A picture left by an earlier run could otherwise pass the checks even if none was written
    // now.
    std::filesystem::remove(shot);
    bool fired = false;
    // Run from the input phase, the load and the screenshot request fall at the start of a frame.
    // The same step then draws the black screen, the only frame in which it shows.
    loop.world().addHook(Phase::Input, 0, [&] {
        // The hook is called in every frame, so without this the last step would load again and
        // bring the screen back.
        if (fired) return;
        fired = true;
        log::clearCaptured();
        BlackScreenLoad::levelLoad("DemoScene");
        draw::FrameRenderer::of(loop.world()).captureScreenshot(shot.string());
    });
    loop.step();
    ASSERT_TRUE(fired);
    EXPECT_EQ(loop.world().activeScene()->name(), "DemoScene");
    // Both objects are kept alive and must survive the change to the demo scene.
    EXPECT_TRUE(GameObject::find("GameScene"));
    EXPECT_TRUE(GameObject::find("LevelLoader"));
    EXPECT_TRUE(log::capturedContains("BlackScreenLoad 168 DemoScene"));
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(Platform::current().busy());
    auto* tip = screen->transform()->find("NotSprite/BlackScreen_Label2")->gameObject()->getComponent<ui::Label>();
    auto* label = screen->transform()->find("NotSprite/BlackScreen_Label")->gameObject()->getComponent<ui::Label>();
    auto* spinner = screen->transform()->find("NotSprite/NotSprite1")->gameObject()->getComponent<ui::Sprite>();
    auto& tips = shell::AutoXmlParser::Instance->getSheetAttributeList("tootip2", "loadingtooltipeng");
    EXPECT_EQ(tips.size(), 3u);
    EXPECT_NE(std::find(tips.begin(), tips.end(), tip->text()), tips.end()) << tip->text();
    EXPECT_EQ(label->text(), "Loading");
    EXPECT_EQ(spinner->spriteName(), "Duguri_01");

    // The picture: black all over, the spinner and both labels drawn on it.
    auto png = draw::Canvas::loadPng(shot);
    ASSERT_TRUE(png);
    // The mask drops the alpha byte so that only the colour counts. The two points lie near
    // opposite corners of the 1136 by 640 picture.
    EXPECT_EQ(png->pixel(20, 20) & 0xFFFFFF, 0u);
    EXPECT_EQ(png->pixel(1100, 600) & 0xFFFFFF, 0u);
    // Counts the pixels inside the widget's rectangle that are not black. On a black background,
    // these can only come from something drawn there.
    auto lit = [&](const ui::Widget& w) {
        auto r = draw::UiPass::screenRect(loop.world(), w, png->height());
        int count = 0;
        for (int y = r->y; y < r->y + r->h; ++y)
            for (int x = r->x; x < r->x + r->w; ++x) count += (png->pixel(x, y) & 0xFFFFFF) != 0;
        return count;
    };
    // More than 4608 pixels, half of a 96 by 96 square, so a few stray pixels are not enough. For
    // the labels any lit pixel will do.
    EXPECT_GT(lit(*spinner), 96 * 96 / 2);
    EXPECT_GT(lit(*tip), 0);
    EXPECT_GT(lit(*label), 0);

    // The following frame takes the screen away again, and the demo scene stays active.
    loop.step();
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(Platform::current().busy());
    EXPECT_EQ(loop.world().activeScene()->name(), "DemoScene");
    Platform::install(std::make_unique<Platform>());
}
