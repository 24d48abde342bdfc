// The defence tutorial on the demo content's scene "TutorialDefence" over the demo root scene, the
// server link answering from the test's script: the entry (header, heroes, deck entries, the start
// marker), the guided steps as one table, the deck request and the end marker, a sixth hero
// refused, and more heroes than slots.
#include "support/DemoRoad.h"

#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/render/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchArea.h"
#include "shell/Item.h"
#include "shell/SoundManager.h"
#include "territory/CharDeck.h"
#include "territory/DefenceDeckMap.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/guided/TutorialDefence.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using tutorials::TutorialDefence;
using Mode = TutorialDefence::_SceneMode;

namespace {

constexpr const char* kSlots = "Arrangement/Arrangement/Pos/My/";

struct DefenceTutorial : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure()) return;
        shell::UserData::LoginDateInit(K, "id", "g", "dummy");
        auto& u = *shell::UserData::userInfo;
        u.player_name = "Mira";
        u.fameRatings = 321;
        u.fieldLevel = 1;
        u.myTerritoryIndex = "99010001";
        replies["user/defence/deck/" + K] = "1";
    }
    // Hero `number` at `level`, wearing the weapon 99021001 and the armour `armour` (its model
    // "130" + number + the armour's picture number).
    void addHero(int number, int level, int armour) {
        auto& u = *shell::UserData::userInfo;
        shell::Char c;
        c.charIndex = number;
        c.level = level;
        for (int part : {0, 1}) {
            const std::string key = "item:t" + std::to_string(number) + "-" + std::to_string(part);
            const size_t slot = static_cast<size_t>(shell::UserData::userSaveData->setItemInven(key));
            if (u.hasItem.size() <= slot) u.hasItem.resize(slot + 1);
            u.hasItem[slot] = std::make_shared<shell::Item>(part == 0 ? 99021001 : armour, key, 0.0f, number);
            c.itemEquip[static_cast<size_t>(part)] = key;
        }
        u.charList.push_back(c);
    }
    // Heroes 1 to 3, hero 1 at level 9 (models 13011001, 13021002, 13031005).
    void threeHeroes() {
        addHero(1, 9, 99031001);
        addHero(2, 3, 99031002);
        addHero(3, 2, 99031003);
    }
    TutorialDefence* enter(bool startListed = true) {
        if (startListed) recorded().push_back(TutorialDefence::kStartMarker);
        EXPECT_TRUE(loop.world().loadSceneNow("TutorialDefence"));
        loop.step();
        return TutorialDefence::my.get();
    }
    Transform* map(const std::string& path) {
        GameObject* root = GameObject::find("TutorialDefenceMap");
        return root ? root->transform()->find(path) : nullptr;
    }
    Transform* hud(const std::string& path) {
        GameObject* root = GameObject::find(TutorialDefence::kUIRoot);
        return root ? root->transform()->find(path) : nullptr;
    }
    static std::string labelOf(Transform* t) {
        auto* l = t ? t->gameObject()->getComponent<ui::Label>() : nullptr;
        return l ? l->text() : "<none>";
    }
    static std::string row(int r) { return tutorials::TutorialManager::sheetText(TutorialDefence::kSheet, r); }
    // The label's text while it is shown, "" while it is hidden.
    std::string shownText(TutorialDefence* t) {
        Transform* label = t->tutorialLabel.get();
        if (!label || !label->gameObject()->activeSelf()) return "";
        return label->gameObject()->getComponent<ui::Label>() ? labelOf(label) : labelOf(label->find("Label"));
    }
    std::vector<std::string> deck() { return shell::UserData::userInfo->defensePosition; }
    std::vector<std::string> entries(int from, int to) {
        const auto d = deck();
        return {d.begin() + from, d.begin() + to + 1};
    }
    bool touchable(const std::string& icon) {
        auto* area = hud("DefenseDeckUI/HeroIcon/" + icon)->gameObject()->getComponent<ui::TouchArea>();
        return area && area->enabled();
    }
    std::string arrowParent(TutorialDefence* t) {
        Transform* a = t->guideEffect.get();
        return a && a->gameObject()->activeSelf() && a->parent() ? a->parent()->gameObject()->name() : "";
    }
    // Runs frames for `seconds` of game time.
    void run(double seconds) {
        const double end = loop.world().clock().time() + seconds;
        while (loop.world().clock().time() < end) loop.step();
    }
    bool asked_(const std::string& line) { return std::find(asked.begin(), asked.end(), line) != asked.end(); }
};

