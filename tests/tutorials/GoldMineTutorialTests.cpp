// The gold-mine tutorial screen on its demo scene "TutorialGoldMine2" over the demo root scene: the
// set-up and the lines, the walk (one table of its steps and what each leaves on screen), the
// touches at the wrong steps, the house of another line, the back button with and without the
// record, the popup's locked row after every owned follower and a digger placed through the popup.
#include "support/DemoRoad.h"

#include "engine/ui/Label.h"
#include "shell/LanguageMgr.h"
#include "shell/Mine.h"
#include "shell/Monster.h"
#include "territory/GoldMineCameraControl.h"
#include "territory/GoldMinePopupItemSlot.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/guided/TutorialGoldMine2.h"
#include "tutorials/guided/TutorialGoldMinePopup.h"
#include "tutorials/guided/TutorialGoldMineUI.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using tutorials::TutorialGoldMine2;
using tutorials::TutorialGoldMinePopup;
using tutorials::TutorialManager;

namespace {

// The demo's digger ("itype" 4) and a fighter.
constexpr int kGolem = 99051009;
constexpr int kFlame = 99050001;

struct GoldMineTutorial : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure()) return;
        shell::UserData::LoginDateInit(K, "id", "g", "dummy");
        auto& u = *shell::UserData::userInfo;
        u.myTerritoryIndex = "99010002";
        u.mineLevel = 1;
        lines(1);
    }
    shell::UserInfo& user() { return *shell::UserData::userInfo; }
    void lines(int n) {
        user().mineList.clear();
        for (int i = 0; i < n; ++i) user().mineList.push_back(std::make_shared<shell::Mine>(shell::Mine::first()));
    }
    TutorialGoldMine2* enter() {
        EXPECT_TRUE(loop.world().loadSceneNow("TutorialGoldMine2"));
        loop.step();
        GameObject* g = GameObject::find("TutorialGoldMine2");
        return g ? g->getComponent<TutorialGoldMine2>() : nullptr;
    }
    GameObject* panel(const std::string& path = "") {
        return under(std::string(TutorialGoldMine2::kUiRoot) + (path.empty() ? "" : "/" + path));
    }
    TutorialGoldMinePopup* popup() { return panel("TutorialGoldMinePopup")->getComponent<TutorialGoldMinePopup>(); }
    Transform* label() { return panel("TutorialLabel")->transform(); }
    std::string labelText() { return label()->gameObject()->getComponent<ui::Label>()->text(); }
    std::string row(int r) { return TutorialManager::sheetText(TutorialGoldMine2::kSheet, r); }
    // The arrow placed last and the name of what it stands on.
    std::string arrowOn(const TutorialGoldMine2& s) {
        if (!s.guideEffect || !s.guideEffect->gameObject()->activeSelf()) return "none";
        return s.guideEffect->gameObject()->name() + " on " + s.guideEffect->parent()->gameObject()->name();
    }
    GameObject* housePopup(TutorialGoldMine2& s, int line) { return s.lineObject(line)->transform()->find("House/Popup")->gameObject(); }
    size_t records(const std::string& id) { return std::count(asked.begin(), asked.end(), "user/tutorial/update/ index=" + id); }
    // From the set-up through the walk to the wait for the back button (80).
    void walkToBack(TutorialGoldMine2& s) {
        run(1.55);
        s.TutorialTouch(housePopup(s, 0));
        run(4.55);
        ASSERT_EQ(s.nTutorialStep, 50);
        s.PopupClose();
        run(3.55);
        ASSERT_EQ(s.nTutorialStep, 80);
    }
};

bool near(const Vec3& a, const Vec3& b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f; }

}  // namespace

