// The castle tutorial screen on its demo scene "TutorialTerritory2" over the demo root scene: the
// walk (one table of its steps), the end on the back button with and without the record, the
// refresh by territory, the tabs, the upgrade timer, the upgrade check and the request answers.
#include "support/DemoRoad.h"

#include "engine/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/Mine.h"
#include "shell/ResourcesName.h"
#include "shell/VelLib.h"
#include "territory/CastleRows.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/guided/TutorialTerritory2.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using shell::ResourcesName;
using tutorials::TutorialManager;
using tutorials::TutorialTerritory2;

namespace {

constexpr const char* kDialog = "UI Root/PopUpUI/TextPopup21000";

struct CastleTutorial : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure()) return;
        shell::UserData::LoginDateInit(K, "id", "g", "dummy");
        auto& u = *shell::UserData::userInfo;
        u.myTerritoryIndex = "99010002";
        u.fieldLevel = u.castleGateLevel = u.rampartLevel = u.mineLevel = 1;
        u.resourcesSet(ResourcesName::buildPoint, 100);
        u.mineList.push_back(std::make_shared<shell::Mine>(shell::Mine::first()));
    }
    shell::UserInfo& user() { return *shell::UserData::userInfo; }
    TutorialTerritory2* enter() {
        EXPECT_TRUE(loop.world().loadSceneNow("TutorialTerritory2"));
        loop.step();
        Transform* c = root("Castle");
        return c ? c->gameObject()->getComponent<TutorialTerritory2>() : nullptr;
    }
    Transform* root(const std::string& path) {
        GameObject* r = GameObject::find(TutorialTerritory2::kUiRoot);
        return r ? r->transform()->find(path) : nullptr;
    }
    std::string text(const std::string& path) {
        Transform* t = root(path);
        return t ? t->gameObject()->getComponent<ui::Label>()->text() : "<none>";
    }
    bool shown(const std::string& path) { return root(path) && root(path)->gameObject()->activeSelf(); }
    std::string row(int r) { return TutorialManager::sheetText(TutorialTerritory2::kSheet, r); }
    std::string dialog() {
        GameObject* panel = under(kDialog);
        if (!panel || !panel->activeSelf()) return "";
        return panel->transform()->find("Label")->gameObject()->getComponent<ui::Label>()->text();
    }
    void closeDialog() { under(kDialog)->setActive(false); }
    size_t records(const std::string& id) { return std::count(asked.begin(), asked.end(), "user/tutorial/update/ index=" + id); }
    // From the set-up to the wait at step 70.
    void walk(TutorialTerritory2& c) {
        run(12.05);
        ASSERT_EQ(c.nTutorialStep, 70);
    }
};

}  // namespace

