// The window hub (`DelegateWizard`, `UIBase`), the home scene's start and the resource labels.
#include "shell/DelegateWizard.h"
#include "shell/MainScene.h"
#include "shell/ResLabel.h"
#include "shell/UIBase.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TestLoop.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

using shell::DelegateWizard;
using shell::ResLabel;
using shell::ResourcesName;

namespace {

// Fixture for the tests of `DelegateWizard`. Its multicasts are static and outlive a test's loop,
// so the window one is emptied on both sides of each test: an entry left behind would spoil the
// size checks of the next.
struct WindowHub : ::testing::Test {
    engine::TestLoop loop;

    void SetUp() override { DelegateWizard::uiAllWindowClose.clear(); }
    // `Sprite::isStarted` is static as well and the home scene test leaves it true, so it goes
    // back to false here.
    void TearDown() override {
        DelegateWizard::uiAllWindowClose.clear();
        engine::ui::Sprite::isStarted = false;
    }
    // Returns an active object whose `UIBase` has not started yet. The caller must step the loop
    // before the hub knows the window.
    engine::GameObject* window(const char* name) {
        auto* go = loop.create(name);
        go->addComponent<shell::UIBase>();
        return go;
    }
};

TEST_F(WindowHub, AWindowJoinsOnceWhenItFirstStartsAndTheHubHidesItHarmlesslyTwice) {
    auto* a = window("A");
    auto* b = window("B");
    EXPECT_EQ(DelegateWizard::uiAllWindowClose.size(), 0u);  // not before its first start
    loop.step();
    ASSERT_EQ(DelegateWizard::uiAllWindowClose.size(), 2u);
    // Shown and started again: it does not join a second time.
    a->setActive(false);
    // Two frames after coming back give a second join time to happen; the count must stay at 2.
    a->setActive(true);
    loop.step(2);
    EXPECT_EQ(DelegateWizard::uiAllWindowClose.size(), 2u);

    DelegateWizard::uiAllWindowClose();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // The windows are already hidden here, so this call checks that closing twice changes nothing.
    DelegateWizard::uiAllWindowClose();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(WindowHub, ClosingAWindowUnloadsTheAssetsNothingHolds) {
    loop.writeContent("Resources/Text/note.txt", "hello");
    // A weak pointer, because a shared one would itself keep the asset alive. The pointer that
    // `loadText` returns dies with this statement.
    std::weak_ptr<const engine::TextAsset> cached = loop.world().resources().loadText("Text/note");
    ASSERT_FALSE(cached.expired());  // the cache holds it
    window("A");
    loop.step();
    DelegateWizard::uiAllWindowClose();
    EXPECT_TRUE(cached.expired());
}

TEST_F(WindowHub, AnEmptyHubAndADestroyedWindowsEntryDoNothing) {
    DelegateWizard::uiAllWindowClose();
    DelegateWizard::battleAllSkillPause();
    DelegateWizard::battleAllSkillResume();
    auto* gone = window("Gone");
    auto* kept = window("Kept");
    loop.step();
    loop.world().destroy(gone);
    // The step lets the destruction take effect before the hub is called. `kept` was created after
    // `gone`, and its being hidden shows that the call did not stop at the dead entry.
    loop.step();
    DelegateWizard::uiAllWindowClose();  // the entry of the destroyed window is passed over
    EXPECT_FALSE(kept->activeSelf());
}

TEST_F(WindowHub, TheHomeSceneClosesTheWindowsAndTurnsOnAtlasSwitchingWhenItStarts) {
    auto* w = window("Window");
    loop.step();
    engine::ui::Sprite::isStarted = false;
    loop.create("Home")->addComponent<shell::MainScene>();
    // Adding the component changes nothing yet. The flag turns true in the next step, when the
    // scene component starts.
    EXPECT_FALSE(engine::ui::Sprite::isStarted);
    loop.step();
    EXPECT_TRUE(engine::ui::Sprite::isStarted);
    EXPECT_FALSE(w->activeSelf());
}

// Fixture for the resource labels. The refresh multicast and the user's data are both static, so
// each test gets an empty multicast and a new `UserInfo`, and the former data is put back
// afterwards.
struct ResourceLabel : ::testing::Test {
    engine::TestLoop loop;
    // Initialised when the fixture is constructed, before `SetUp` replaces the static pointer, so
    // it holds what `TearDown` has to restore.
    std::shared_ptr<shell::UserInfo> saved = shell::UserData::userInfo;

    void SetUp() override {
        ResLabel::labelUpdate.clear();
        shell::UserData::userInfo = shell::UserInfo::Create();
    }
    void TearDown() override {
        ResLabel::labelUpdate.clear();
        shell::UserData::userInfo = saved;
    }
    // `type` is set before the loop steps, since the first start already draws the figure of that
    // type into the `Label` on the same object.
    engine::GameObject* label(const char* name, ResourcesName type) {
        auto* go = loop.create(name);
        go->addComponent<engine::ui::Label>();
        go->addComponent<ResLabel>()->type = type;
        return go;
    }
    static std::string text(engine::GameObject* go) { return go->getComponent<engine::ui::Label>()->text(); }
    // Writes into the `UserInfo` made in `SetUp`. The tests then cause the redraw themselves: by
    // `labelsUpdate`, by a new label's start or by enabling a label.
    static void set(ResourcesName type, int value) { shell::UserData::userInfo->resourcesSet(type, value); }
};

TEST(ResourceFigure, GroupsThousandsWithCommasAndKeepsTheSign) {
    // The edge cases are the sign and the first comma: counting the minus as a digit would turn
    // -999 into "-,999". INT_MIN has no positive counterpart in an int, so negating it as one
    // would overflow.
    const std::pair<long long, const char*> cases[] = {
        {1234567, "1,234,567"}, {0, "0"},          {7, "7"},
        {999, "999"},           {1000, "1,000"},   {-1234, "-1,234"},
        {-999, "-999"},         {INT_MAX, "2,147,483,647"}, {INT_MIN, "-2,147,483,648"},
    };
    for (auto [value, shown] : cases) EXPECT_EQ(ResLabel::figureText(value), shown) << value;
}

TEST_F(ResourceLabel, ANewLabelRedrawsTheOthersAndADestroyedOneLeavesTheMulticast) {
    set(ResourcesName::gold, 1234567);
    auto* gold = label("Gold", ResourcesName::gold);
    loop.step();
    EXPECT_EQ(text(gold), "1,234,567");
    EXPECT_TRUE(gold->getComponent<ResLabel>()->isInit);

    set(ResourcesName::gold, 0);
    set(ResourcesName::diamond, -5);
    auto* dia = label("Dia", ResourcesName::diamond);
    loop.step();
    EXPECT_EQ(text(dia), "-5");
    EXPECT_EQ(text(gold), "0");  // redrawn by the second label's start

    loop.world().destroy(gold);
    loop.step();
    EXPECT_EQ(ResLabel::labelUpdate.size(), 1u);
    set(ResourcesName::diamond, 42);
    // Only the diamond label is left in the multicast, so this call must redraw it without
    // reaching for the destroyed one.
    ResLabel::labelsUpdate();
    EXPECT_EQ(text(dia), "42");
}

TEST_F(ResourceLabel, AHiddenLabelIsRedrawnAndOneEnabledAgainRedrawsItself) {
    auto* gold = label("Gold", ResourcesName::gold);
    loop.step();
    gold->setActive(false);
    set(ResourcesName::gold, 2500);
    ResLabel::labelsUpdate();
    EXPECT_EQ(text(gold), "2,500");  // hidden, still in the multicast

    set(ResourcesName::gold, 3000);
    // No step and no `labelsUpdate` comes before the check, so the redraw has to happen inside
    // `setActive`.
    gold->setActive(true);
    EXPECT_EQ(text(gold), "3,000");
}

TEST_F(ResourceLabel, WithoutALiveLabelTheRefreshDoesNothing) {
    ResLabel::labelsUpdate();
    auto* gold = label("Gold", ResourcesName::gold);
    gold->setActive(false);  // enabled and disabled before its first start: nothing joined yet
    gold->setActive(true);
    // No frame has run, so the label has neither joined nor drawn: enabling it again redraws only
    // a label that has started, and the text stays empty.
    EXPECT_EQ(ResLabel::labelUpdate.size(), 0u);
    EXPECT_EQ(text(gold), "");
}

}  // namespace