// The set-up: the hub hidden, the panel, its back button and the resource bar shown, row 1 on the
// label, both line buttons shown, the opening arrow on the line-extension sign's sale board; the
// lines and the end piece 1440 apart and the camera's drag limit (n - 2) x 1440, at least 0.
TEST_F(GoldMineTutorial, TheSetUpBuildsTheLinesAndPointsAtTheLineExtension) {
    struct Case {
        int lines;
        float dragLimit;
    };
    for (const Case& k : {Case{1, 0}, Case{2, 0}, Case{3, 1440}}) {
        SCOPED_TRACE(k.lines);
        lines(k.lines);
        under("UI Root/MainUI")->setActive(true);
        TutorialGoldMine2* s = enter();
        ASSERT_TRUE(s);
        EXPECT_FALSE(under("UI Root/MainUI")->activeSelf());
        EXPECT_TRUE(panel()->activeSelf());
        EXPECT_TRUE(panel("BackButton")->activeSelf());
        EXPECT_TRUE(under("UI Root/VelUI/ResourceTap")->activeSelf());
        EXPECT_EQ(labelText(), row(1));
        ASSERT_EQ(s->listMineLines.size(), static_cast<size_t>(k.lines));
        Transform* first = s->lineObject(0)->transform();
        for (int i = 0; i < k.lines; ++i) {
            Transform* l = s->lineObject(i)->transform();
            EXPECT_EQ(l->gameObject()->name(), "Production Mine_AA_" + std::to_string(i + 1));
            EXPECT_FLOAT_EQ(l->localPosition().z, first->localPosition().z - 1440.0f * static_cast<float>(i));
            EXPECT_TRUE(l->find("House/Popup")->gameObject()->activeSelf());
            EXPECT_TRUE(l->find("Cart/Extention")->gameObject()->activeSelf());
        }
        EXPECT_FLOAT_EQ(s->transform()->find(TutorialGoldMine2::kEndPiece)->localPosition().z,
                        first->localPosition().z - 1440.0f * static_cast<float>(k.lines));
        EXPECT_FLOAT_EQ(s->transform()->find("Camera")->gameObject()->getComponent<territory::GoldMineCameraControl>()->DragLimit(), k.dragLimit);
        EXPECT_EQ(arrowOn(*s), "Arrow2 on Resource_SaleBa");
        EXPECT_TRUE(near(s->guideEffect->localPosition(), {0, 100, 0}));
        EXPECT_TRUE(near(s->guideEffect->localScale(), {50, 50, 50}));
        EXPECT_NEAR(s->guideEffect->localEulerAngles().y, 180, 0.01);
        EXPECT_EQ(s->nTutorialStep, 0);
    }
}

// The walk, step by step: what the arrow stands on, the label's text (hidden: ""), where the label
// stands, and whether the popup shows, each after its event.
TEST_F(GoldMineTutorial, TheWalkFromTheHouseThroughThePopupToTheBackButton) {
    TutorialGoldMine2* s = enter();
    ASSERT_TRUE(s);
    const std::string cart = shell::LanguageMgr::Instance().getInCodeLanguageString(TutorialGoldMine2::kCartText);
    enum class Do { Wait, House, Close };
    struct Step {
        Do what;
        double seconds;  // waited after the event
        int step;
        const char* arrow;
        std::string text;  // "" hidden
        Vec3 labelAt;
        bool popup;
    };
    const Step steps[] = {
        {Do::Wait, 1.55, 10, "Arrow1 on Popup", "", {0, 250, 0}, false},
        {Do::House, 0.55, 30, "Arrow2 on None_FllowerA", row(2), {0, 250, 0}, true},
        {Do::Wait, 2.0, 40, "none", row(3), {0, 250, 0}, true},
        {Do::Wait, 2.0, 50, "Arrow1 on Filter", "", {0, 250, 0}, true},
        {Do::Close, 0.0, 60, "Arrow2 on Cart", cart, {0, 200, 0}, false},
        {Do::Wait, 1.55, 70, "Arrow2 on Cart", row(4), {0, 200, 0}, false},
        {Do::Wait, 2.0, 80, "Arrow1 on BackButton", "", {0, 200, 0}, false},
    };
    for (const Step& k : steps) {
        SCOPED_TRACE(k.step);
        if (k.what == Do::House) s->TutorialTouch(housePopup(*s, 0));
        if (k.what == Do::Close) popup()->ButtonTouch(panel("TutorialGoldMinePopup/Filter"));
        run(k.seconds);
        EXPECT_EQ(s->nTutorialStep, k.step);
        EXPECT_EQ(arrowOn(*s), k.arrow);
        EXPECT_EQ(label()->gameObject()->activeSelf() ? labelText() : "", k.text);
        EXPECT_TRUE(near(label()->localPosition(), k.labelAt));
        EXPECT_EQ(popup()->gameObject()->activeSelf(), k.popup);
    }
    // The arrows' own placement: the popup slot's at scale 50, the filter's 510 to the left, the
    // cart's small and laid down, the back button's turned over.
    EXPECT_NEAR(s->guideEffect->localEulerAngles().z, 180, 0.01);
    EXPECT_EQ(popup()->mineLine.nLine, 0);
}

