// The deck screen: its icon bar, the build points against the budget, the popup button and the
// build marker, leaving with the camera's clip; and the tower popup's list, texts and build.
#include "DeckFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/Char.h"
#include "shell/PublicPopup.h"
#include "shell/ResourcesName.h"
#include "shell/ServerLink.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/DefenceIcon.h"
#include "territory/TowerObject.h"
#include "territory/Tower_Popup.h"

#include <gtest/gtest.h>

using territory::DefenceDeckMap;
using Mode = territory::DefenceDeckMap::_SceneMode;
using State = territory::DefenceDeckMap::TileState;

namespace tests {

namespace {

struct Screen : DeckFixture {
    // Loaded before a test shows the screen, so the budget of 30 and the four tower rows are there
    // when it first reads them.
    Screen() { towerSheet(30); }
    // The object must carry a Label; nothing is checked here, so use it for parts the fixture
    // builds.
    std::string text(engine::Transform* t) { return t->gameObject()->getComponent<engine::ui::Label>()->text(); }
    std::string sprite(engine::Transform* t) { return t->gameObject()->getComponent<engine::ui::Sprite>()->spriteName(); }
};

// The server's side of the deck screen's requests: every deck request recorded as "PATH key=value
// ...", each answered with `reply`.
struct Answering {
    // Static because the answering function is static and has no object to look in. The two are
    // shared by every instance, so the constructor sets them anew; keep one alive at a time.
    static inline std::string reply;
    static inline std::vector<std::string> sent;
    static std::string answer(const std::string& path, shell::ServerLink::Method, const shell::ServerLink::Form& form) {
        if (path.rfind("user/defence/", 0) != 0) return "";  // the player record's refresh
        std::string line = path;
        // The fields follow in the form's own order, and the tests search for pieces such as "
        // i_idx=99090002 deck=[-1," that rely on it.
        for (const auto& [key, value] : form) line += " " + key + "=" + value;
        sent.push_back(line);
        return reply;
    }
    // The sender in place before is kept and put back by the destructor, so a failed assertion
    // that leaves the test early does not let this reply leak into the next test.
    explicit Answering(std::string r) : before(shell::ServerLink::installed()) {
        reply = std::move(r);
        sent.clear();
        shell::ServerLink::install(answer);
    }
    ~Answering() { shell::ServerLink::install(before); }
    shell::ServerLink::Sender before;
};

// The deck screen shown with a new tower's preview (type 1: price 200, cost 2) on tile 42.
struct Building : Screen {
    // Passes the popup's checks with room to spare, 10 + 2 within 30 and 200 out of 1000 gold, so
    // the build button hands over a preview. Nothing is paid yet; gold and points are still 1000
    // and 10 when a test begins.
    Building() {
        show();
        deckUI->BuildPoint = 10;
        shell::UserData::userInfo->resourcesSet(shell::ResourcesName::gold, 1000);
        // Tower and tile are chosen before the popup opens, as the build button goes by both.
        // Index 41 is tile 42.
        popup()->nSelectedTower = 1;
        popup()->setSeletctedTile(deck->getTileToIndex(41));
        ui("Tower_Popup")->gameObject()->setActive(true);
        popup()->BuildButtonTouch();
    }
};

}  // namespace

TEST(DeckScreen, TheBarIsBuiltOnceFromTheHeroesAndReleasedWithItsCopies) {
    Screen w;
    for (int n : {1, 2, 3}) w.addHero(n);
    w.show();
    // Shown a second time to see that the bar is not filled twice.
    w.show();
    engine::Transform* bar = w.ui("HeroIcon");
    ASSERT_EQ(bar->childCount(), 3);
    struct Case {
        const char* name;
        float x;
        const char* portrait;
    };
    // The first icon keeps its place at x 10 and the others follow 130 apart: 10, 140, 270.
    for (const Case& c : {Case{"Hero1", 10, "17090101"}, Case{"Hero2", 140, "17090201"}, Case{"Hero3", 270, "17090301"}}) {
        engine::Transform* icon = bar->find(c.name);
        ASSERT_NE(icon, nullptr) << c.name;
        EXPECT_EQ(icon->localPosition(), (engine::Vec3{c.x, 5, 0})) << c.name;
        EXPECT_EQ(w.sprite(icon->child(1)), c.portrait) << c.name;
    }
    w.deckUI->OnRelease();
    // The copies are counted after a step, when their removal is done. The first icon stays as the
    // one to copy from, and showing the screen again fills the bar back up to three.
    w.loop.step();
    EXPECT_EQ(bar->childCount(), 1);
    w.show();
    EXPECT_EQ(bar->childCount(), 3);
}

TEST(DeckScreen, TheFigureShowsPointsInUseAgainstTheBudget) {
    Screen w;
    w.deckUI->BuildPoint = 12;
    w.deckUI->UpdateUI();
    EXPECT_EQ(w.text(w.ui("CostFrame/CostText")), "12/30");
    // The budget itself may be reached: 12 + 18 = 30 fits, 12 + 19 = 31 does not.
    EXPECT_FALSE(w.deckUI->IsEnoughPoint(19));
    EXPECT_TRUE(w.deckUI->IsEnoughPoint(18));
}

TEST(DeckScreen, ThePopupButtonOpensThePopupOnlyInModeNormal) {
    // TowerSelect stands among the refusals: a selected tower has to be let go before the popup
    // opens.
    for (Mode mode : {Mode::Normal, Mode::None, Mode::TowerSelect, Mode::DragNewTower, Mode::AddHero}) {
        Screen w;
        w.show();
        w.deck->SceneMode(mode);
        w.deckUI->PopupButtonTouch();
        EXPECT_EQ(w.shown(w.ui("Tower_Popup")), mode == Mode::Normal) << static_cast<int>(mode);
    }
}

TEST(DeckScreen, ABuildMarkerOpensThePopupForItsTileAndGoes) {
    Screen w;
    w.show();
    engine::Transform* tile = w.deck->getTileToIndex(43);
    w.deck->setActiveTile(tile->gameObject());
    auto* marker = tile->find("BuildIcon(Clone)")->gameObject()->getComponent<territory::DefenceIcon>();
    // The mode is set directly, so the marker stays on its tile and can still be touched; outside
    // Normal that touch must do nothing.
    w.deck->SceneMode(Mode::TowerSelect);
    marker->PopupButtonTouch();
    EXPECT_FALSE(w.shown(w.ui("Tower_Popup")));
    w.deck->SceneMode(Mode::Normal);
    marker->PopupButtonTouch();
    EXPECT_TRUE(w.shown(w.ui("Tower_Popup")));
    // The popup learns its tile from the marker before the marker goes. Tile state and last tile
    // are cleared too, so nothing points at the removed marker.
    EXPECT_EQ(w.popup()->transSelectedTile.get(), tile);
    EXPECT_EQ(w.count(tile, "BuildIcon(Clone)"), 0);
    EXPECT_EQ(w.deck->listTileState[43], State::None);
    EXPECT_EQ(w.deck->LastOverdTile(), nullptr);
}

TEST(DeckScreen, LeavingWaitsForTheCameraClipThenShowsTheHubAndEndsEditing) {
    for (bool clip : {true, false}) {
        Screen w;
        engine::GameObject* hub = w.gameScene->transform()->find("UI Root/MainUI")->gameObject();
        engine::GameObject* cam = w.at("Main Camera")->gameObject();
        if (clip) {
            auto* clips = cam->addComponent<engine::Animation>();
            engine::AnimationClip zoom;
            // Shorter than the 42 steps waited below, so the clip has run out by the time of the
            // second round of checks.
            zoom.length = 0.5f;
            clips->addClip(zoom, "11010002_DC_002");
        }
        w.show();
        // Switched on by hand so that its going dark can be seen.
        w.at("Arrangement/Arrangement")->gameObject()->setActive(true);
        w.deck->setActiveTile(w.deck->getTileToIndex(41)->gameObject());
        w.deckUI->GoBackDefenceDeck();
        EXPECT_FALSE(w.shown(w.deckUI->transform()));
        EXPECT_EQ(w.count(w.deck->getTileToIndex(41), "BuildIcon(Clone)"), 0);
        // With a clip the places stay visible and the hub waits while the camera moves; without
        // one both change within the call. The panel itself goes at once either way.
        EXPECT_EQ(w.shown(w.at("Arrangement/Arrangement")), clip) << clip;
        EXPECT_EQ(hub->activeSelf(), !clip) << clip;
        w.loop.step(42);
        EXPECT_TRUE(hub->activeSelf()) << clip;
        EXPECT_FALSE(w.shown(w.at("Arrangement/Arrangement"))) << clip;
        EXPECT_EQ(w.deck->SceneMode(), Mode::None) << clip;
        if (clip) {
            EXPECT_FALSE(cam->getComponent<engine::Animation>()->enabled());
        }
    }
}

TEST(TowerPopup, TheListHoldsEveryRowOnceAndAnEntryShowsItsTower) {
    Screen w;
    w.show();
    w.ui("Tower_Popup")->gameObject()->setActive(true);
    // Closed and opened again: the list must still have four entries, not seven or eight.
    w.ui("Tower_Popup")->gameObject()->setActive(false);
    w.ui("Tower_Popup")->gameObject()->setActive(true);
    engine::Transform* list = w.ui("Tower_Popup/Tower_Icon");
    ASSERT_EQ(list->childCount(), 4);
    // Entry 0 is the one the fixture placed, so the loop checks the copies: 70, 160 and 250 for i
    // = 1, 2, 3.
    for (int i = 1; i < 4; ++i) {
        engine::Transform* entry = list->find("Tower_Icon" + std::to_string(i + 1));
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_EQ(entry->localPosition(), (engine::Vec3{-20 + 90.0f * i, 3, 0})) << i;
        EXPECT_EQ(w.sprite(entry), "icon" + std::to_string(i + 1)) << i;
    }
    w.popup()->TowerButtonTouch(list->find("Tower_Icon3")->gameObject());
    // The step comes before the models are counted, so that the one shown earlier is gone and a
    // single model is left.
    w.loop.step();
    // Names count from one and the selection from zero: "Tower_Icon3" is tower 2, whose sheet row
    // has 3 as its digit. That gives level 53, price 300, hp 30, angle 73 and cost 3 below.
    EXPECT_EQ(w.popup()->nSelectedTower, 2);
    engine::Transform* model = w.ui("Tower_Popup/Tower_Obj");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(w.count(w.ui("Tower_Popup"), "Tower_Obj"), 1);
    EXPECT_EQ(model->localPosition(), (engine::Vec3{-167, -46, -123}));
    EXPECT_EQ(model->localScale(), (engine::Vec3{100, 100, 100}));
    EXPECT_EQ(model->gameObject()->layer(), w.loop.world().tags().nameToLayer("UI"));
    EXPECT_EQ(w.text(w.ui("Tower_Popup/LVText")), "LV53");
    EXPECT_EQ(w.text(w.ui("Tower_Popup/PriceText")), "300");
    EXPECT_EQ(w.text(w.ui("Tower_Popup/StatIcon/Icon_1/Label")), "내구력 30");
    EXPECT_EQ(w.text(w.ui("Tower_Popup/StatIcon/Icon_7/Label")), "공격각도 73");
    EXPECT_EQ(w.text(w.ui("Tower_Popup/CostText")), "코스트:3");
    EXPECT_EQ(w.popup()->nBuildPointCost, 3);
    // Opened again, the popup shows the tower chosen last.
    w.ui("Tower_Popup")->gameObject()->setActive(false);
    w.loop.step();
    // Closing the popup removes the model but keeps the choice.
    EXPECT_EQ(w.ui("Tower_Popup/Tower_Obj"), nullptr);
    w.ui("Tower_Popup")->gameObject()->setActive(true);
    EXPECT_EQ(w.text(w.ui("Tower_Popup/PriceText")), "300");
}

TEST(TowerPopup, BuildingChecksPointsAndGoldThenHandsThePreviewToTheChosenTile) {
    struct Case {
        int used, gold;
        bool tile;
        const char* dialog;
        bool builds;
    };
    // Type 1: price 200, cost 2; the budget is 30.
    for (const Case& c : {Case{29, 500, true, "빌드코스트가 부족합니다.", false}, Case{28, 199, true, "골드가 부족합니다.", false},
                          Case{28, 200, true, "", true}, Case{0, 500, false, "", false}}) {
        Screen w;
        w.show();
        w.deckUI->BuildPoint = c.used;
        shell::UserData::userInfo->resourcesSet(shell::ResourcesName::gold, c.gold);
        w.popup()->nSelectedTower = 1;
        if (c.tile) w.popup()->setSeletctedTile(w.deck->getTileToIndex(44));
        w.ui("Tower_Popup")->gameObject()->setActive(true);
        w.popup()->BuildButtonTouch();
        const std::string what = std::to_string(c.used) + "/" + std::to_string(c.gold);
        EXPECT_EQ(w.dialog(), c.dialog) << what;
        EXPECT_EQ(w.shown(w.ui("Tower_Popup")), !c.builds) << what;
        EXPECT_EQ(w.deck->SceneMode(), c.builds ? Mode::DragNewTower : Mode::Normal) << what;
        EXPECT_EQ(w.shown(w.ui("BuildConfirmButton")), c.builds) << what;
        EXPECT_EQ(w.shown(w.ui("CancelButton")), c.builds) << what;
        // Gold is untouched even where the build goes ahead: the price is taken when the purchase
        // is confirmed.
        EXPECT_EQ(shell::UserData::userInfo->resourcesGet(shell::ResourcesName::gold), c.gold) << what;
        // The rest reads the preview, which a refused build does not have.
        if (!c.builds) continue;
        auto* preview = w.deck->dragTower ? w.deck->dragTower->gameObject()->getComponent<territory::TowerObject>() : nullptr;
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->TowerType, 1);
        EXPECT_EQ(preview->BuildPrice, 200);
        EXPECT_EQ(preview->BuildCost, 2);
        EXPECT_EQ(w.deck->dragTower->localPosition(), w.deck->getTileToIndex(44)->localPosition());
    }
}