TEST_F(DefenceTutorial, EntryFillsTheHeaderPlacesTheHeroesOnTheirSlotsAndShowsTheFirstText) {
    threeHeroes();
    TutorialDefence* t = enter();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(scene(), "TutorialDefence");
    EXPECT_FALSE(under("UI Root/MainUI")->activeSelf());
    EXPECT_FALSE(under("UI Root/JsonLoadingUI")->activeSelf());
    const std::string info = "TutorialMainUI/Sprite/Tutorial_User_Info/Anchor_TopLeft/";
    EXPECT_EQ(labelOf(hud(info + "UserInfo/NickName")), "Mira");
    EXPECT_EQ(labelOf(hud(info + "UserInfo/Fame")), "321");
    EXPECT_EQ(labelOf(hud(info + "UserInfo_L/LevelLabel")), "10");  // hero 1's level 9, plus one
    EXPECT_FALSE(t->deckUI->gameObject()->activeSelf());
    EXPECT_EQ(shownText(t), row(0));
    EXPECT_FALSE(row(0).empty());
    EXPECT_EQ(t->Step(), 0);

    // Hero i + 1 on a free hero spot as the model for slot i + 1, its entries 4i..4i+3.
    ASSERT_EQ(t->listHeros.size(), 3u);
    const std::vector<std::string> models = {"13011001", "13021002", "13031005"};
    for (size_t i = 0; i < 3; ++i) {
        GameObject* hero = t->listHeros[i]->gameObject();
        EXPECT_EQ(hero->name(), models[i]);
        EXPECT_EQ(hero->getComponent<territory::CharDeck>()->TargetDefSlot, static_cast<int>(i) + 1);
        EXPECT_EQ(hero->getComponent("CharBattle"), nullptr);
        EXPECT_EQ(hero->getComponent("StateMachineBehaviour"), nullptr);
        EXPECT_NE(hero->getComponent("TutorialDefenceNavMove"), nullptr);
        auto* box = hero->getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->enabled());
        EXPECT_EQ(hero->transform()->parent()->parent()->gameObject()->name().substr(0, 4), "CPos");
    }
    EXPECT_EQ(entries(0, 11), (std::vector<std::string>{"1", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3"}));
    EXPECT_EQ(entries(12, 15), (std::vector<std::string>(4, "-1")));
    // Listed already: no record goes out, the steps wait for the first touch.
    EXPECT_FALSE(std::any_of(asked.begin(), asked.end(), [](const std::string& a) { return a.rfind("user/tutorial/update/", 0) == 0; }));

    // The music: "territory" at once, the territory's own 0.1 s later (level 1: "town_1").
    EXPECT_EQ(shell::SoundManager::my->curBgmName, "territory");
    run(0.15);
    EXPECT_EQ(shell::SoundManager::my->curBgmName, "town_1");
}

// Unlisted, the start marker goes out and home loads at once; only the server's "1" lists it.
TEST_F(DefenceTutorial, AFirstEntryRecordsTheStartMarkerAndGoesHome) {
    for (const std::string reply : {"1", ""}) {
        SCOPED_TRACE("reply \"" + reply + "\"");
        replies["user/tutorial/update/"] = reply;
        engine::log::clearCaptured();
        recorded().clear();
        asked.clear();
        threeHeroes();
        enter(false);
        loop.step();
        EXPECT_EQ(scene(), "11010002");
        EXPECT_TRUE(asked_("user/tutorial/update/ index=210001"));
        EXPECT_EQ(std::count(recorded().begin(), recorded().end(), "210001"), reply == "1" ? 1 : 0);
        EXPECT_TRUE(engine::log::capturedContains("tutorial 210001 recorded"));
        shell::UserData::userInfo->charList.clear();
    }
}

// The guided road, one row per step: what every other handler does there (nothing), the call it
// accepts, the step after it, the text then shown ("" hidden) and what the step leaves.
TEST_F(DefenceTutorial, EachStepAcceptsOnlyItsOwnCall) {
    threeHeroes();
    TutorialDefence* t = enter();
    ASSERT_NE(t, nullptr);
    enum Call { Touch, Icon, MoveIcon, Tile, Back, None };
    auto move = [&] { return map(std::string(kSlots) + "2/MoveHeroIcon(Clone)/Sprite"); };
    auto call = [&](Call c) {
        switch (c) {
            case Touch: t->TutorialTouch(nullptr); break;
            case Icon: {
                Transform* icon = hud("DefenseDeckUI/HeroIcon/Hero2");
                t->HeroIconTouch(icon ? icon->gameObject() : nullptr);
                break;
            }
            case MoveIcon: t->HeroMoveIconTouch(move() ? move()->gameObject() : nullptr); break;
            case Tile: t->HeroTileTouch(map(std::string(kSlots) + "4/004")->gameObject()); break;
            case Back: t->BackButtonTouch(nullptr); break;
            case None: break;
        }
    };
    struct Case {
        int step;
        Call accepted;
        int next;
        int row;  // -1: the label hidden
        std::function<void()> then;
    };
    const std::vector<Case> cases = {
        {0, Touch, 30, -1, [&] {
             Transform* button = hud(std::string("TutorialMainUI/") + TutorialDefence::kDefenceButton);
             EXPECT_FALSE(button->find("Lock")->gameObject()->activeSelf());
             EXPECT_EQ(t->lockEffect->parent(), button);
             EXPECT_TRUE(t->lockEffect->gameObject()->activeSelf());
         }},
        // The unlock's clip plays; its end puts the arrow on the button.
        {30, None, 40, -1, [&] {
             run(1.5);
             EXPECT_EQ(arrowParent(t), "Tutorial_Button_Defence");
             EXPECT_EQ(t->guideEffect->localScale().x, 1.0f);
             EXPECT_EQ(t->lockEffect->parent(), t->mainUI.get());
             EXPECT_FALSE(t->lockEffect->gameObject()->activeSelf());
             EXPECT_FALSE(t->isInvoking());
         }},
        {40, Touch, 41, 1, [&] {
             EXPECT_TRUE(t->deckUI->gameObject()->activeSelf());
             EXPECT_FALSE(t->mainUI->gameObject()->activeSelf());
             EXPECT_EQ(t->SceneMode(), Mode::Normal);
             EXPECT_EQ(labelOf(hud("DefenseDeckUI/CostFrame/CostText")), "0/6");
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(t->listHeros[static_cast<size_t>(i)]->parent()->gameObject()->name(), std::to_string(i + 1));
             for (const char* icon : {"Hero1", "Hero2", "Hero3"}) EXPECT_FALSE(touchable(icon)) << icon;
             EXPECT_EQ(hud("DefenseDeckUI/HeroIcon")->childCount(), 3);
             EXPECT_EQ(hud("DefenseDeckUI/HeroIcon/Hero3")->localPosition().x - hud("DefenseDeckUI/HeroIcon/Hero1")->localPosition().x, 260.0f);
             EXPECT_EQ(hud("DefenseDeckUI/HeroIcon/Hero2")->child(1)->gameObject()->getComponent<ui::Sprite>()->spriteName(), "17090201");
         }},
        // The camera's "DC_001" clip played on entering the deck view; its end switches the
        // animation off.
        {41, Touch, 50, 2, [&] {
             auto* clips = map("Main Camera")->gameObject()->getComponent<Animation>();
             EXPECT_TRUE(clips->enabled());
             run(0.7);
             EXPECT_FALSE(clips->enabled());
             EXPECT_FALSE(t->isInvoking());
         }},
        {50, Touch, 60, 3, nullptr},
        {60, Touch, 61, 4, nullptr},
        {61, Touch, 70, 5, nullptr},
        {70, Touch, 90, 6, nullptr},
        {90, Touch, 100, -1, [&] {
             EXPECT_EQ(arrowParent(t), "Hero2");
             EXPECT_FALSE(touchable("Hero1"));
             EXPECT_TRUE(touchable("Hero2"));
             EXPECT_FALSE(touchable("Hero3"));
         }},
        {100, Icon, 110, -1, [&] {
             EXPECT_EQ(t->SceneMode(), Mode::HeroSelect);
             ASSERT_NE(move(), nullptr);
             Transform* del = map(std::string(kSlots) + "2/DeleteHeroIcon(Clone)/Sprite");
             ASSERT_NE(del, nullptr);
             EXPECT_FALSE(del->gameObject()->getComponent<BoxCollider>()->enabled());
             EXPECT_FALSE(hud("DefenseDeckUI/PopupButton")->gameObject()->activeSelf());
             EXPECT_EQ(t->guideEffect->parent(), move());
             EXPECT_EQ(t->guideEffect->gameObject()->layer(), loop.world().tags().nameToLayer("Default"));
             auto* shadow = t->listHeros[1]->find("Shadow")->gameObject()->getComponent<Renderer>();
             EXPECT_EQ(shadow->sharedMaterial(), territory::DefenceDeckMap::material("MChoice"));
             EXPECT_EQ(t->dragHero.get(), t->listHeros[1].get());
         }},
        {110, MoveIcon, 120, -1, [&] {
             EXPECT_EQ(move(), nullptr);
             EXPECT_EQ(map(std::string(kSlots) + "2/DeleteHeroIcon(Clone)"), nullptr);
             EXPECT_EQ(t->SceneMode(), Mode::MoveHero);
             EXPECT_EQ(t->guideEffect->parent(), map(std::string(kSlots) + "4/004"));
             EXPECT_FLOAT_EQ(t->guideEffect->localScale().x, 0.02f);
         }},
        {120, Tile, 121, 7, [&] {
             EXPECT_EQ(entries(4, 7), (std::vector<std::string>(4, "-1")));
             EXPECT_EQ(entries(12, 15), (std::vector<std::string>(4, "2")));
             EXPECT_EQ(t->listHeros[1]->parent(), map(std::string(kSlots) + "4"));
             EXPECT_EQ(t->listHeros[1]->gameObject()->getComponent<territory::CharDeck>()->TargetDefSlot, 4);
             EXPECT_EQ(t->SceneMode(), Mode::Normal);
         }},
        {121, Touch, 130, 8, nullptr},
        {130, Touch, 140, -1, [&] {
             EXPECT_EQ(arrowParent(t), "Back");
             const int ui = loop.world().tags().nameToLayer("UI");
             EXPECT_EQ(t->guideEffect->gameObject()->layer(), ui);
             for (int i = 0; i < t->guideEffect->childCount(); ++i) EXPECT_EQ(t->guideEffect->child(i)->gameObject()->layer(), ui);
         }},
        {140, Back, 150, -1, [&] { EXPECT_EQ(scene(), "11010002"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        ASSERT_EQ(t->Step(), c.step);
        const std::string text = shownText(t);
        const auto before = deck();
        const size_t requests = asked.size();
        for (Call other : {Touch, Icon, MoveIcon, Tile, Back}) {
            if (other == c.accepted) continue;
            call(other);
            EXPECT_EQ(t->Step(), c.step) << "call " << other;
            EXPECT_EQ(shownText(t), text) << "call " << other;
        }
        if (c.step == 120) {  // a tile without the arrow does not count
            t->HeroTileTouch(map(std::string(kSlots) + "5/005")->gameObject());
            EXPECT_EQ(t->Step(), 120);
        }
        EXPECT_EQ(deck(), before);
        EXPECT_EQ(asked.size(), requests);
        call(c.accepted);
        if (c.then) c.then();
        if (c.step == 140) break;  // home: the tutorial's scene is gone
        EXPECT_EQ(t->Step(), c.next);
        EXPECT_EQ(shownText(t), c.row < 0 ? "" : row(c.row));
    }
}

// Without "Arrangement/CameraPos" the deck view stays closed; the texts go on.
TEST_F(DefenceTutorial, TheDeckViewNeedsTheCameraPoint) {
    threeHeroes();
    TutorialDefence* t = enter();
    ASSERT_NE(t, nullptr);
    Transform* point = map("Arrangement/CameraPos");
    point->setParent(nullptr);
    loop.world().destroy(point->gameObject());
    t->nTutorialStep = 40;
    t->TutorialTouch(nullptr);
    EXPECT_EQ(t->Step(), 41);
    EXPECT_FALSE(t->deckUI->gameObject()->activeSelf());
    EXPECT_TRUE(t->mainUI->gameObject()->activeSelf());
    EXPECT_EQ(t->SceneMode(), Mode::None);
    EXPECT_FALSE(map("Arrangement/Arrangement")->gameObject()->activeSelf());
}

// "Back" sends the 96 entries unquoted; success and failure both end the tutorial alike: the line
// of the answer, 210000 recorded (and listed, so that home sees it) and home.
TEST_F(DefenceTutorial, BothAnswersOfTheDeckRequestRecordTheEndAndGoHome) {
    for (const std::string reply : {"1", ""}) {
        SCOPED_TRACE("deck reply \"" + reply + "\"");
        replies["user/defence/deck/" + K] = reply;
        recorded() = {TutorialDefence::kStartMarker};
        shell::UserData::userInfo->charList.clear();
        threeHeroes();
        shell::UserData::userInfo->defensePosition[40] = "99090001";
        TutorialDefence* t = enter(false);
        ASSERT_NE(t, nullptr);
        engine::log::clearCaptured();
        asked.clear();
        t->nTutorialStep = 140;
        t->BackButtonTouch(nullptr);
        std::string body = "1,1,1,1,2,2,2,2,3,3,3,3";
        for (int e = 12; e < 96; ++e) body += e == 40 ? ",99090001" : ",-1";
        ASSERT_GE(asked.size(), 2u);
        EXPECT_EQ(asked[0], "user/defence/deck/" + K + " deck=[" + body + "]");
        EXPECT_EQ(asked[1], "user/tutorial/update/ index=210000");
        EXPECT_TRUE(engine::log::capturedContains("RestClinet.JsonAPI success"));
        EXPECT_TRUE(engine::log::capturedContains("tutorial 210000 recorded"));
        EXPECT_EQ(std::count(recorded().begin(), recorded().end(), "210000"), 1);
        loop.step();
        EXPECT_EQ(scene(), "11010002");
    }
}

// In add mode a placement counts the slots holding more than their tile: at five the OK dialog
// refuses it, below five the hero's model comes onto the slot and the slot's entries take it.
TEST_F(DefenceTutorial, AnAddedHeroIsRefusedOnceFiveSlotsAreTaken) {
    struct Case {
        int taken;  // slots taken besides the three heroes'
        bool refused;
    };
    for (const Case c : {Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(std::to_string(3 + c.taken) + " slots taken");
        shell::UserData::userInfo->charList.clear();
        recorded().clear();
        threeHeroes();
        TutorialDefence* t = enter();
        ASSERT_NE(t, nullptr);
        t->SetModeDefence();  // the three heroes onto slots 1 to 3
        for (int s = 0; s < c.taken; ++s) loop.create("Stand-in", map(std::string(kSlots) + std::to_string(7 + s)));
        Transform* tile = map(std::string(kSlots) + "6/006");
        t->setGuideEffect(tile, 0.02f);
        t->nTutorialStep = 120;
        t->SceneMode(Mode::AddHero);
        t->selectedHeroInfo = shell::UserData::userInfo->charList[2];
        t->HeroTileTouch(tile->gameObject());
        EXPECT_EQ(t->Step(), 121);
        Transform* dialog = under("UI Root/PopUpUI/TextPopup21000")->transform();
        EXPECT_EQ(dialog->gameObject()->activeSelf(), c.refused);
        if (c.refused) {
            EXPECT_EQ(labelOf(dialog->find("Label")), TutorialDefence::kHeroLimitText);
        }
        EXPECT_EQ(tile->parent()->childCount() > 1, !c.refused);
        EXPECT_EQ(entries(20, 23), (std::vector<std::string>(4, c.refused ? "-1" : "3")));
        dialog->gameObject()->setActive(false);
    }
}

// A hero at a list position past the last slot has no model and writes no entries: from the
// eleventh on they would be tower entries, from the twenty-fifth past the deck's end.
TEST_F(DefenceTutorial, HeroesPastTheLastSlotLeaveTheTowerEntriesAlone) {
    for (const int heroes : {11, 25}) {
        SCOPED_TRACE(std::to_string(heroes) + " heroes");
        auto& u = *shell::UserData::userInfo;
        u.charList.clear();
        recorded().clear();
        threeHeroes();
        for (int n = 4; n <= heroes; ++n) {
            shell::Char c;
            c.charIndex = n;
            u.charList.push_back(c);
        }
        for (int e = 40; e < 96; ++e) u.defensePosition[static_cast<size_t>(e)] = "99090002";
        TutorialDefence* t = enter();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(u.defensePosition.size(), 96u);
        EXPECT_EQ(entries(36, 39), (std::vector<std::string>(4, "10")));
        EXPECT_EQ(entries(40, 95), (std::vector<std::string>(56, "99090002")));
        EXPECT_EQ(t->listHeros.size(), 3u);  // heroes 4 to 10 have no armour, so no model
    }
}

}  // namespace
