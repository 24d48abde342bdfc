// The gold mine on the demo content, entered from a new account's home with the mine records a
// test gives: the lines and their gauges and carts, the accrued gold, the collect reply and its
// coins, the extensions' questions and checks, the miner popup's grid and rules, the camera and the
// coin, text and icon effects.
#include "support/HomeDemo.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/BlackScreenLoad.h"
#include "shell/LanguageMgr.h"
#include "shell/Mine.h"
#include "shell/Monster.h"
#include "shell/ResourcesName.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "territory/Gold.h"
#include "territory/GoldFontEffect.h"
#include "territory/GoldIconScale.h"
#include "territory/GoldMineCameraControl.h"
#include "territory/GoldMinePopup.h"
#include "territory/GoldMinePopupItemSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using territory::Gold;
using territory::GoldMinePopup;

namespace {

// The demo's diggers and fighters: the Rock Golem ("itype" 4, 4 gold a minute), the Flame Sprite
// (type 1, 3 a minute) and the Light Sprite (type 2).
constexpr int kGolem = 99051009;
constexpr int kFlame = 99050001;
constexpr int kLight = 99050002;
// In milliseconds, the unit of the mine's start times and of now().
constexpr int64_t kMinute = 60000;

// Starts from the default first mine, whose five places are empty, and fills them from the front.
// The key and the content number of a miner go to the same index of two parallel lists, so they
// must be set together, and more than five miners would run past their end. A gatherTime of 0
// means no start time yet.
shell::Mine record(int level, int64_t gatherTime, std::vector<std::pair<std::string, int>> miners = {}) {
    shell::Mine m = shell::Mine::first();
    m.StorageLevel() = level;
    m.GatherTime() = gatherTime;
    for (size_t i = 0; i < miners.size(); ++i) {
        m.EquipFollowerList()[i] = miners[i].first;
        m.EquipFollowerIndexs()[i] = miners[i].second;
    }
    return m;
}

// Expected texts go through the same language lookup as the game's, so the tests compare
// translated text with translated text.
std::string inCode(const char* text) { return shell::LanguageMgr::Instance().getInCodeLanguageString(text); }

struct GoldMine : tests::HomeDemo {
    // Set by open() and replaced each time it runs, because the scene is loaded anew. Transforms
    // and components taken from an earlier scene must not be used after another open().
    Gold* gold = nullptr;

    // The game's own clock, so a start time written as now() minus some minutes gives exactly that
    // age in the accrual.
    int64_t now() const { return shell::VelLib::getNowTime(); }
    // That many seconds of frames of 1/60 s.
    void frames(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }
    shell::UserInfo& user() { return *shell::UserData::userInfo; }

    // Puts copies of the records in the user's list before the scene loads, since the lines are
    // built from that list. Each record gets its own shared object, so equal records can still
    // change separately.
    void open(const std::vector<shell::Mine>& mines) {
        user().mineList.clear();
        for (const auto& m : mines) user().mineList.push_back(std::make_shared<shell::Mine>(m));
        // A second open() in one test starts in a scene already named "Gold" with a "GoldMine"
        // object in it. Waiting for this reference to go empty keeps the loop from stopping at
        // once on the old object.
        const engine::Ref<Gold> before(gold);
        shell::BlackScreenLoad::levelLoad("Gold");
        // A failure here leaves open() but not the calling test, which would go on with the
        // earlier value of gold.
        ASSERT_TRUE(loop.stepUntil([&] { return !before && scene() == "Gold" && engine::GameObject::find("GoldMine"); }, 600));
        loop.step(2);
        gold = engine::GameObject::find("GoldMine")->getComponent<Gold>();
        ASSERT_NE(gold, nullptr);
    }
    // Lines count from 0. The result is null when the line or the path does not exist, which the
    // tests also use to check that something is absent.
    engine::Transform* line(int k, const std::string& path = "") {
        engine::GameObject* obj = gold->lineObject(k);
        if (!obj) return nullptr;
        return path.empty() ? obj->transform() : obj->transform()->find(path);
    }
    static std::string text(engine::Transform* t) { return t->gameObject()->getComponent<engine::ui::Label>()->text(); }
    static float fill(engine::Transform* t) { return t->gameObject()->getComponent<engine::ui::Sprite>()->fillAmount(); }
    // Looks at the object's own flag and not at its parents', and counts a missing object as
    // hidden.
    static bool shown(engine::Transform* t) { return t && t->gameObject()->activeSelf(); }
    // The shown load state of the shown cart variant: "OM Mine Cart_N/child".
    std::string cart(int k) {
        // Takes the first active child whose name has the cart prefix, as the cart also holds
        // other children such as its extension button. "none" means that no variant is shown, and
        // "/none" that the variant shows no load.
        engine::Transform* c = line(k, "Cart");
        for (int i = 0; i < c->childCount(); ++i) {
            engine::Transform* v = c->child(i);
            if (!shown(v) || v->gameObject()->name().rfind("OM Mine Cart_", 0) != 0) continue;
            for (int j = 0; j < v->childCount(); ++j)
                if (shown(v->child(j))) return v->gameObject()->name() + "/" + v->child(j)->gameObject()->name();
            return v->gameObject()->name() + "/none";
        }
        return "none";
    }
    std::string dialog() {
        // A missing panel and a hidden one both read as "", so comparing with "" checks that
        // nothing was asked or said.
        engine::GameObject* panel = under("UI Root/PopUpUI/TextPopup21000");
        if (!panel || !panel->activeSelf()) return "";
        return text(panel->transform()->find("Label"));
    }
    // Hides the panel without pressing its buttons, so no answer is given. Tests call the "Yes"
    // method themselves afterwards.
    void closeDialog() { under("UI Root/PopUpUI/TextPopup21000")->setActive(false); }
    engine::GameObject* ui(const std::string& path) { return under(std::string(Gold::kMineUI) + "/" + path); }
    GoldMinePopup* popup() { return under(Gold::kPopup)->getComponent<GoldMinePopup>(); }
};

}  // namespace

