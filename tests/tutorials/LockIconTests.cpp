// The lock badges on the demo root scene: the table of badged buttons, the start rule (hidden or
// registered with the tutorial manager), the unlock sequence and its timing, the texts a touch on
// a locked button shows, and the manager's registry calls. Badges of the tests' own sit under
// plain button objects; the demo's own badges are played in tests/app/LockBadgeLoopTests.cpp.
#include "support/DemoRoad.h"

#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tutorials/CharRoomTutorialControll.h"
#include "tutorials/TutorialLockIcon.h"
#include "tutorials/TutorialManager.h"

#include <algorithm>
#include <utility>

using namespace engine;
using tutorials::TutorialLockIcon;
using tutorials::TutorialManager;

namespace {

constexpr const char* kPopup = "UI Root/PopUpUI/TextPopup21000";

struct Badges : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure()) return;
        manager()->curTutorialIndex = -1;
        manager()->curTutorialName.clear();
        manager()->tutorialLockIconDic.clear();
        recorded().clear();
        under(kPopup)->setActive(false);
    }
    void TearDown() override {
        tutorials::CharRoomTutorialControll::isCharRoomTutorial = false;
        DemoRoad::TearDown();
    }
    TutorialManager* manager() { return TutorialManager::My(); }
    // A button named `button` holding a badge named `badgeName`, as the content builds them; the
    // badge starts on the next frame.
    GameObject* badge(const std::string& button, const std::string& badgeName = TutorialLockIcon::kIconName) {
        GameObject* b = loop.create(button);
        GameObject* g = loop.create(badgeName, b->transform());
        g->addComponent<ui::Sprite>();
        g->addComponent<TutorialLockIcon>();
        loop.create(TutorialLockIcon::kEffect, g->transform())->setActive(false);
        return g;
    }
    GameObject* registered(const std::string& button) {
        auto it = manager()->tutorialLockIconDic.find(button);
        return it == manager()->tutorialLockIconDic.end() ? nullptr : it->second.get();
    }
    static GameObject* effectOf(GameObject* g) { return g->transform()->find(TutorialLockIcon::kEffect)->gameObject(); }
    size_t lockSounds() {
        const auto& j = AudioSystem::of(loop.world()).journal();
        return static_cast<size_t>(std::count_if(j.begin(), j.end(), [](const AudioCall& c) {
            return c.action == "playOneShot" && c.clip == "Audio/EffectSound/lockopen";
        }));
    }
    std::string popupText() { return under(std::string(kPopup) + "/Label")->getComponent<ui::Label>()->text(); }
};

}  // namespace

TEST_F(Badges, TheTableNamesTwentyThreeButtonsAndTheirUnlockingIds) {
    const std::pair<const char*, const char*> pairs[] = {
        {"ButtonD", "33000"},        {"Button_Mail", "33000"},   {"Button_Defence", "210000"}, {"Button_VIP", "33000"},
        {"Button_Record", "33000"},  {"ButtonB", "230000"},      {"ConQuest", "150000"},       {"ButtonA", "220000"},
        {"ButtonC", "33000"},        {"Button_Charge", "33000"}, {"User_Info", "end"},         {"Button_Boss", "end"},
        {"Button_Guild", "end"},     {"Button_Plunder", "36000"}, {"ButtonE", "150000"},       {"Button_Quest", "33000"},
        {"ON_Button_A", "150000"},   {"ON_Button_B", "150000"},  {"ON_Button_C", "150000"},    {"ON_Button_D", "150000"},
        {"ON_Button_E", "150000"},   {"Option", "150000"},       {"OptionL", "150000"},
    };
    const auto& table = TutorialLockIcon::lockIconUnLockTutoIndex;
    ASSERT_EQ(table.size(), 46u);
    for (size_t i = 0; i < std::size(pairs); ++i) {
        EXPECT_EQ(table[2 * i], pairs[i].first) << i;
        EXPECT_EQ(table[2 * i + 1], pairs[i].second) << i;
    }
    EXPECT_EQ(TutorialLockIcon::unlockId("Button_Coupon"), "");
}