// The set-up: row 1, "Arrow2" at scale 25 on the honour condition; then the walk, one step each
// 1.5 s: the text rows 2 to 8 and the arrow from tab to tab (rotated 90 degrees, 140 to the
// left), onto the level table's button (180 degrees) and last "Arrow1" on the back button with
// the text hidden, where the walk waits (70).
TEST_F(CastleTutorial, TheWalkFromTheHonourConditionToTheBackButton) {
    TutorialTerritory2* c = enter();
    ASSERT_TRUE(c);
    const double t0 = loop.world().clock().time();
    auto until = [&](double t) {
        while (loop.world().clock().time() < t0 + t) loop.step();
    };
    EXPECT_EQ(text("Castle/TutorialText"), row(1));
    ASSERT_TRUE(c->guideEffect);
    EXPECT_EQ(c->guideEffect->gameObject()->name(), "Arrow2");
    EXPECT_EQ(c->guideEffect->parent(), root("Castle/Info/ResourceTab/Honor"));
    EXPECT_EQ(c->guideEffect->localScale(), (Vec3{25, 25, 25}));
    struct Step {
        int step;           // after this call
        int row;            // -1: the text hidden
        const char* arrow;  // and its target under the screen's root
        const char* target;
        float scale, turn;
        Vec3 at;
    };
    const Step steps[] = {
        {10, 2, "Arrow2", "Castle/Info/ResourceTab/Honor", 25, 0, {}},
        {11, 3, "Arrow2", "Castle/Tap_A", 50, 90, {-140, 0, 0}},
        {20, 4, "Arrow2", "Castle/Tap_A", 50, 90, {-140, 0, 0}},
        {30, 5, "Arrow2", "Castle/Tap_B", 50, 90, {-140, 0, 0}},
        {40, 6, "Arrow2", "Castle/Tap_C", 50, 90, {-140, 0, 0}},
        {50, 7, "Arrow2", "Castle/Tap_D", 50, 90, {-140, 0, 0}},
        {60, 8, "Arrow2", "Title/UpgradeInfo", 50, 180, {}},
        {70, -1, "Arrow1", "Castle/Button_Back", 1, 180, {}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(s.step);
        until(1.5 * static_cast<double>(i + 1) - 0.05);
        EXPECT_NE(c->nTutorialStep, s.step);
        until(1.5 * static_cast<double>(i + 1) + 0.05);
        EXPECT_EQ(c->nTutorialStep, s.step);
        if (s.row >= 0) {
            EXPECT_EQ(text("Castle/TutorialText"), row(s.row));
        } else {
            EXPECT_FALSE(shown("Castle/TutorialText"));
        }
        ASSERT_TRUE(c->guideEffect);
        EXPECT_EQ(c->guideEffect->gameObject()->name(), s.arrow);
        EXPECT_EQ(c->guideEffect->parent(), root(s.target));
        EXPECT_EQ(c->guideEffect->localScale(), (Vec3{s.scale, s.scale, s.scale}));
        EXPECT_NEAR(c->guideEffect->localEulerAngles().z, s.turn, 0.01);
        EXPECT_EQ(c->guideEffect->localPosition(), s.at);
        EXPECT_TRUE(c->guideEffect->gameObject()->activeSelf());
    }
    // The other arrow is back under the screen, hidden.
    EXPECT_EQ(root("Castle/Arrow2")->gameObject()->activeSelf(), false);
    run(5);
    EXPECT_EQ(c->nTutorialStep, 70);
}

// The back button: before the walk reaches it nothing; at 70 the tap records 220000 and opens the
// gold-mine entry. With 220000 recorded already the record calls nothing back, and the tap still
// opens the entry (before the mend the player stayed on this screen); "Button_Back" through the
// castle's own buttons leaves at any time and records nothing.
TEST_F(CastleTutorial, TheBackButtonEndsTheWalk) {
    struct Case {
        bool listedBefore;
        bool throughButtonTouch;
        size_t records;
    };
    for (const Case& k : {Case{false, false, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(std::to_string(k.listedBefore) + std::to_string(k.throughButtonTouch));
        recorded().clear();
        if (k.listedBefore) recorded().push_back(TutorialTerritory2::kEndMarker);
        asked.clear();
        TutorialTerritory2* c = enter();
        ASSERT_TRUE(c);
        GameObject* back = root("Castle/Button_Back")->gameObject();
        if (k.throughButtonTouch) {
            c->ButtonTouch(back);
        } else {
            c->TutorialTouch(back);
            run(3);
            EXPECT_EQ(c->nTutorialStep, 11);
            EXPECT_EQ(scene(), "TutorialTerritory2");
            walk(*c);
            if (HasFatalFailure()) return;
            c->TutorialTouch(back);
        }
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == TutorialTerritory2::kNextScene; }, 300));
        EXPECT_EQ(records(TutorialTerritory2::kEndMarker), k.records);
        EXPECT_EQ(std::count(recorded().begin(), recorded().end(), TutorialTerritory2::kEndMarker), k.throughButtonTouch ? 0 : 1);
    }
}

// The refresh by territory t: the title's level t - 2 (at least 1) and the castle picture's
// number t - 7 (at least 1).
TEST_F(CastleTutorial, TheTitleAndThePictureFollowTheTerritory) {
    struct Case {
        const char* territory;
        const char* title;
        const char* material;
    };
    const Case cases[] = {{"99010001", "LV1 영지", "Castle_Level_01"}, {"99010002", "LV1 영지", "Castle_Level_01"},
                          {"99010003", "LV1 영지", "Castle_Level_01"}, {"99010009", "LV7 영지", "Castle_Level_02"}};
    TutorialTerritory2* c = enter();
    ASSERT_TRUE(c);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.territory);
        user().myTerritoryIndex = k.territory;
        c->UpdateCastle();
        EXPECT_EQ(text("Title/Label"), k.title);
        EXPECT_EQ(root("Castle_Level")->gameObject()->getComponent<Renderer>()->sharedMaterial()->name(), k.material);
    }
}

