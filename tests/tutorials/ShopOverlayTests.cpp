// The shop overlay on the demo root scene's panel "UI Root/RN_UI/Tuto_Store": its texts, the
// unlocks one second apart, the arrows, the taps through the panel's tap area, and the record of
// 33000 with the server's answer. The five badges are the tests' own, under plain buttons.
#include "support/DemoRoad.h"

#include "cutscenes/RN_Mgr.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "tutorials/TutorialLockIcon.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/Tuto_Store.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using tutorials::TutorialLockIcon;
using tutorials::TutorialManager;
using tutorials::Tuto_Store;

namespace {

constexpr std::array<const char*, 5> kButtons{"Button_Mail", "Button_Record", "Button_Charge", "ButtonD", "ButtonC"};

struct ShopOverlay : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure()) return;
        TutorialManager::My()->tutorialLockIconDic.clear();
        recorded() = {"150000"};
        for (const char* b : kButtons) badges[b] = badge(b);
        loop.step();  // the badges start and register
        for (const char* b : kButtons) ASSERT_EQ(TutorialManager::My()->tutorialLockIconDic[b].get(), badges[b]);
    }
    GameObject* badge(const std::string& button) {
        GameObject* b = loop.create(button);
        GameObject* g = loop.create(TutorialLockIcon::kIconName, b->transform());
        g->addComponent<ui::Sprite>();
        g->addComponent<TutorialLockIcon>();
        loop.create(TutorialLockIcon::kEffect, g->transform())->setActive(false);
        return g;
    }
    GameObject* panel() { return under(Tuto_Store::kPanelPath); }
    Tuto_Store* overlay() { return panel()->getComponent<Tuto_Store>(); }
    // A tap on the panel's tap area, through its bound click.
    void tap() { under(std::string(Tuto_Store::kPanelPath) + "/TouchArea")->sendMessage("OnClick"); }
    std::vector<std::string> texts() { return floatingTexts(); }
    static std::string row(int r) {
        return shell::AutoXmlParser::Instance->getXmlAttributeIndexItem(Tuto_Store::kSheet, "sdialogue", r);
    }
    // The shown arrow beside the badge of `button`, or null.
    Transform* arrowAt(const std::string& button) {
        Transform* a = badges[button]->transform()->parent()->find("TutorialGuide");
        return a && a->gameObject()->activeSelf() ? a : nullptr;
    }
    std::vector<std::string> arrows() {
        std::vector<std::string> out;
        for (const char* b : kButtons)
            if (arrowAt(b)) out.push_back(b);
        return out;
    }
    bool unlocking(const std::string& button) {
        return badges[button]->transform()->find(TutorialLockIcon::kEffect)->gameObject()->activeSelf();
    }
    bool has(const std::string& id) { return std::count(recorded().begin(), recorded().end(), id) > 0; }
    size_t records() { return std::count(asked.begin(), asked.end(), "user/tutorial/update/ index=33000"); }
    // From the start to row 1: the first text, its tap, the five unlocks and the 2 s after them.
    void toRowOne() {
        ASSERT_TRUE(cutscenes::RN_Mgr::Start_TutoStore());
        run(1.05);
        ASSERT_EQ(texts(), std::vector<std::string>{row(0)});
        tap();
        run(6.2);
        ASSERT_EQ(texts(), std::vector<std::string>{row(1)});
    }
    std::map<std::string, GameObject*> badges;
};

}  // namespace

TEST_F(ShopOverlay, TheSheetHoldsSevenTextsInEveryLanguage) {
    for (int r = 0; r <= 6; ++r)
        for (const char* column : {"sdialogue", "sdialogueeng", "sdialoguejpn", "sdialoguech"})
            EXPECT_FALSE(shell::AutoXmlParser::Instance->getXmlAttributeIndexItem(Tuto_Store::kSheet, column, r).empty())
                << column << " " << r;
}

// The first text 1 s after the panel shows; taps before it and during the unlocks do nothing; the
// five unlocks start 1 s apart, and row 1 comes 2 s after the last.
TEST_F(ShopOverlay, TheFirstTextThenTheUnlocksOneSecondApart) {
    ASSERT_TRUE(cutscenes::RN_Mgr::Start_TutoStore());
    run(0.9);
    tap();
    EXPECT_TRUE(texts().empty());
    run(0.15);
    ASSERT_EQ(texts(), std::vector<std::string>{row(0)});
    run(3);
    EXPECT_EQ(texts(), std::vector<std::string>{row(0)});  // a text stays until its tap
    EXPECT_FALSE(unlocking("Button_Mail"));
    tap();
    loop.step();
    EXPECT_TRUE(texts().empty());
    run(0.5);
    // Half way through each second: which badges have begun their unlock (the effect shows until
    // it ends, 1 s after its start).
    for (size_t i = 0; i < kButtons.size(); ++i) {
        SCOPED_TRACE(kButtons[i]);
        EXPECT_TRUE(unlocking(kButtons[i]));
        if (i + 1 < kButtons.size()) {
            EXPECT_FALSE(unlocking(kButtons[i + 1]));
        }
        tap();  // nothing waits for it
        run(1.0);
    }
    for (const char* b : kButtons) EXPECT_FALSE(badges[b]->activeSelf()) << b;
    run(0.4);
    EXPECT_TRUE(texts().empty());
    run(0.15);
    EXPECT_EQ(texts(), std::vector<std::string>{row(1)});
}