TEST(DeckScreen, AConfirmedBuildIsBoughtAndARefusedOneTakesTheTowerDown) {
    struct Case {
        const char* reply;
        const char* dialog;
    };
    // "1" is the one reply that means bought. Two codes have a text, an unlisted one such as
    // "1027" is shown as it came, and an empty reply counts as a failed save. The doubled
    // backslash in the texts makes a plain backslash and n, not a line break.
    for (const Case& c : {Case{"1", ""}, Case{"1029", "구매한 수성병기가 방어덱에 \\n포함되어 있지 않습니다."},
                          Case{"1026", "야전레벨에 따른 최대 COST 범위를\\n 벗어난 요청입니다."}, Case{"1027", "1027"},
                          Case{"", "방어덱 저장에 실패했습니다. 잠시후 다시 시도해 주십시오."}}) {
        Building w;
        Answering server(c.reply);
        w.deckUI->BuildConfirmButtonTouch();
        const bool bought = std::string(c.reply) == "1";
        ASSERT_EQ(server.sent.size(), 1u) << c.reply << ": " << server.sent.back();
        EXPECT_EQ(server.sent[0].rfind("user/defence/buyItem/", 0), 0u) << server.sent[0];
        // The deck sent along already contains the new tower, so the placement is done before the
        // server is asked, and a refusal has to undo it.
        EXPECT_NE(server.sent[0].find(" i_idx=99090002 deck=[-1,"), std::string::npos) << server.sent[0];
        EXPECT_NE(server.sent[0].find(",99090002,"), std::string::npos) << server.sent[0];
        EXPECT_EQ(w.dialog(), c.dialog) << c.reply;
        EXPECT_EQ(w.deck->SceneMode(), Mode::Normal) << c.reply;
        // Bought, the points go from 10 to 12 and the gold from 1000 to 800. Refused, both keep
        // their values, and entry and tile state return to "-1" and None.
        EXPECT_EQ(w.deckUI->BuildPoint, bought ? 12 : 10) << c.reply;
        EXPECT_EQ(w.text(w.ui("CostFrame/CostText")), bought ? "12/30" : "10/30") << c.reply;
        EXPECT_EQ(shell::UserData::userInfo->resourcesGet(shell::ResourcesName::gold), bought ? 800 : 1000) << c.reply;
        EXPECT_EQ(shell::UserData::userInfo->defensePosition[41], bought ? "99090002" : "-1") << c.reply;
        EXPECT_EQ(w.deck->listTileState[41], bought ? State::Tower : State::None) << c.reply;
        // The tower taken down is counted after a step, when its removal is complete.
        w.loop.step();
        EXPECT_EQ(w.count(w.deck->getTileToIndex(41), "Tower_Obj"), bought ? 1 : 0) << c.reply;
        EXPECT_FALSE(w.shown(w.ui("BuildConfirmButton"))) << c.reply;
    }
}