// Each case starts one badge under its button with the case's records and current tutorial.
TEST_F(Badges, StartRuleHidesOrRegisters) {
    struct Case {
        const char* button;
        std::vector<std::string> recorded;
        const char* current;  // the manager's current tutorial name
        bool hidden;
    };
    const Case cases[] = {
        {"ButtonD", {"33000"}, "", true},
        {"ButtonD", {"150000", "36000"}, "", false},
        {"ButtonB", {"230000"}, "end", true},
        {"User_Info", {}, "", false},                    // no tutorial chosen yet: still a tutorial
        {"User_Info", {}, "TutorialFirstPlay", false},   // stays locked during a tutorial
        {"User_Info", {}, "end", true},
        {"Button_Guild", {"end"}, "TutorialFirstPlay", false},  // "end" is no record
        {"ButtonE", {"150000"}, "", true},
        {"Button_Coupon", {"33000", "150000"}, "end", false},  // outside the table: never hidden here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " / " + c.current);
        manager()->tutorialLockIconDic.clear();
        recorded() = c.recorded;
        manager()->curTutorialName = c.current;
        GameObject* g = badge(c.button);
        loop.step();
        EXPECT_EQ(g->activeSelf(), !c.hidden);
        EXPECT_EQ(registered(c.button), c.hidden ? nullptr : g);
    }
    // "ButtonE" hidden by its record is not registered: an arrow by its name shows nothing.
    manager()->tutorialGuideSetActive(true, "ButtonE", true);
    EXPECT_FALSE(GameObject::find("ButtonE")->transform()->find("TutorialGuide"));
}

TEST_F(Badges, TheFirstBadgeToStartKeepsItsButtonName) {
    GameObject* first = badge("ButtonC");
    loop.step();
    GameObject* second = badge("ButtonC", TutorialLockIcon::kTapName);
    loop.step();
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(registered("ButtonC"), first);
    // A badge registered under its name takes the arrow beside it, under the button.
    manager()->tutorialGuideSetActive(true, "ButtonC", {0, 40, 0}, true);
    Transform* arrow = first->transform()->parent()->find("TutorialGuide");
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->localPosition(), (Vec3{0, 40, 0}));
}

// Effect and sound at once, the fade at 0.32 s, hidden with the callback at 1.0 s.
TEST_F(Badges, TheUnlockSequence) {
    for (const char* name : {TutorialLockIcon::kIconName, TutorialLockIcon::kTapName}) {
        SCOPED_TRACE(name);
        manager()->tutorialLockIconDic.clear();
        GameObject* g = badge("ConQuest", name);
        loop.step();
        const size_t sounds = lockSounds();
        int called = 0;
        manager()->tutorialUnLock("ConQuest", shell::CustomDelegate([&] { ++called; }));
        EXPECT_TRUE(effectOf(g)->activeSelf());
        EXPECT_EQ(lockSounds(), sounds + 1);
        loop.stepSeconds(0.30);
        EXPECT_FLOAT_EQ(g->getComponent<ui::Sprite>()->alpha(), 1.0f);
        loop.stepSeconds(0.04);
        EXPECT_FLOAT_EQ(g->getComponent<ui::Sprite>()->alpha(), TutorialLockIcon::kFadedAlpha);
        EXPECT_TRUE(g->activeSelf());
        loop.stepSeconds(0.64);
        EXPECT_TRUE(g->activeSelf());
        EXPECT_EQ(called, 0);
        loop.stepSeconds(0.04);
        EXPECT_FALSE(g->activeSelf());
        EXPECT_FALSE(effectOf(g)->activeSelf());
        EXPECT_EQ(called, 1);
        loop.world().destroy(g->transform()->parent()->gameObject());
        loop.step();
    }
}