// The tabs: the level against the limit of the current territory, the effects now and next (the
// rampart's rates as P(x), the mine's lines over "imineex"), the next level's build points; a tab
// at its limit hides its button and a tap on it sends nothing.
TEST_F(CastleTutorial, TheTabsAndTheirLimits) {
    EXPECT_EQ(territory::castle::percentOf("1.05"), 5);
    EXPECT_EQ(territory::castle::percentOf("1.25"), 26);
    TutorialTerritory2* c = enter();
    ASSERT_TRUE(c);
    const int limit = c->nTapCMaxLevel;
    ASSERT_GT(limit, 1);
    EXPECT_EQ(text("Castle/Tap_C/LVLabel"), "Lv1/" + std::to_string(limit));
    EXPECT_EQ(text("Castle/Tap_C/RequireLabel").rfind("▶공격5%,방어", 0), 0u) << text("Castle/Tap_C/RequireLabel");
    const std::string mineNow = shell::AutoXmlParser::Instance->getAttributeFind("minebuild", "idataindex", "99012001", "imineex");
    EXPECT_EQ(text("Castle/Tap_D/NextLabel"), "광산 1/" + mineNow);
    const std::string cost = shell::AutoXmlParser::Instance->getAttributeFind("fieldbuild", "idataindex", "99011002", "ibuildpoint");
    EXPECT_EQ(text("Castle/Tap_A/CostLabel"), cost);
    EXPECT_TRUE(shown("Castle/Tap_A/Tap_A_Button_ON"));
    c->ButtonTouch(root("Castle/Tap_A")->gameObject());
    EXPECT_TRUE(log::capturedContains("castle copy: Tap_A level-up requested"));
    log::clearCaptured();
    user().fieldLevel = c->nTapAMaxLevel;
    c->UpdateCastle();
    EXPECT_FALSE(shown("Castle/Tap_A/Tap_A_Button_ON"));
    c->ButtonTouch(root("Castle/Tap_A")->gameObject());
    c->ButtonTouch(root("Castle/Tap_A/Tap_A_Button_ON")->gameObject());
    EXPECT_FALSE(log::capturedContains("level-up requested"));
}

// The upgrade timer against the full time of the current territory ("iupgrademinute" minutes).
TEST_F(CastleTutorial, TheUpgradeTimer) {
    TutorialTerritory2* c = enter();
    ASSERT_TRUE(c);
    EXPECT_FALSE(shown("Castle/Castle_InfoFrame"));
    EXPECT_TRUE(shown("Castle/Info"));
    const int64_t full = c->nMaxTerritoryUpgradeTime;
    ASSERT_GT(full, 60000);
    struct Case {
        int64_t left;  // of the full time; 0 or less: done
        const char* minutes;
        bool done;
    };
    for (const Case& k : {Case{59999, "0분", false}, Case{60000, "1분", false}, Case{0, "0분", true}, Case{-5000, "0분", true}}) {
        SCOPED_TRACE(k.left);
        c->SetUpgradeState(shell::VelLib::getNowTime() - (full - k.left));
        EXPECT_TRUE(shown("Castle/Castle_InfoFrame"));
        EXPECT_FALSE(shown("Castle/Info"));
        EXPECT_EQ(text("Castle/Castle_InfoFrame/TimeLabel"), k.minutes);
        EXPECT_EQ(shown("Castle/Castle_InfoFrame/Button_Complite"), k.done);
        EXPECT_EQ(text("Castle/Castle_InfoFrame/TextLabel"), k.done ? "업그레이드 완료" : "업그레이드 중...");
        if (k.done) {
            EXPECT_FLOAT_EQ(root("Castle/Castle_InfoFrame/Up_Bar")->gameObject()->getComponent<ui::Sprite>()->fillAmount(), 1.0f);
        }
    }
    c->SetUpgradeState(0);
    EXPECT_FALSE(shown("Castle/Castle_InfoFrame"));
}