TEST(DeckScreen, TheBackButtonSavesTheDeckAndLeavesOnceTheSaveIsStoredOrRefusedAndSeen) {
    for (const char* reply : {"1", ""}) {
        Screen w;
        w.show();
        // No entry is written by hand here: type 2 on index 42 must turn up in the request as
        // 99090003 between two free neighbours.
        w.deck->CreateTower(w.deck->getTileToIndex(42), 2);
        Answering server(reply);
        w.deckUI->BackButtonTouch();
        ASSERT_EQ(server.sent.size(), 1u) << reply;
        // The tower entries are written from the tiles before the deck goes.
        EXPECT_EQ(server.sent[0].rfind("user/defence/deck/", 0), 0u) << server.sent[0];
        EXPECT_NE(server.sent[0].find(",-1,99090003,-1,"), std::string::npos) << server.sent[0];
        const bool stored = std::string(reply) == "1";
        // A stored save closes the screen at once. After a refused one it stays open behind the
        // dialog, so the player reads the message before leaving.
        EXPECT_EQ(w.shown(w.deckUI->transform()), !stored) << reply;
        EXPECT_EQ(w.dialog(), stored ? "" : "방어덱 저장에 실패했습니다. 잠시후 다시 시도해 주십시오.") << reply;
        if (stored) continue;
        engine::GameObject* ok = w.gameScene->transform()->find("UI Root/PopUpUI/TextPopup21000/TextPopupButton3")->gameObject();
        // Pressing the dialog's button is what continues the leaving; after it the panel is hidden
        // and the mode is None, as after a stored save.
        shell::PublicPopup::My()->popupButtonEvent(ok);
        w.loop.step();
        EXPECT_FALSE(w.shown(w.deckUI->transform()));
        EXPECT_EQ(w.deck->SceneMode(), Mode::None);
    }
}

}  // namespace tests