// A badge of another name shows its effect and stays locked; the caller's callback never runs.
TEST_F(Badges, AMisnamedBadgeOnlyShowsItsEffect) {
    GameObject* g = badge("ConQuest", "Lock");
    loop.step();
    int called = 0;
    manager()->tutorialUnLock("ConQuest", shell::CustomDelegate([&] { ++called; }));
    EXPECT_TRUE(effectOf(g)->activeSelf());
    EXPECT_TRUE(log::capturedContains("content error: the lock badge of \"ConQuest\" is named \"Lock\""));
    loop.stepSeconds(1.5);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_TRUE(effectOf(g)->activeSelf());
    EXPECT_FLOAT_EQ(g->getComponent<ui::Sprite>()->alpha(), 1.0f);
    EXPECT_EQ(called, 0);
}

// An unlock with nothing registered would leave the calling tutorial waiting: it goes on at once.
TEST_F(Badges, AnUnlockOfAnUnknownNameRunsItsCallbackAtOnce) {
    int called = 0;
    manager()->tutorialUnLock("ButtonE", shell::CustomDelegate([&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(log::capturedContains("tutorialUnLock: no lock badge to open for \"ButtonE\""));
    manager()->tutorialUnLock("ButtonE", nullptr);  // no callback: nothing to run
}

TEST_F(Badges, TouchesOnLockedButtons) {
    struct Case {
        const char* button;
        const char* text;  // "" shows nothing
    };
    const Case cases[] = {
        {"ButtonB", "준비중입니다."},
        {"ButtonA", "혼돈의 대륙 클리어 후 오픈됩니다."},
        {"Button_Boss", "1지역 클리어 후 이용가능 합니다."},
        {"Button_Guild", "1지역 클리어 후 이용가능 합니다."},
        {"ButtonC", ""},
        {"ConQuest", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameObject* g = badge(c.button);
        loop.step();
        under(kPopup)->setActive(false);
        g->getComponent<TutorialLockIcon>()->tutoLockTouch(g);
        const bool shows = c.text[0] != '\0';
        EXPECT_EQ(under(kPopup)->activeSelf(), shows);
        if (shows) {
            EXPECT_EQ(popupText(), c.text);
            EXPECT_TRUE(under(std::string(kPopup) + "/TextPopupButton3")->activeSelf());
        }
        // While the first-play chain runs no locked button says anything.
        under(kPopup)->setActive(false);
        tutorials::CharRoomTutorialControll::isCharRoomTutorial = true;
        g->getComponent<TutorialLockIcon>()->tutoLockTouch(g);
        EXPECT_FALSE(under(kPopup)->activeSelf());
        tutorials::CharRoomTutorialControll::isCharRoomTutorial = false;
    }
    // A touched object without a parent says nothing.
    GameObject* alone = loop.create("Alone");
    GameObject* g = badge("ButtonB");
    g->getComponent<TutorialLockIcon>()->tutoLockTouch(alone);
    g->getComponent<TutorialLockIcon>()->tutoLockTouch(nullptr);
    EXPECT_FALSE(under(kPopup)->activeSelf());
}

TEST_F(Badges, TheRegistryShowsAndHidesByName) {
    GameObject* a = badge("ButtonA");
    GameObject* b = badge("ButtonB");
    GameObject* kept = badge("ButtonD");
    loop.step();
    manager()->tutorialLockIconSetActive(false, "ButtonA");
    manager()->tutorialLockIconSetActive(false, "NoSuchButton");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    manager()->tutorialLockIconSetActive(true, "ButtonA");
    EXPECT_TRUE(a->activeSelf());
    // The registry keeps a badge whose object is gone; the calls pass it by.
    loop.world().destroy(kept);
    loop.step();
    manager()->tutorialLockIconAllSetActive(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    manager()->tutorialLockIconAllSetActive(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(manager()->tutorialLockIconDic.size(), 3u);
    // The arrow overloads by name do nothing for an unknown name.
    manager()->tutorialGuideSetActive(true, "NoSuchButton", {1, 2, 0}, true);
    manager()->tutorialGuideSetActive(true, "NoSuchButton", {1, 2, 0}, {0, 0, 180}, true);
    for (GameObject* button : {a, b})
        EXPECT_FALSE(button->transform()->parent()->find("TutorialGuide"));
    int called = 0;
    manager()->tutorialUnLock("ButtonD", shell::CustomDelegate([&] { ++called; }));  // gone: goes on at once
    EXPECT_EQ(called, 1);
}