TEST_F(GoldMine, TwoRecordsBuildTwoLinesWithTheirGaugesAndCarts) {
    // Line 1: the golem and the flame sprite at work for 10 minutes (7 a minute, 70 of 100); line 2 empty.
    open({record(1, now() - 10 * kMinute, {{"flwr:golem", kGolem}, {"flwr:flame", kFlame}}), record(2, 0)});
    ASSERT_EQ(gold->listMineLines.size(), 2u);
    EXPECT_EQ(line(1)->gameObject()->name(), "Production Mine_AA_2");
    // Lines lie 1440 apart towards negative z and the end piece follows the last one, here at 2 *
    // 1440. Two lines leave no extra way for the camera, hence the drag limit of 0.
    EXPECT_FLOAT_EQ(line(1)->localPosition().z, line(0)->localPosition().z - 1440);
    EXPECT_FLOAT_EQ(gold->transform()->find(Gold::kEndPiece)->localPosition().z, line(0)->localPosition().z - 2 * 1440);
    EXPECT_FLOAT_EQ(gold->transform()->find("Camera")->gameObject()->getComponent<territory::GoldMineCameraControl>()->DragLimit(), 0);
    // The shown name counts lines from 1 although the list counts from 0.
    EXPECT_EQ(gold->listMineLines[0].strLineName, inCode("생산 ") + "1" + inCode("라인"));
    EXPECT_TRUE(gold->listMineLines[0].isActive);
    EXPECT_FALSE(gold->listMineLines[1].isActive);
    // The record's gather time of 0 is turned into -1, the mark for a line that has not started.
    EXPECT_EQ(gold->listMineLines[1].nMineStartTime, -1);

    EXPECT_EQ(text(line(0, "MinerGuage/Label")), "2/5");
    EXPECT_FLOAT_EQ(fill(line(0, "MinerGuage/GuageBar")), 0.4f);
    EXPECT_EQ(text(line(0, "GoldGuage/Label")), "70/100");
    EXPECT_FLOAT_EQ(fill(line(0, "GoldGuage/GuageBar")), 0.7f);
    // The first number is the storage level's cart and the second its load state. 70 of 100 shows
    // state 2; 77, further down, shows state 3.
    EXPECT_EQ(cart(0), "OM Mine Cart_1/2");
    EXPECT_FALSE(shown(line(0, "Cart/Extention")));
    EXPECT_FALSE(shown(line(0, "House/Popup")));

    EXPECT_EQ(text(line(1, "MinerGuage/Label")), "0/5");
    EXPECT_EQ(text(line(1, "GoldGuage/Label")), "0/200");
    EXPECT_FLOAT_EQ(fill(line(1, "GoldGuage/GuageBar")), 0);
    EXPECT_EQ(cart(1), "OM Mine Cart_2/0");
    EXPECT_TRUE(shown(line(1, "Cart/Extention")));
    EXPECT_TRUE(shown(line(1, "House/Popup")));

    // The miners take their places within the random waits, each model at half scale without its
    // battle parts; the empty line has none.
    frames(5);
    for (int s : {1, 2}) {
        // The places under "Character" count from 1, so the miners stored at indices 0 and 1 stand
        // at places 1 and 2.
        engine::Transform* holder = line(0, "Character/" + std::to_string(s) + "/1");
        ASSERT_EQ(holder->childCount(), 1) << s;
        engine::GameObject* model = holder->child(0)->gameObject();
        EXPECT_EQ(model->name(), "15011001");
        EXPECT_FLOAT_EQ(model->transform()->localScale().x, 0.5f);
        EXPECT_EQ(model->transform()->find("CharBattle"), nullptr);
        EXPECT_TRUE(model->getComponentInChildren<engine::Animation>(true)->isPlaying("36")) << s;
    }
    EXPECT_EQ(line(1, "Character/1/1")->childCount(), 0);
    // Stopping the line's work puts its miners at rest.
    gold->DeActiveLineAnimation(0);
    auto* rest = line(0, "Character/1/1")->child(0)->gameObject()->getComponentInChildren<engine::Animation>(true);
    EXPECT_TRUE(rest->isPlaying("01"));
    EXPECT_FALSE(rest->isPlaying("36"));

    // The redraw once a second follows the clock: a minute more is 77.
    gold->listMineLines[0].nMineStartTime -= kMinute;
    frames(1.1);
    EXPECT_EQ(text(line(0, "GoldGuage/Label")), "77/100");
    EXPECT_EQ(cart(0), "OM Mine Cart_1/3");
    EXPECT_TRUE(gold->listMineLines[0].isActive);
}