// Each touch and the delayed call act only at their own step: the house before 10, the popup's
// close at 20 and 40, the back button before 80 and a `TutorialInvoke` at 10 change nothing.
TEST_F(GoldMineTutorial, TouchesAtTheWrongStepDoNothing) {
    TutorialGoldMine2* s = enter();
    ASSERT_TRUE(s);
    auto* ui = panel()->getComponent<tutorials::TutorialGoldMineUI>();
    s->TutorialTouch(housePopup(*s, 0));
    EXPECT_EQ(s->nTutorialStep, 0);
    EXPECT_FALSE(popup()->gameObject()->activeSelf());
    run(1.55);
    ASSERT_EQ(s->nTutorialStep, 10);
    s->TutorialInvoke();
    EXPECT_EQ(s->nTutorialStep, 10);
    s->TutorialTouch(housePopup(*s, 0));
    run(0.55);
    ASSERT_EQ(s->nTutorialStep, 30);
    popup()->ButtonTouch(panel("TutorialGoldMinePopup/BackButton"));
    EXPECT_TRUE(popup()->gameObject()->activeSelf());
    ui->ButtonTouch(panel("BackButton"));
    run(4.0);
    ASSERT_EQ(s->nTutorialStep, 50);
    EXPECT_EQ(scene(), "TutorialGoldMine2");
    // Anything but the two close buttons does not close it.
    popup()->ButtonTouch(panel("TutorialGoldMinePopup/LeftButton"));
    EXPECT_EQ(s->nTutorialStep, 50);
    EXPECT_EQ(records(TutorialGoldMine2::kEndMarker), 0u);
}

// At step 10 the house of line 2 opens the popup on line 2 and the walk goes on.
TEST_F(GoldMineTutorial, TheHouseOfAnotherLineOpensThatLine) {
    lines(2);
    TutorialGoldMine2* s = enter();
    ASSERT_TRUE(s);
    run(1.55);
    s->TutorialTouch(housePopup(*s, 1));
    EXPECT_TRUE(popup()->gameObject()->activeSelf());
    EXPECT_EQ(popup()->mineLine.nLine, 1);
    EXPECT_EQ(popup()->transform()->find("MineLineName/Label")->gameObject()->getComponent<ui::Label>()->text(),
              s->listMineLines[1].strLineName);
    run(0.55);
    EXPECT_EQ(s->nTutorialStep, 30);
}

// The back button at 80 records 230000 and its callback hides the panel and the bar and loads
// home. With 230000 recorded before, the record calls nothing back: the screen goes home all the
// same (before the mend the player stayed here); nothing is asked of the server then.
TEST_F(GoldMineTutorial, TheBackButtonAtTheEndRecordsAndGoesHome) {
    for (bool listedBefore : {false, true}) {
        SCOPED_TRACE(listedBefore);
        recorded().clear();
        if (listedBefore) recorded().push_back(TutorialGoldMine2::kEndMarker);
        asked.clear();
        TutorialGoldMine2* s = enter();
        ASSERT_TRUE(s);
        walkToBack(*s);
        if (HasFatalFailure()) return;
        panel()->getComponent<tutorials::TutorialGoldMineUI>()->ButtonTouch(panel("BackButton"));
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 300));
        EXPECT_EQ(records(TutorialGoldMine2::kEndMarker), listedBefore ? 0u : 1u);
        EXPECT_EQ(std::count(recorded().begin(), recorded().end(), TutorialGoldMine2::kEndMarker), 1);
        EXPECT_FALSE(panel()->activeSelf());
        EXPECT_FALSE(under("UI Root/VelUI/ResourceTap")->activeSelf());
        // The arrow went back to the screen: none is left on the persistent panel.
        EXPECT_EQ(panel("BackButton/Arrow1"), nullptr);
    }
}