// The upgrade check in its order, on the current territory's conditions (territory 3: fame 300,
// 2 plunders, 150 honour points, 3000 gold); a failure at territory 2 or below asks for the
// temporary level-up to t + 1, one above it asks for nothing.
TEST_F(CastleTutorial, TheUpgradeCheckInItsOrder) {
    struct Case {
        const char* territory;
        int fame, plunders, honour, gold;
        const char* message;
    };
    const Case cases[] = {
        {"99010002", 9999, 99, 9999, 99999, "영지레벨업이 가능한 진행단계가 아닙니다."},
        {"99010003", 299, 99, 9999, 99999, "영지레벨업에 필요한 명성도 조건을\\n 확보하지 못했습니다."},
        {"99010003", 300, 1, 9999, 99999, "영지레벨업에 필요한 약탈누적카운트 조건을\\n 만족하지 못했습니다."},
        {"99010003", 300, 2, 149, 99999, "영지레벨업에 필요한 명예포인트가 부족합니다."},
        {"99010003", 300, 2, 150, 2999, "영지레벨업에 필요한 골드가 부족합니다."},
        {"99010003", 300, 2, 150, 3000, ""},
    };
    TutorialTerritory2* c = enter();
    ASSERT_TRUE(c);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.territory) + " " + k.message);
        user().myTerritoryIndex = k.territory;
        user().fameRatings = k.fame;
        user().plunderCount = k.plunders;
        user().resourcesSet(ResourcesName::famePoind, k.honour);
        user().resourcesSet(ResourcesName::gold, k.gold);
        c->UpdateCastle();
        log::clearCaptured();
        EXPECT_EQ(c->CheckUpgradeError(), *k.message != 0);
        EXPECT_EQ(dialog(), k.message);
        closeDialog();
        c->ButtonTouch(root("Castle/Button_Up_ON")->gameObject());
        closeDialog();
        EXPECT_EQ(log::capturedContains("castle copy: territory level-up to 3 requested"), std::string(k.territory) == "99010002");
        EXPECT_EQ(log::capturedContains("castle copy: territory level-up requested"), *k.message == 0);
    }
}

// The answers the requests would bring: a tab's level up by one with its effects and the new
// level's build points taken; the upgrade's start time; the temporary level-up's new territory
// 2.7 s after the castle's clip, with its build points granted.
TEST_F(CastleTutorial, TheAnswerHandlers) {
    TutorialTerritory2* c = enter();
    ASSERT_TRUE(c);
    const int cost = std::stoi(shell::AutoXmlParser::Instance->getAttributeFind("rampartbuild", "idataindex", "99012502", "ibuildpoint"));
    c->RampartLevelUp();
    EXPECT_EQ(user().rampartLevel, 2);
    EXPECT_EQ(user().resourcesGet(ResourcesName::buildPoint), 100 - cost);
    EXPECT_TRUE(shown("Castle/Tap_C/Tap_C_Levelup"));
    EXPECT_TRUE(shown("Castle/Tap_C/Tap_C_Button_ON/Effect01"));
    EXPECT_EQ(text("Castle/Tap_C/LVLabel"), "Lv2/" + std::to_string(c->nTapCMaxLevel));

    const int64_t start = shell::VelLib::getNowTime() - 1000;
    c->TerritoryLevelUp(Json{{"upgradeTime", start}});
    EXPECT_EQ(user().territoryUpgradeTime, start);
    EXPECT_TRUE(shown("Castle/Castle_InfoFrame"));
    c->TerritoryLevelUp(Json::object());
    EXPECT_EQ(user().territoryUpgradeTime, start);

    const int bonus = std::stoi(shell::AutoXmlParser::Instance->getAttributeFind("territory", "idataindex", "99010003", "ibuildpoint"));
    const int before = user().resourcesGet(ResourcesName::buildPoint);
    c->TerritoryLevelUpTemp(Json{{"level", "3"}});
    run(2.6);
    EXPECT_EQ(*user().myTerritoryIndex, "99010002");
    run(0.15);
    EXPECT_EQ(*user().myTerritoryIndex, "99010003");
    EXPECT_EQ(user().territoryUpgradeTime, 0);
    EXPECT_TRUE(shown("Castle/Info"));
    EXPECT_EQ(user().resourcesGet(ResourcesName::buildPoint), before + bonus);
    EXPECT_EQ(text("Castle/BuildPoint/PointLabel"), "x" + std::to_string(before + bonus));
}