TEST_F(GoldMine, AccruedGoldCountsWholeMinutesOfTheMinersAbilities) {
    // The scene is opened just to have a Gold component; the lines measured below are built by
    // hand and are not in its list.
    open({record(1, 0)});
    struct Case {
        const char* what;
        std::vector<int> miners;
        int64_t ago;  // milliseconds since the start; -1 for none
        std::string gold;
    };
    // Seconds beyond the last whole minute are dropped: 10 min 59 s at 4 + 3 a minute is 10 * 7 =
    // 70, and 59.9 s gives 0 where 60.0 s gives 4.
    const Case cases[] = {
        {"abilities 4 and 3, 10 min 59 s", {kGolem, kFlame}, 10 * kMinute + 59000, "70"},
        {"59.9 s", {kGolem}, 59900, "0"},
        {"60.0 s", {kGolem}, kMinute, "4"},
        {"no miner", {}, 30 * kMinute, "0"},
        // A line with miners and no start time yet produces nothing (it does not count from 1970).
        {"no start time", {kGolem, kFlame}, -1, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gold::STMineLine l("line");
        shell::Mine m = shell::Mine::first();
        // Just the content numbers are set and the keys stay empty, so the accrual must go by the
        // numbers.
        for (size_t i = 0; i < c.miners.size(); ++i) m.EquipFollowerIndexs()[i] = c.miners[i];
        l.mine = std::make_shared<shell::Mine>(m);
        l.nMineStartTime = c.ago < 0 ? -1 : now() - c.ago;
        EXPECT_EQ(gold->getNowGold(l), c.gold);
    }
    // A start time in the future gives less than nothing, stored as 0; a full cart keeps its capacity.
    Gold::STMineLine l("line");
    l.mine = std::make_shared<shell::Mine>(record(1, 0, {{"flwr:golem", kGolem}}));
    l.nMineStartTime = now() + 5 * kMinute;
    // Five minutes ahead at 4 a minute gives 5 * -4 = -20. getNowGold returns this unclamped, as
    // text; storedGold is the one that keeps the value between 0 and the capacity.
    EXPECT_EQ(gold->getNowGold(l), "-20");
    EXPECT_EQ(gold->storedGold(l), 0);
    // 100 minutes at 4 would be 400, cut to the level 1 capacity of 100.
    l.nMineStartTime = now() - 100 * kMinute;
    EXPECT_EQ(gold->storedGold(l), 100);
}

TEST_F(GoldMine, TheCartShowsTheLoadAndAFullCartStopsTheLine) {
    // The flame sprite alone: 3 gold a minute into a cart of 100.
    struct Case {
        int minutes;
        const char* load;
        bool activeAfter;
    };
    // At 3 a minute, 34 minutes make 102, past the capacity of 100, and the line stops; 33 make
    // 99, with the same full-looking load but the line still at work. 24 make 72 for load 3, 12
    // make 36 for load 2, 1 makes 3 for load 1.
    const Case cases[] = {{34, "3", false}, {33, "3", true}, {24, "3", true}, {12, "2", true}, {1, "1", true}, {0, "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        // The extra second puts the start clearly past the whole minute, so the minute count does
        // not sit on an edge.
        open({record(1, now() - c.minutes * kMinute - 1000, {{"flwr:flame", kFlame}})});
        EXPECT_EQ(cart(0), std::string("OM Mine Cart_1/") + c.load);
        EXPECT_EQ(gold->listMineLines[0].isActive, c.activeAfter);
    }
    // Storage level 12 shows the cart of level 9.
    open({record(12, 0)});
    EXPECT_EQ(cart(0), "OM Mine Cart_9/0");
}

TEST_F(GoldMine, AStorageLevelWithoutARowIsAContentErrorAndShowsZeroOfZero) {
    // Drops messages logged earlier, so that the count at the end covers this test alone.
    engine::log::clearCaptured();
    open({record(0, now() - 5 * kMinute, {{"flwr:golem", kGolem}})});
    EXPECT_EQ(text(line(0, "GoldGuage/Label")), "0/0");
    // With a capacity of 0 the fill must be a plain 0, not the result of dividing by it.
    EXPECT_FLOAT_EQ(fill(line(0, "GoldGuage/GuageBar")), 0);
    // Long enough for two more redraws, each of which meets the missing row again.
    frames(2.1);
    EXPECT_EQ(text(line(0, "GoldGuage/Label")), "0/0");
    // Reported once, not at every redraw.
    EXPECT_EQ(engine::log::capturedCount("has no \"ivisiblesupply\" for storage level 0"), 1u);
}

TEST_F(GoldMine, TheCollectReplyResetsTheLineAndShowsAtMostTwentyCoins) {
    open({record(1, 0, {{"flwr:golem", kGolem}}), record(1, 0)});
    // Nothing collected: the toast, for a second.
    gold->GoldGet(0, engine::Json{{"gatherGold", 0}, {"gatherTime", 5}});
    EXPECT_TRUE(ui("Toast")->activeSelf());
    EXPECT_EQ(gold->listMineLines[0].nMineStartTime, -1);
    frames(1.1);
    EXPECT_FALSE(ui("Toast")->activeSelf());

    // 5,000 gold on the inactive second line: 20 coins, the whole amount in the text.
    const int64_t start = now();
    ASSERT_FALSE(gold->listMineLines[1].isActive);
    // The reply alone starts the line: it has no miner, yet it takes the given start time and
    // becomes active. Its gauge reads 0 because the count begins anew.
    gold->GoldGet(1, engine::Json{{"gatherGold", 5000}, {"gatherTime", start}});
    EXPECT_EQ(gold->listMineLines[1].nMineStartTime, start);
    EXPECT_TRUE(gold->listMineLines[1].isActive);
    EXPECT_EQ(text(line(1, "GoldGuage/Label")), "0/100");
    EXPECT_EQ(text(line(1, "GoldGuage/GoldFontEffect")), "+5000");
    EXPECT_TRUE(shown(line(1, "GoldGuage/GoldFontEffect")));
    EXPECT_EQ(gold->nGoldEffectLine, 1);
    EXPECT_EQ(gold->nGoldEffectCount, 20);
    // Coin names carry two digits, so the ninth is "Coin09" and a lookup of "Coin9" would miss it.
    // The twenty-first must not exist.
    EXPECT_NE(line(1, "Coin20"), nullptr);
    EXPECT_NE(line(1, "Coin09"), nullptr);
    EXPECT_EQ(line(1, "Coin21"), nullptr);
    int coins = 0;
    // rfind with position 0 tests for a name beginning with "Coin", and each match adds 1. Hidden
    // coins are counted too.
    for (int i = 0; i < line(1)->childCount(); ++i) coins += line(1)->child(i)->gameObject()->name().rfind("Coin", 0) == 0;
    EXPECT_EQ(coins, 20);

    // While coins appear a cart touch does nothing; afterwards it asks the server, which has no rule.
    gold->touchItem(line(0, "Cart")->gameObject());
    EXPECT_EQ(dialog(), "");
    // Outlasts both the row of coins and the 2 seconds of the rising text, after which
    // nGoldEffectLine is back at -1 and touches work again.
    frames(2.5);
    EXPECT_EQ(gold->nGoldEffectLine, -1);
    EXPECT_FALSE(shown(line(1, "Coin01")));
    EXPECT_FALSE(shown(line(1, "GoldGuage/GoldFontEffect")));
    gold->touchItem(line(0, "Cart")->gameObject());
    EXPECT_EQ(dialog(), "준비중입니다.");
}

TEST_F(GoldMine, TheCartExtensionAsksItsPriceAndItsReplyRaisesTheLevel) {
    // One line for each situation: level 1 can be extended, level 16 is the highest, the third
    // holds 3 * 4 = 12 gold, and level 9 is used for the step to a two-digit level.
    open({record(1, 0), record(16, 0), record(3, now() - 3 * kMinute, {{"flwr:golem", kGolem}}), record(9, 0)});
    gold->ExtendButtonTouch(line(1, "Cart/Extention")->gameObject());
    EXPECT_EQ(dialog(), inCode(Gold::kMaxStorage));
    closeDialog();
    gold->ExtendButtonTouch(line(0, "Cart/Extention")->gameObject());
    EXPECT_EQ(dialog(), "500" + inCode(Gold::kAskStorage));
    // The selected line counts from 1, unlike the indices of listMineLines, and goes back to -1
    // once the question is answered.
    EXPECT_EQ(gold->nSelectedLine, 1);
    closeDialog();
    gold->ExtendButtonTouchYes();
    EXPECT_EQ(dialog(), "준비중입니다.");
    EXPECT_EQ(gold->nSelectedLine, -1);
    closeDialog();
    // A line holding gold: nothing sent, nothing said.
    gold->ExtendButtonTouch(line(2, "Cart/Extention")->gameObject());
    // Closing the question first makes sure that a text found after the "Yes" could come from the
    // answer alone.
    closeDialog();
    gold->ExtendButtonTouchYes();
    EXPECT_EQ(dialog(), "");

    struct Case {
        int k;
        const char* during;
        const char* after;
        int level;
    };
    for (const Case& c : {Case{2, "3_4", "4", 4}, Case{3, "9_10", "10", 10}}) {
        SCOPED_TRACE(c.during);
        // Called directly, as if the server had agreed. The argument counts from 0: k = 2 is the
        // third line, going from level 3 to 4.
        gold->GoldCartExtention(c.k);
        auto* clips = line(c.k, "Cart")->gameObject()->getComponent<engine::Animation>();
        EXPECT_TRUE(clips->isPlaying(c.during));
        // Nothing more while it runs.
        gold->ExtendButtonTouch(line(0, "Cart/Extention")->gameObject());
        EXPECT_EQ(dialog(), "");
        // By now the change clip has ended, the clip of the new level plays, the record holds the
        // new level and the mark of the running effect is cleared.
        frames(2.1);
        EXPECT_FALSE(clips->isPlaying(c.during));
        EXPECT_TRUE(clips->isPlaying(c.after));
        EXPECT_EQ(gold->listMineLines[static_cast<size_t>(c.k)].mine->StorageLevel(), c.level);
        EXPECT_EQ(gold->nCartExtentionEffectLine, -1);
    }
}

TEST_F(GoldMine, TheLineExtensionChecksGoldThenTheMostLinesThenTheMineLevel) {
    struct Case {
        const char* what;
        int lines;
        int gold;
        int mineLevel;
        const char* answer;
    };
    // Each case is stopped by the first check it fails. The first one fails on gold and on the
    // number of lines, and the gold answer must win; the third passes the checks and reaches the
    // "not ready" answer.
    const Case cases[] = {
        {"poor and at the most lines", 15, 0, 16, Gold::kPoorGold},
        {"at the most lines", 15, 1'000'000, 16, Gold::kTooManyLines},
        {"14 lines, level allowing 15", 14, 1'000'000, 16, Gold::kNotReady},
        {"beyond the mine level", 2, 1'000'000, 2, Gold::kMineLevelLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes that many equal records, and open() gives each its own shared object.
        open(std::vector<shell::Mine>(static_cast<size_t>(c.lines), record(1, 0)));
        user().resourcesSet(shell::ResourcesName::gold, c.gold);
        user().mineLevel = c.mineLevel;
        // The question is put in every case, even without the gold; the checks run when the player
        // says yes.
        gold->touchLineExtentionIcon();
        EXPECT_NE(dialog().find(inCode(Gold::kAskLine)), std::string::npos) << dialog();
        closeDialog();
        gold->LineExtentionPopupYes();
        // The "not ready" text is shown as it stands, while the other answers go through the
        // language lookup.
        EXPECT_EQ(dialog(), std::string(c.answer) == Gold::kNotReady ? std::string(c.answer) : inCode(c.answer));
        closeDialog();
        // Whatever the answer, no line has been added.
        EXPECT_EQ(gold->listMineLines.size(), static_cast<size_t>(c.lines));
    }
}

namespace {

// Twelve follower places: the golem at 0, the flame sprite at 3, a second golem at 11.
struct MinerPopup : GoldMine {
    void SetUp() override {
        GoldMine::SetUp();
        // A failed ASSERT in the base set-up returns from that function alone, so without this
        // check the rest would run on a game that did not load.
        if (HasFatalFailure()) return;
        // Empty places are null pointers that keep their position, so the popup's grid has gaps
        // where the inventory has them.
        user().hasMonster.assign(12, nullptr);
        user().hasMonster[0] = std::make_shared<shell::Monster>(kGolem, "flwr:golem", 0.0f, 0);
        user().hasMonster[3] = std::make_shared<shell::Monster>(kFlame, "flwr:flame", 0.0f, 0);
        user().hasMonster[11] = std::make_shared<shell::Monster>(kGolem, "flwr:golem2", 0.0f, 0);
        open({record(1, 0), record(2, 0)});
    }
    // Rows and slots count from 1 with five slots to a row: place i is row i / 5 + 1, slot i % 5 +
    // 1. Place 3 is (1, 4) and place 11 is (3, 2).
    engine::Transform* slot(int row, int n) {
        return popup()->transform()->find("Scroll View/Scroll ItemParent/itemRow" + std::to_string(row) + "/itemSlot" + std::to_string(n));
    }
    // Working places count from 1 as well: bottom slot 2 is index 1 in the mine's lists.
    engine::Transform* bottom(int n) { return popup()->transform()->find("PopupBottom/BottomItemSlot" + std::to_string(n)); }
    // Null for an empty slot. The pointer does not own the monster, so it is for looking at right
    // away and not for keeping.
    const shell::Monster* holds(engine::Transform* t) { return t->gameObject()->getComponent<territory::GoldMinePopupItemSlot>()->MonsterInfo().get(); }
    void houseOf(int k) { gold->touchItem(line(k, "House")->gameObject()); }
};

}  // namespace

TEST_F(MinerPopup, TheGridDrawsEveryInventoryRowAndOnlyDiggersArePicked) {
    houseOf(0);
    ASSERT_TRUE(popup()->gameObject()->activeSelf());
    EXPECT_EQ(text(popup()->transform()->find("StorageLV")), inCode("저장고 (LV") + "1)");
    EXPECT_EQ(text(popup()->transform()->find("Gold_Bar_Frame/Label")), "0/100");
    // 12 places padded to 20: four rows, the third holding places 10 and 11; none locked.
    EXPECT_EQ(popup()->popupHasMonster.size(), 20u);
    EXPECT_EQ(popup()->transform()->find("Scroll View/Scroll ItemParent")->childCount(), 4);
    ASSERT_NE(holds(slot(3, 2)), nullptr);
    EXPECT_EQ(*holds(slot(3, 2))->m_key, "flwr:golem2");
    for (int r = 1; r <= 4; ++r)
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(shown(slot(r, n)->find("Lock_FllowerA"))) << r << "/" << n;
    // Rows 1 and 3 are 160 apart, which makes 80 from one row to the next.
    EXPECT_FLOAT_EQ(slot(3, 2)->parent()->localPosition().y, slot(1, 2)->parent()->localPosition().y - 160);
    // Costs shown; the fighter grey.
    EXPECT_EQ(text(slot(1, 1)->find("CostFilter/Label")), "4");
    EXPECT_EQ(text(slot(1, 4)->find("CostFilter/Label")), "3");
    // Half brightness marks a follower that cannot be picked. The flame sprite has a cost of 3 and
    // would produce in a record, but the popup does not let the player choose it.
    EXPECT_EQ(slot(1, 4)->find("None_FllowerA")->gameObject()->getComponent<engine::ui::Sprite>()->color().r, 0.5f);
    // An empty place has no cost and answers -1.
    EXPECT_EQ(popup()->GetItemCost(slot(1, 2)->gameObject()), -1);

    popup()->ItemSlotTouch(slot(1, 4)->gameObject());
    EXPECT_FALSE(popup()->curSelectedTarget);
    // Picking a digger marks its slot and lights the free working places below. Picking another
    // moves the mark, and touching the picked one again drops it.
    popup()->ItemSlotTouch(slot(1, 1)->gameObject());
    EXPECT_EQ(popup()->curSelectedTarget.get(), slot(1, 1)->gameObject());
    EXPECT_TRUE(shown(slot(1, 1)->find("Select")));
    EXPECT_TRUE(shown(bottom(3)->find("Tap")));
    popup()->ItemSlotTouch(slot(3, 2)->gameObject());
    EXPECT_FALSE(shown(slot(1, 1)->find("Select")));
    EXPECT_TRUE(shown(slot(3, 2)->find("Select")));
    popup()->ItemSlotTouch(slot(3, 2)->gameObject());
    EXPECT_FALSE(popup()->curSelectedTarget);

    // Back (or the filter) hides and empties it: one row again.
    popup()->ButtonTouch(ui("GoldMinePopup/Filter"));
    EXPECT_FALSE(popup()->gameObject()->activeSelf());
    EXPECT_TRUE(popup()->popupHasMonster.empty());
    // One row stays under the parent after closing, emptied, ready for the next opening.
    EXPECT_EQ(popup()->transform()->find("Scroll View/Scroll ItemParent")->childCount(), 1);
    EXPECT_EQ(holds(slot(1, 1)), nullptr);
}

TEST_F(MinerPopup, PuttingMinersToWorkAndLettingThemGo) {
    houseOf(0);
    const int64_t before = now();
    // Putting to work takes two touches in this order: first the follower in the grid, then the
    // working place that receives it.
    popup()->ItemSlotTouch(slot(1, 1)->gameObject());
    popup()->BottomItemSlotTouch(bottom(2)->gameObject());
    // The first miner starts the line's clock; the flag stays as it was.
    const Gold::STMineLine& l = gold->listMineLines[0];
    EXPECT_EQ(l.mine->EquipFollowerList()[1], "flwr:golem");
    EXPECT_EQ(l.mine->EquipFollowerIndexs()[1], kGolem);
    // The start time was -1, so a value not before the first touch shows that the clock was set by
    // placing the miner.
    EXPECT_GE(gold->listMineLines[0].nMineStartTime, before);
    EXPECT_FALSE(gold->listMineLines[0].isActive);
    EXPECT_TRUE(user().isMonMiner("flwr:golem"));
    EXPECT_TRUE(shown(slot(1, 1)->find("Mining")));
    EXPECT_FALSE(popup()->curSelectedTarget);
    EXPECT_EQ(holds(bottom(2))->m_key, std::optional<std::string>("flwr:golem"));
    EXPECT_TRUE(shown(line(0, "Character/2")));
    ASSERT_EQ(line(0, "Character/2/1")->childCount(), 1);

    // A follower at work anywhere is refused, and the pick stays.
    popup()->ItemSlotTouch(slot(1, 1)->gameObject());
    popup()->BottomItemSlotTouch(bottom(3)->gameObject());
    EXPECT_EQ(l.mine->EquipFollowerList()[2], "");
    EXPECT_EQ(popup()->curSelectedTarget.get(), slot(1, 1)->gameObject());
    // A second touch drops the pick that the refusal left in place.
    popup()->ItemSlotTouch(slot(1, 1)->gameObject());

    // Another on the same slot lets the first go, with its mark and model.
    gold->listMineLines[0].nMineStartTime = before - 5 * kMinute;
    popup()->ItemSlotTouch(slot(3, 2)->gameObject());
    popup()->BottomItemSlotTouch(bottom(2)->gameObject());
    EXPECT_EQ(l.mine->EquipFollowerList()[1], "flwr:golem2");
    EXPECT_FALSE(user().isMonMiner("flwr:golem"));
    EXPECT_FALSE(shown(slot(1, 1)->find("Mining")));
    EXPECT_TRUE(shown(slot(3, 2)->find("Mining")));
    EXPECT_EQ(gold->listMineLines[0].nMineStartTime, before - 5 * kMinute);  // the line had a miner
    // Still one model: the first golem's has been taken away before or while the second golem's
    // came in, and they do not pile up.
    EXPECT_EQ(line(0, "Character/2/1")->childCount(), 1);

    // With nothing picked an occupied slot lets its miner go, keeping the start time.
    popup()->BottomItemSlotTouch(bottom(2)->gameObject());
    EXPECT_EQ(l.mine->EquipFollowerIndexs()[1], -1);
    EXPECT_EQ(holds(bottom(2)), nullptr);
    EXPECT_FALSE(shown(line(0, "Character/2")));
    EXPECT_EQ(line(0, "Character/2/1")->childCount(), 0);
    EXPECT_EQ(gold->listMineLines[0].nMineStartTime, before - 5 * kMinute);
    // Five minutes have passed on the kept start time, but with no miner left the rate is 0.
    EXPECT_EQ(gold->getNowGold(gold->listMineLines[0]), "0");
    // An empty slot touched with nothing picked does nothing.
    popup()->BottomItemSlotTouch(bottom(2)->gameObject());
    EXPECT_EQ(l.mine->EquipFollowerIndexs()[1], -1);
}

TEST_F(MinerPopup, TheArrowsWrapAroundTheLinesAndTheMarkerOpensOnlyAnEmptyLine) {
    // The record is changed after the scene was built, and the popup shows it without another
    // load. Key and number are set at the same index.
    user().mineList[0]->EquipFollowerList()[0] = "flwr:golem";
    user().mineList[0]->EquipFollowerIndexs()[0] = kGolem;
    houseOf(0);
    EXPECT_EQ(holds(bottom(1))->m_key, std::optional<std::string>("flwr:golem"));
    popup()->LeftButtonTouch();
    EXPECT_EQ(popup()->mineLine.nLine, 1);
    EXPECT_EQ(holds(bottom(1)), nullptr);
    EXPECT_EQ(text(popup()->transform()->find("StorageLV")), inCode("저장고 (LV") + "2)");
    popup()->RightButtonTouch();
    EXPECT_EQ(popup()->mineLine.nLine, 0);
    popup()->ButtonTouch(ui("GoldMinePopup/BackButton"));
    EXPECT_FALSE(popup()->gameObject()->activeSelf());

    gold->listMineLines[0].nMineStartTime = now() - 3 * kMinute;
    gold->PopupButtonTouch(line(0, "House/Popup")->gameObject());
    EXPECT_FALSE(popup()->gameObject()->activeSelf());
    gold->PopupButtonTouch(line(1, "House/Popup")->gameObject());
    EXPECT_TRUE(popup()->gameObject()->activeSelf());
    EXPECT_EQ(popup()->mineLine.nLine, 1);
}

TEST_F(GoldMine, TheCameraScrollsAlongTheLinesWithinItsEnds) {
    // The near end depends on the screen's shape: 400 for 1920 x 1080 and the almost equally wide
    // 1136 x 640, 150 for the narrower 1280 x 800.
    EXPECT_EQ(territory::GoldMineCameraControl::nearEnd(1920, 1080), 400);
    EXPECT_EQ(territory::GoldMineCameraControl::nearEnd(1280, 800), 150);
    EXPECT_EQ(territory::GoldMineCameraControl::nearEnd(1136, 640), 400);
    open({record(1, 0), record(1, 0), record(1, 0)});
    auto* camera = gold->transform()->find("Camera")->gameObject()->getComponent<territory::GoldMineCameraControl>();
    // Each line beyond the second adds one line length: (3 - 2) * 1440.
    EXPECT_FLOAT_EQ(camera->DragLimit(), 1440);
    struct Case {
        int width, height;
        float z, clamped;
    };
    // The camera's z runs from minus the near end to minus the near end plus the drag limit: -400
    // to -1840 on the wide screen, -150 to -1590 on the narrow one. The last case lies inside and
    // must stay put.
    for (const Case& c : {Case{1920, 1080, -5000, -1840}, Case{1920, 1080, 0, -400}, Case{1280, 800, -5000, -1590}, Case{1280, 800, -100, -150},
                          Case{1920, 1080, -1000, -1000}}) {
        loop.world().screen() = {c.width, c.height};
        camera->transform()->setLocalPosition({0, 0, c.z});
        camera->LimitPos();
        EXPECT_FLOAT_EQ(camera->transform()->localPosition().z, c.clamped) << c.width << " " << c.z;
    }
    // A drag of the pointer 30 pixels to the left moves it 300 units on along the lines.
    loop.world().screen() = {1136, 640};
    // Starts at the near end for this screen, so the drag has the whole way ahead of it.
    camera->transform()->setLocalPosition({0, 0, -400});
    auto& in = loop.world().input();
    // The camera's z after a drag from x 600 to `to` along y 300.
    auto drag = [&](float to) {
        in.pressPointer(0, {600, 300});
        loop.step();
        in.movePointer(0, {to, 300});
        loop.step();
        // Read while the pointer is still down; the frames after the release keep one drag from
        // running into the next.
        const float z = camera->transform()->localPosition().z;
        in.releasePointer(0, {to, 300});
        loop.step(2);
        return z;
    };
    EXPECT_FLOAT_EQ(drag(570), -700);
    // Nothing moves while the miner popup is shown.
    under(Gold::kPopup)->setActive(true);
    // 100 pixels would make 1000 units, to -1700, which is still inside the far end at -1840. So
    // it is the open popup that holds the camera, not the limit.
    EXPECT_FLOAT_EQ(drag(500), -700);
}

TEST_F(GoldMine, TheEffectsRiseFlyAndPunchTheGoldIcon) {
    open({record(1, 0)});
    // The icon's punch: one at a time, ending at (0.4, 0.4, 1).
    engine::GameObject* icon = under("UI Root/VelUI/ResourceTap/ResourceTap/Gold");
    auto* punch = icon->getComponent<territory::GoldIconScale>();
    ASSERT_NE(punch, nullptr);
    punch->setScaleEffect();
    EXPECT_TRUE(punch->isDuringEffect);
    loop.step(2);
    const float during = icon->transform()->localScale().x;
    EXPECT_LT(during, 1.0f);
    // A second call in mid-punch must not start it over; the effect is expected to be over 0.2
    // seconds later.
    punch->setScaleEffect();
    frames(0.2);
    EXPECT_FALSE(punch->isDuringEffect);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.4f);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().z, 1);

    // The rising text: 1.5 up in 2 s, then back and hidden.
    engine::Transform* rise = line(0, "GoldGuage/GoldFontEffect");
    // The rise is measured in world units but the way back in the parent's, so both positions are
    // kept.
    const engine::Vec3 at = rise->localPosition();
    const engine::Vec3 world = rise->position();
    rise->gameObject()->setActive(true);
    frames(1.9);
    // A steady rise would be at 1.425 after 1.9 of 2 seconds and miss the tolerance of 0.05, so
    // the movement has to slow towards its end.
    EXPECT_NEAR(rise->position().y, world.y + 1.5f, 0.05f);
    frames(0.2);
    EXPECT_FALSE(rise->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(rise->localPosition().y, at.y);

    // A coin flies for 0.45 s, punches the icon and comes back hidden.
    engine::Transform* coin = line(0, "Coin01");
    const engine::Vec3 home = coin->localPosition();
    // Showing the coin is what starts its flight; no other call is made.
    coin->gameObject()->setActive(true);
    frames(0.2);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_NE(coin->localPosition().x, home.x);
    // Half a second in total, just past the 0.45 of the flight. Waiting much longer would let the
    // punch finish and the last check fail.
    frames(0.3);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(coin->localPosition().x, home.x);
    EXPECT_TRUE(punch->isDuringEffect);
}

TEST_F(GoldMine, TheBackButtonHidesThePanelAndTheBarAndGoesHome) {
    open({record(1, 0)});
    EXPECT_TRUE(ui("BackButton")->activeInHierarchy());
    EXPECT_TRUE(under(Gold::kResourceBar)->activeSelf());
    EXPECT_FALSE(under("UI Root/MainUI")->activeSelf());
    // Sends the message a click would send, so the button's own wiring is tested along with the
    // method behind it.
    ui("BackButton")->sendMessage("OnClick");
    EXPECT_FALSE(under(Gold::kMineUI)->activeSelf());
    EXPECT_FALSE(under(Gold::kResourceBar)->activeSelf());
    // The panel and the bar are hidden at once, but the home scene takes some frames to load.
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 600));
}