// 32 follower places padded to 35: all 32 show in rows 1 to 7 and the locked row comes after
// them (before the mend row 6 was locked and places 26 to 32 never showed).
TEST_F(GoldMineTutorial, TheLockedRowComesAfterEveryOwnedFollower) {
    user().hasMonster.assign(32, nullptr);
    for (int i = 0; i < 32; ++i) user().hasMonster[static_cast<size_t>(i)] = std::make_shared<shell::Monster>(i % 2 ? kFlame : kGolem, "f" + std::to_string(i), 0.0f, 0);
    TutorialGoldMine2* s = enter();
    ASSERT_TRUE(s);
    s->ReOpenPopup(0);
    Transform* rows = popup()->transform()->find("Scroll View/Scroll ItemParent");
    ASSERT_EQ(rows->childCount(), 8);
    auto cell = [&](int r, int n) { return rows->find("itemRow" + std::to_string(r) + "/itemSlot" + std::to_string(n)); };
    auto holds = [&](int r, int n) { return cell(r, n)->gameObject()->getComponent<territory::GoldMinePopupItemSlot>()->MonsterInfo(); };
    ASSERT_TRUE(holds(7, 2));
    EXPECT_EQ(*holds(7, 2)->m_key, "f31");
    EXPECT_FALSE(holds(7, 3));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(cell(8, n)->find("Lock_FllowerA")->gameObject()->activeSelf()) << n;
        EXPECT_FALSE(cell(8, n)->find("None_FllowerA")->gameObject()->activeSelf()) << n;
        EXPECT_FALSE(holds(8, n)) << n;
        EXPECT_FALSE(cell(7, n)->find("Lock_FllowerA")->gameObject()->activeSelf()) << n;
    }
    // Hiding tears the grid down to the template row.
    popup()->gameObject()->setActive(false);
    EXPECT_EQ(rows->childCount(), 1);
}

// A digger placed through the popup on the real content: picking it shows "Tap" on the empty
// slots, a slot touched then takes it (the record's slot, the line's clock, the model), the marks
// go; a fighter cannot be picked; the occupied slot touched with nothing picked empties again.
TEST_F(GoldMineTutorial, ADiggerGoesToWorkThroughThePopup) {
    user().hasMonster.assign(20, nullptr);
    user().hasMonster[0] = std::make_shared<shell::Monster>(kGolem, "flwr:golem", 0.0f, 0);
    user().hasMonster[1] = std::make_shared<shell::Monster>(kFlame, "flwr:flame", 0.0f, 0);
    TutorialGoldMine2* s = enter();
    ASSERT_TRUE(s);
    run(1.55);
    s->TutorialTouch(housePopup(*s, 0));
    Transform* grid = popup()->transform()->find("Scroll View/Scroll ItemParent/itemRow1");
    auto bottom = [&](int n) { return popup()->transform()->find("PopupBottom/BottomItemSlot" + std::to_string(n)); };
    popup()->ItemSlotTouch(grid->find("itemSlot2")->gameObject());
    EXPECT_FALSE(popup()->curSelectedTarget);
    popup()->ItemSlotTouch(grid->find("itemSlot1")->gameObject());
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(bottom(n)->find("Tap")->gameObject()->activeSelf()) << n;
    popup()->BottomItemSlotTouch(bottom(1)->gameObject());
    const shell::Mine& mine = *user().mineList[0];
    EXPECT_EQ(mine.EquipFollowerList()[0], "flwr:golem");
    EXPECT_EQ(mine.EquipFollowerIndexs()[0], kGolem);
    EXPECT_GT(s->listMineLines[0].nMineStartTime, 0);
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(bottom(n)->find("Tap")->gameObject()->activeSelf()) << n;
    EXPECT_TRUE(grid->find("itemSlot1/Mining")->gameObject()->activeSelf());
    Transform* holder = s->lineObject(0)->transform()->find("Character/1/1");
    ASSERT_EQ(holder->childCount(), 1);
    EXPECT_TRUE(near(holder->child(0)->localScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(s->getNowGold(s->listMineLines[0]), "0");

    popup()->BottomItemSlotTouch(bottom(1)->gameObject());
    EXPECT_EQ(mine.EquipFollowerIndexs()[0], -1);
    EXPECT_EQ(holder->childCount(), 0);
    EXPECT_FALSE(grid->find("itemSlot1/Mining")->gameObject()->activeSelf());
}