// Rows 1 to 6, each shown alone until its own tap, with the arrow (no ring) where it points.
TEST_F(ShopOverlay, EachTextWaitsForItsTapWithTheArrowAtItsButton) {
    toRowOne();
    if (HasFatalFailure()) return;
    struct Case {
        int row;
        std::vector<std::string> arrows;
    };
    const Case cases[] = {{1, {"Button_Charge"}}, {2, {"ButtonD"}}, {3, {"ButtonC"}},
                          {4, {"Button_Charge"}}, {5, {}},          {6, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(texts(), std::vector<std::string>{row(c.row)});
        EXPECT_EQ(arrows(), c.arrows);
        for (const auto& b : c.arrows) {
            Transform* a = arrowAt(b);
            EXPECT_EQ(a->find("Sprite")->gameObject()->getComponent<ui::Sprite>()->spriteName(), "GuideArrowC");
            EXPECT_FALSE(a->find("round")->gameObject()->activeSelf());
        }
        run(2);
        EXPECT_EQ(texts(), std::vector<std::string>{row(c.row)});
        EXPECT_EQ(records(), 0u);
        tap();
        loop.step(2);
    }
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(records(), 1u);
}

// The last tap hides the panel and sends the record; only "1" lists 33000, and without it the
// hub's next check runs the overlay again from its first text. The record also opens the two
// buttons of 33000 that the sequence does not unlock ("Button_VIP", "Button_Quest"), whose badges
// started before it; a badge of another id stays.
TEST_F(ShopOverlay, TheRecordListsTheStepOnlyOnTheAnswerOne) {
    struct Case {
        const char* reply;
        bool listed;
    };
    const std::array<const char*, 3> others{"Button_VIP", "Button_Quest", "Button_Plunder"};
    for (const char* b : others) badges[b] = badge(b);
    loop.step();
    for (const char* b : others) ASSERT_EQ(TutorialManager::My()->tutorialLockIconDic[b].get(), badges[b]) << b;
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"", false}}) {
        SCOPED_TRACE(c.reply);
        replies["user/tutorial/update/"] = c.reply;
        log::clearCaptured();
        recorded() = {"150000"};
        asked.clear();
        toRowOne();
        if (HasFatalFailure()) return;
        for (int r = 1; r <= 6; ++r) {
            tap();
            run(0.1);
        }
        EXPECT_FALSE(panel()->activeSelf());
        EXPECT_EQ(records(), 1u);
        EXPECT_EQ(has(Tuto_Store::kId), c.listed);
        for (const char* b : {"Button_Charge", "ButtonD", "ButtonC"}) EXPECT_FALSE(badges[b]->activeSelf()) << b;
        for (const char* b : {"Button_VIP", "Button_Quest"}) EXPECT_EQ(badges[b]->activeSelf(), !c.listed) << b;
        EXPECT_TRUE(badges["Button_Plunder"]->activeSelf());
        EXPECT_EQ(cutscenes::RN_Mgr::Start_TutoStore(), !c.listed);
        EXPECT_EQ(panel()->activeSelf(), !c.listed);
        if (!c.listed) {
            run(1.05);
            EXPECT_EQ(texts(), std::vector<std::string>{row(0)});
            EXPECT_FALSE(log::capturedContains("shop overlay: tutorial 33000 recorded"));
        } else {
            EXPECT_TRUE(log::capturedContains("shop overlay: tutorial 33000 recorded"));
        }
        if (!c.listed) {
            panel()->setActive(false);
            loop.step();
        }
        for (auto& [button, b] : badges) b->setActive(true);  // locked again for the next case
    }
}

// Hidden half way, the overlay leaves no text and no arrow behind, and its next showing starts
// from the beginning.
TEST_F(ShopOverlay, HiddenHalfWayItLeavesNothingAndStartsAgain) {
    toRowOne();
    if (HasFatalFailure()) return;
    tap();
    loop.step(2);
    ASSERT_EQ(arrows(), std::vector<std::string>{"ButtonD"});
    panel()->setActive(false);
    loop.step();
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(arrows().empty());
    EXPECT_FALSE(overlay()->_bTouchEnable);
    run(3);
    EXPECT_EQ(records(), 0u);
    panel()->setActive(true);
    run(0.5);
    EXPECT_TRUE(texts().empty());
    run(0.55);
    EXPECT_EQ(texts(), std::vector<std::string>{row(0)});
}