TEST_F(GoldMine, ThePlayerWithoutAMineGetsItsFirstLineInMemory) {
    // The game load gave the new account its first line; a list that has lines keeps them.
    ASSERT_EQ(user().mineList.size(), 1u);
    const shell::Mine& first = *user().mineList[0];
    EXPECT_EQ(first.Sequence(), 1);
    EXPECT_EQ(first.StorageLevel(), 1);
    EXPECT_EQ(first.GatherTime(), 0);
    EXPECT_EQ(first.EquipFollowerList(), std::vector<std::string>(5, ""));
    EXPECT_EQ(first.EquipFollowerIndexs(), std::vector<int>(5, -1));
    int called = 0;
    // The first callback runs before the call returns, as the count is checked without stepping a
    // frame. With a line already in the list nothing is added.
    shell::UserData::restClientApiMineLoad(shell::CustomDelegate([&] { ++called; }), shell::CustomDelegate());
    EXPECT_EQ(called, 1);
    EXPECT_EQ(user().mineList.size(), 1u);
    // An emptied list gets one line again, and the callback runs in this case too, for a total of
    // 2.
    user().mineList.clear();
    shell::UserData::restClientApiMineLoad(shell::CustomDelegate([&] { ++called; }), shell::CustomDelegate());
    EXPECT_EQ(user().mineList.size(), 1u);
    EXPECT_EQ(called, 2);
}
