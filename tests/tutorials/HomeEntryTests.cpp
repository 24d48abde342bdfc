// The territory and gold-mine entries on their demo scenes over the demo root scene: the set-up of
// each (one table of what differs), the unlock and the arrow, the text's tap, the feature button,
// a second visit, and the gold-mine entry without a mine line.
#include "support/DemoRoad.h"

#include "engine/ui/Label.h"
#include "shell/AutoXmlParser.h"
#include "engine/ui/Sprite.h"
#include "shell/Mine.h"
#include "tutorials/TutorialLockIcon.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/guided/TutorialGoldMine1.h"
#include "tutorials/guided/TutorialTerritory1.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using tutorials::TutorialHomeEntry;
using tutorials::TutorialLockIcon;
using tutorials::TutorialManager;

namespace {

constexpr const char* kHeader = "TutorialMainUI/Sprite/Tutorial_User_Info/Anchor_TopLeft/";

// What differs between the two entries.
struct EntryCase {
    const char* scene;
    const TutorialHomeEntry::Entry& entry;
    const char* button;   // the feature button under the copied HUD's bottom bar
    bool hidesBadges;     // "ButtonA" and "ButtonB" of the manager hidden at entry
};
const EntryCase kCases[] = {
    {"TutorialTerritory1", tutorials::TutorialTerritory1::kEntry, "ButtonA", true},
    {"TutorialGoldMine1", tutorials::TutorialGoldMine1::kEntry, "ButtonB", false},
};

struct HomeEntry : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure()) return;
        shell::UserData::LoginDateInit(K, "id", "g", "dummy");
        auto& u = *shell::UserData::userInfo;
        u.player_name = "Mira";
        u.fameRatings = 321;
        u.myTerritoryIndex = "99010002";
        shell::Char lead;
        lead.charIndex = 1;
        lead.level = 1;
        u.charList.push_back(lead);
        u.mineList.push_back(std::make_shared<shell::Mine>(shell::Mine::first()));
    }
    TutorialHomeEntry* enter(const char* scene) {
        EXPECT_TRUE(loop.world().loadSceneNow(scene));
        loop.step();
        GameObject* g = GameObject::find("TutorialEntry");
        return g ? g->getComponent<TutorialHomeEntry>() : nullptr;
    }
    Transform* ui(const TutorialHomeEntry& e, const std::string& path) {
        GameObject* root = GameObject::find(e.entry().rootName);
        return root ? root->transform()->find(path) : nullptr;
    }
    std::string text(const TutorialHomeEntry& e, const std::string& path) {
        Transform* t = ui(e, path);
        return t ? t->gameObject()->getComponent<ui::Label>()->text() : "<none>";
    }
    Transform* badge(const TutorialHomeEntry& e) { return ui(e, std::string("TutorialMainUI/") + e.entry().badgePath); }
    size_t records(const std::string& id) { return std::count(asked.begin(), asked.end(), "user/tutorial/update/ index=" + id); }
    // A lock badge of the manager's registry under a plain button of the persistent root, so that
    // it outlives the scene loads.
    GameObject* managerBadge(const std::string& button) {
        GameObject* b = loop.create(button, under("UI Root")->transform());
        GameObject* g = loop.create(TutorialLockIcon::kIconName, b->transform());
        g->addComponent<ui::Sprite>();
        g->addComponent<TutorialLockIcon>();
        loop.create(TutorialLockIcon::kEffect, g->transform())->setActive(false);
        return g;
    }
};

}  // namespace

TEST_F(HomeEntry, TheSheetsHoldTheirTextsInEveryLanguage) {
    struct Sheet {
        const char* name;
        int rows;
    };
    for (const Sheet& s : {Sheet{"88010010", 9}, Sheet{"88010011", 1}})
        for (int r = 0; r < s.rows; ++r)
            for (const char* column : {"sdialogue", "sdialogueeng", "sdialoguejpn", "sdialoguech"})
                EXPECT_FALSE(shell::AutoXmlParser::Instance->getXmlAttributeIndexItem(s.name, column, r).empty()) << s.name << column << r;
}

// The set-up of each entry: the real HUD and the loading panel hidden, the text (row 0 of its
// sheet), the header with the lead hero's level plus one, the start marker recorded, and the
// manager's castle and gold-mine badges hidden by the territory entry only.
TEST_F(HomeEntry, TheSetUpOfEachEntry) {
    for (const EntryCase& c : kCases) {
        SCOPED_TRACE(c.scene);
        GameObject* a = managerBadge("ButtonA");
        GameObject* b = managerBadge("ButtonB");
        TutorialManager::My()->tutorialLockIconDic.clear();
        loop.step();  // the badges start and register
        under("UI Root/MainUI")->setActive(true);
        under("UI Root/JsonLoadingUI")->setActive(true);
        asked.clear();
        TutorialHomeEntry* e = enter(c.scene);
        ASSERT_TRUE(e);
        EXPECT_FALSE(under("UI Root/MainUI")->activeSelf());
        EXPECT_FALSE(under("UI Root/JsonLoadingUI")->activeSelf());
        EXPECT_EQ(text(*e, "TutorialLabel"), TutorialManager::sheetText(e->entry().sheet, 0));
        EXPECT_TRUE(ui(*e, "TutorialLabel")->gameObject()->activeSelf());
        EXPECT_TRUE(ui(*e, "TutorialMainUI")->gameObject()->activeSelf());
        EXPECT_EQ(text(*e, std::string(kHeader) + "UserInfo_L/LevelLabel"), "2");
        EXPECT_EQ(text(*e, std::string(kHeader) + "UserInfo/NickName"), "Mira");
        EXPECT_EQ(text(*e, std::string(kHeader) + "UserInfo/Fame"), "321");
        EXPECT_EQ(records(e->entry().startMarker), 1u);
        EXPECT_EQ(a->activeSelf(), !c.hidesBadges);
        EXPECT_EQ(b->activeSelf(), !c.hidesBadges);
        EXPECT_EQ(e->nTutorialStep, 0);
        ASSERT_TRUE(badge(*e));
        EXPECT_EQ(badge(*e)->gameObject()->name(), std::string("Tutorial_") + c.button);
        loop.world().destroy(a->transform()->parent()->gameObject());
        loop.world().destroy(b->transform()->parent()->gameObject());
    }
}

// The steps: nothing before 1.5 s; then the padlock goes and the effect plays on the badge (10);
// once its clip stops the arrow stands on the badge at scale 1, the effect is back under the HUD
// hidden and the text hidden (20); the text's tap gives 30. A tap before, or a second one, and a
// late `TutorialInvoke` change nothing.
TEST_F(HomeEntry, TheUnlockThenTheArrowOnTheFeatureButton) {
    for (const EntryCase& c : kCases) {
        SCOPED_TRACE(c.scene);
        TutorialHomeEntry* e = enter(c.scene);
        ASSERT_TRUE(e);
        Transform* lock = badge(*e)->find("Lock");
        e->TutorialTouch();
        run(1.4);
        EXPECT_EQ(e->nTutorialStep, 0);
        EXPECT_TRUE(lock->gameObject()->activeSelf());
        run(0.15);
        EXPECT_EQ(e->nTutorialStep, 10);
        EXPECT_FALSE(lock->gameObject()->activeSelf());
        ASSERT_EQ(e->lockEffect->parent(), badge(*e));
        EXPECT_TRUE(e->lockEffect->gameObject()->activeSelf());
        e->TutorialTouch();
        EXPECT_EQ(e->nTutorialStep, 10);
        run(1.2);
        EXPECT_EQ(e->nTutorialStep, 20);
        EXPECT_EQ(e->guideEffect->parent(), badge(*e));
        EXPECT_EQ(e->guideEffect->localScale(), (Vec3{1, 1, 1}));
        EXPECT_TRUE(e->guideEffect->gameObject()->activeSelf());
        EXPECT_EQ(e->lockEffect->parent(), e->mainUI.get());
        EXPECT_FALSE(e->lockEffect->gameObject()->activeSelf());
        EXPECT_FALSE(ui(*e, "TutorialLabel")->gameObject()->activeSelf());
        e->TutorialInvoke();
        EXPECT_EQ(e->nTutorialStep, 20);
        e->TutorialTouch();
        EXPECT_EQ(e->nTutorialStep, 30);
        e->TutorialTouch();
        EXPECT_EQ(e->nTutorialStep, 30);
    }
}

// The feature button loads the guided screen, the territory's also before the unlock; a second
// visit to the territory entry records nothing new and plays the same steps.
TEST_F(HomeEntry, TheFeatureButtonLoadsTheGuidedScreen) {
    for (const EntryCase& c : kCases) {
        SCOPED_TRACE(c.scene);
        TutorialHomeEntry* e = enter(c.scene);
        ASSERT_TRUE(e);
        const std::string next = e->entry().nextScene;
        e->GoTerritoryTouch(ui(*e, std::string("TutorialMainUI/Sprite/Bottom_Ui/Bottom/") + c.button)->gameObject());
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == next || scene() == "11010002"; }, 300));
        EXPECT_EQ(scene(), next);
    }
    asked.clear();
    TutorialHomeEntry* again = enter("TutorialTerritory1");
    ASSERT_TRUE(again);
    EXPECT_EQ(records("220001"), 0u);
    run(2.8);
    EXPECT_EQ(again->nTutorialStep, 20);
}

// Without a mine line the gold-mine entry has nothing to teach and its button nothing to open:
// it records its start marker, then the tutorial's end 230000, and loads home (before the mend
// the player stayed on the copy with no way on, and "ButtonB" could never open).
TEST_F(HomeEntry, TheGoldMineEntryWithoutAMineLineEndsTheTutorialAndGoesHome) {
    shell::UserData::userInfo->mineList.clear();
    ASSERT_TRUE(loop.world().loadSceneNow("TutorialGoldMine1"));
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 300));
    EXPECT_EQ(records("230001"), 1u);
    EXPECT_EQ(records("230000"), 1u);
    EXPECT_LT(std::find(asked.begin(), asked.end(), "user/tutorial/update/ index=230001"),
              std::find(asked.begin(), asked.end(), "user/tutorial/update/ index=230000"));
    EXPECT_EQ(std::count(recorded().begin(), recorded().end(), "230000"), 1);
}

// A line lost after the set-up: the gold-mine button opens nothing.
TEST_F(HomeEntry, TheGoldMineButtonNeedsAMineLine) {
    TutorialHomeEntry* e = enter("TutorialGoldMine1");
    ASSERT_TRUE(e);
    shell::UserData::userInfo->mineList.clear();
    e->GoTerritoryTouch(nullptr);
    loop.step(30);
    EXPECT_EQ(scene(), "TutorialGoldMine1");
}
