// The request facade against the local server: the exchange, the coupon box, the developer code
// and the request methods that do nothing yet. Requests are written down on their way to the server.
#include "ServerFixture.h"

#include "server/VelRequests.h"
#include "shell/Char.h"
#include "shell/PublicPopup.h"
#include "shell/ResLabel.h"
#include "shell/ResourcesName.h"
#include "shell/ServerLink.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"

#include <functional>
#include <regex>
#include <string>
#include <vector>

using engine::Json;
using server::VelRequests;
using shell::ResourcesName;
using shell::ServerLink;

namespace {

// The dialog root and a disabled `UserData` (the cheat-mode flag lives on it).
const char* kScene = R"({"objects": [{"name": "GameScene", "children": [
  {"name": "SingletonObject", "children": [{"name": "UserData", "components": [{"type": "UserData", "enabled": false}]}]},
  {"name": "UI Root", "children": [
    {"name": "PopUpUI", "components": [{"type": "PublicPopup"}], "children": [
      {"name": "TextPopup21000", "active": false, "children": [
        {"name": "Label", "components": [{"type": "ui.Label"}]},
        {"name": "TextPopupButton1"}, {"name": "TextPopupButton2"}, {"name": "TextPopupButton3"}]}]}]}]}]})";

// One line for each request, in the order sent, so a test can compare both what was sent and the
// sequence.
std::vector<std::string> g_sent;
// The sender that was installed before the recorder. Requests are passed on to it, so the server
// really answers and changes its records.
ServerLink::Sender g_server = nullptr;

// Writes a request as method, path and key=value pairs, such as "POST user/charge/gold goods=105
// price=10". The cast relies on both method enums giving the same number to the same method.
std::string recorded(const std::string& path, ServerLink::Method method, const ServerLink::Form& form) {
    std::string line = std::string(server::methodName(static_cast<server::CLogicClients::HTTPMethod>(method))) + " " + path;
    for (auto& [k, v] : form) line += " " + k + "=" + v;
    g_sent.push_back(line);
    return g_server(path, method, form);
}

// Cells are passed as text rather than numbers, so a test can also write one that cannot be read,
// such as "ten".
std::string goodsRow(const char* goods, const char* price, const char* quantity, const char* bonus) {
    return xmlRow({{"idataindex", goods}, {"iconsumption", price}, {"ichargequantity", quantity}, {"ichargebonus", bonus}});
}

std::string couponRow(const char* head, const char* tail, const char* dia, const char* honor, const char* gold) {
    return xmlRow({{"headnum", head}, {"tailnum", tail}, {"dia", dia}, {"honor", honor}, {"gold", gold}});
}

// Runs the facade with the balances held twice, in the server's record and in the client's user
// info. Both start equal, and most tests look at both after a request, so a change made on one
// side only is noticed.
struct Facade : ServerFixture {
    server::CLogicClients* s = nullptr;
    int redraws = 0;

    void SetUp() override {
        ServerFixture::SetUp();
        // Goods 5 gives 100 + 5 = 105 for 10 diamonds, 9 gives 30 for 20, and 12 gives 7 + 1 = 8
        // for nothing. Goods 6 has a quantity that is no number, and 7 has no row.
        loop.writeContent("Resources/Xml/goods.xml",
                          xmlSheet("goods", {goodsRow("5", "10", "100", "5"), goodsRow("6", "10", "ten", "0"),
                                             goodsRow("9", "20", "30", "0"), goodsRow("12", "0", "7", "1")}));
        // Row 1 has an empty honour cell and row 6 a diamond cell that is no number. Rows 7 and 8
        // are both well formed, which shows where the search stops: 7 is found and 8 is not.
        loop.writeContent("Resources/Xml/coupon.xml",
                          xmlSheet("coupon", {couponRow("HEAD00", "TAIL00", "5", "6", "7"),
                                              couponRow("HEAD01", "TAIL01", "1", "", "3"),
                                              couponRow("HEAD02", "TAIL02", "1", "1", "1"),
                                              couponRow("HEAD03", "TAIL03", "1", "1", "1"),
                                              couponRow("HEAD04", "TAIL04", "1", "1", "1"),
                                              couponRow("HEAD05", "TAIL05", "1", "1", "1"),
                                              couponRow("HEAD06", "TAIL06", "x", "1", "1"),
                                              couponRow("HEAD07", "TAIL07", "70", "0", "0"),
                                              couponRow("HEAD08", "TAIL08", "80", "0", "0")}));
        // The two towers that a deck may name, with their gold price and their cost against the
        // budget.
        loop.writeContent("Resources/Xml/ecastleweapon.xml",
                          xmlSheet("ecastleweapon", {xmlRow({{"idataindex", "99090001"}, {"igold", "300"}, {"icost", "2"}}),
                                                     xmlRow({{"idataindex", "99090002"}, {"igold", "500"}, {"icost", "3"}})}));
        loop.writeContent("Resources/Xml/fieldbuild.xml",
                          xmlSheet("fieldbuild", {xmlRow({{"idataindex", "99011001"}, {"icastleweaponcost", "6"}})}));
        loop.writeContent("scenes/Facade.json", kScene);
        ASSERT_TRUE(loop.world().loadSceneNow("Facade"));
        s = &start();
        s->init();
        ASSERT_FALSE(get("user/hero/" + kKey).empty());
        auto& info = *shell::UserData::userInfo;
        // Copies the server's balances to the client, so that later differences come from the
        // request under test.
        info.resourcesSet(ResourcesName::gold, s->userinfo.gold);
        info.resourcesSet(ResourcesName::famePoind, s->userinfo.honor);
        info.resourcesSet(ResourcesName::diamond, s->userinfo.diamond);
        info.charList.resize(s->heroinfo.size());
        // The current sender must be fetched before the recorder is installed; the other way
        // round, the recorder would forward to itself without end. Requests made during the set-up
        // above are not recorded.
        g_server = ServerLink::installed();
        ServerLink::install(recorded);
        g_sent.clear();
        // The callback captures this fixture, so TearDown has to clear it before the fixture is
        // gone.
        shell::ResLabel::labelUpdate = shell::CustomDelegate([this] { ++redraws; });
        // Drops what the set-up logged, so that counts of log lines cover the test alone.
        engine::log::clearCaptured();
    }
    void TearDown() override {
        // Sender, redraw callback and user info are all static, so they are put back or cleared
        // here to keep them from reaching the next test.
        ServerLink::install(g_server);
        shell::ResLabel::labelUpdate.clear();
        shell::UserData::userInfo = nullptr;
    }
    shell::UserInfo& client() { return *shell::UserData::userInfo; }
    // The diamonds of both the server's record and the client's.
    void diamonds(int n) {
        // Sets the record, stores it, then sets the client. A failed write ends this helper only,
        // not the test that called it.
        s->userinfo.diamond = n;
        ASSERT_TRUE(s->writeUserInfo());
        client().resourcesSet(ResourcesName::diamond, n);
    }
    // The text of the open dialog, "" when none is shown.
    std::string dialog() {
        // The panel's active flag decides, because the label may still hold the text of an earlier
        // dialog.
        auto* popup = shell::PublicPopup::My();
        auto* panel = popup->transform()->find("TextPopup21000");
        if (!panel->gameObject()->activeSelf()) return "";
        return panel->find("Label")->gameObject()->getComponent<engine::ui::Label>()->text();
    }
    void closeDialog() { shell::PublicPopup::My()->close(); }
    std::string userRefresh() { return "GET user/info/" + kKey; }
    // A store that does not exist yet reads as an empty object, so a test can ask for a code
    // before any was saved.
    Json usedCoupons() { return Json::parse(read(server::savefile::Coupon).value_or("{}")); }
};

}  // namespace

// Goods 5 pays gold, 9 and 12 pay honour, and 4 and 13 lie just outside the goods on offer. A
// trade that is refused for lack of diamonds, or for an unknown number, still asks for the user
// record but sends no charge.
TEST_F(Facade, Exchange) {
    struct Case {
        int goods;
        int diamonds;
        std::vector<std::string> sent;
        std::string dialog;
        int gold, honour, diamondsLeft;
    };
    // Read once, before the first trade; the expected amounts in the table are built on these and
    // each case sets them again.
    const int gold = s->userinfo.gold, honour = s->userinfo.honor;
    const Case cases[] = {
        // Exactly the price: the trade goes through and leaves nothing.
        {5, 10, {"POST user/charge/gold goods=105 price=10", userRefresh()}, "환전에 성공하였습니다.", gold + 105, honour, 0},
        {9, 25, {"POST user/charge/honor goods=30 price=20", userRefresh()}, "환전에 성공하였습니다.", gold, honour + 30, 5},
        {12, 0, {"POST user/charge/honor goods=8 price=0", userRefresh()}, "환전에 성공하였습니다.", gold, honour + 8, 0},
        {5, 9, {userRefresh()}, "거래에 필요한 재화가 부족합니다.", gold, honour, 9},
        {4, 100, {userRefresh()}, "", gold, honour, 100},
        {13, 100, {userRefresh()}, "", gold, honour, 100},
    };
    for (const Case& c : cases) {
        s->userinfo.gold = gold;
        s->userinfo.honor = honour;
        diamonds(c.diamonds);
        // The client's balances are reset along with the server's, since the previous case changed
        // both.
        client().resourcesSet(ResourcesName::gold, gold);
        client().resourcesSet(ResourcesName::famePoind, honour);
        g_sent.clear();
        redraws = 0;
        VelRequests::RequestTrade(c.goods);
        const std::string what = "goods " + std::to_string(c.goods) + " with " + std::to_string(c.diamonds);
        EXPECT_EQ(g_sent, c.sent) << what;
        EXPECT_EQ(dialog(), c.dialog) << what;
        EXPECT_EQ(client().resourcesGet(ResourcesName::gold), c.gold) << what;
        EXPECT_EQ(client().resourcesGet(ResourcesName::famePoind), c.honour) << what;
        EXPECT_EQ(client().resourcesGet(ResourcesName::diamond), c.diamondsLeft) << what;
        // The server applied the same change, so the refresh agrees with the client.
        EXPECT_EQ(s->userinfo.gold, c.gold) << what;
        EXPECT_EQ(s->userinfo.honor, c.honour) << what;
        EXPECT_EQ(s->userinfo.diamond, c.diamondsLeft) << what;
        // Once by the refresh, once more after it.
        EXPECT_EQ(redraws, 2) << what;
        closeDialog();
    }
    // The captured log still holds the lines of all cases, so the last one, goods 13 with 100
    // diamonds, can be looked up after the loop.
    EXPECT_TRUE(engine::log::capturedContains("RequestTrade 377 nIndex=13 nDia=100 nGold="));
}

TEST_F(Facade, AGoodsRowWithoutItsNumbersEndsTheExchange) {
    diamonds(100);
    // 6 has an unreadable quantity and 7 no row at all. Unlike an unknown number, neither even
    // sends the refresh, and each logs one content error, hence the 2 below.
    for (int goods : {6, 7}) {
        VelRequests::RequestTrade(goods);
        EXPECT_TRUE(g_sent.empty()) << goods;
        EXPECT_EQ(dialog(), "") << goods;
        EXPECT_EQ(client().resourcesGet(ResourcesName::diamond), 100) << goods;
    }
    EXPECT_EQ(engine::log::capturedCount("content error: sheet \"goods\""), 2u);
}

TEST_F(Facade, ABalanceThatWouldOverflowIsNotTraded) {
    diamonds(100);
    // Leaves room for 50 more gold while goods 5 pays 105, so the sum would pass the largest int
    // by 55. The trade must stop before it takes the price.
    client().resourcesSet(ResourcesName::gold, std::numeric_limits<int>::max() - 50);
    VelRequests::RequestTrade(5);
    EXPECT_TRUE(g_sent.empty());
    EXPECT_EQ(client().resourcesGet(ResourcesName::diamond), 100);
    EXPECT_EQ(client().resourcesGet(ResourcesName::gold), std::numeric_limits<int>::max() - 50);
}

TEST_F(Facade, ACouponIsGrantedOnceAndRecordedWithEveryEntry) {
    const int gold = client().resourcesGet(ResourcesName::gold);
    const int honour = client().resourcesGet(ResourcesName::famePoind);
    const int dia = client().resourcesGet(ResourcesName::diamond);
    VelRequests::RequestCouponSend("HEAD00abcdTAIL00", nullptr);
    // The order is load, grant, save: the store is consulted before anything is paid, and the code
    // is recorded after the grant.
    ASSERT_EQ(g_sent.size(), 3u);
    EXPECT_EQ(g_sent[0], "GET user/coupon/load");
    EXPECT_EQ(g_sent[1], "POST user/charge/package diamond=5 gold=7 honor=6");
    // The last digit of the seconds is left open, as the clock may move on a little while the test
    // runs.
    EXPECT_TRUE(std::regex_match(g_sent[2], std::regex("PUT user/coupon/save HEAD00abcdTAIL00=2026-01-01 09:00:0\\d")))
        << g_sent[2];
    EXPECT_EQ(dialog(), "보상이 지급되었습니다.");
    EXPECT_EQ(client().resourcesGet(ResourcesName::diamond), dia + 5);
    EXPECT_EQ(client().resourcesGet(ResourcesName::famePoind), honour + 6);
    EXPECT_EQ(client().resourcesGet(ResourcesName::gold), gold + 7);
    EXPECT_EQ(s->userinfo.diamond, dia + 5);
    EXPECT_TRUE(usedCoupons().contains("HEAD00abcdTAIL00"));
    closeDialog();

    // The same code again: refused with a word, nothing granted.
    g_sent.clear();
    VelRequests::RequestCouponSend("HEAD00abcdTAIL00", nullptr);
    // Just the load is sent: finding the code in the store ends the request before the grant and
    // the save.
    EXPECT_EQ(g_sent, (std::vector<std::string>{"GET user/coupon/load"}));
    EXPECT_EQ(dialog(), "더 이상 쿠폰보상을 받을 수 없습니다.");
    EXPECT_EQ(client().resourcesGet(ResourcesName::diamond), dia + 5);
    closeDialog();

    // Other middle characters make another coupon of the same row; the store is sent whole.
    g_sent.clear();
    // Keeps the head and tail of row 0 and changes the four characters between them. The store is
    // keyed by the full code, so this one counts as unused.
    VelRequests::RequestCouponSend("HEAD00wxyzTAIL00", nullptr);
    ASSERT_EQ(g_sent.size(), 3u);
    // Each \S+ \S+ pair stands for a date and a time. The first coupon must be in the request
    // again, because the save replaces the store and would otherwise drop it.
    EXPECT_TRUE(std::regex_match(
        g_sent[2], std::regex("PUT user/coupon/save HEAD00abcdTAIL00=\\S+ \\S+ HEAD00wxyzTAIL00=\\S+ \\S+")))
        << g_sent[2];
    EXPECT_EQ(client().resourcesGet(ResourcesName::diamond), dia + 10);
    Json used = usedCoupons();
    EXPECT_EQ(used.size(), 2u);
    EXPECT_TRUE(used.contains("HEAD00wxyzTAIL00"));
}

TEST_F(Facade, CouponRows) {
    struct Case {
        const char* code;
        std::vector<std::string> sent;  // after the load
    };
    const Case cases[] = {
        {"HEAD01----TAIL01", {"POST user/charge/package diamond=1 gold=3 honor=0"}},  // empty honour cell
        {"HEAD07----TAIL07", {"POST user/charge/package diamond=70 gold=0 honor=0"}},  // the last row tried
        {"HEAD06----TAIL06", {}},                                                       // "x" is no count
    };
    for (const Case& c : cases) {
        g_sent.clear();
        VelRequests::RequestCouponSend(c.code, nullptr);
        // Guards the range below, which skips the first request and would be invalid on an empty
        // list.
        ASSERT_GE(g_sent.size(), 1u) << c.code;
        EXPECT_EQ(g_sent[0], "GET user/coupon/load") << c.code;
        std::vector<std::string> after(g_sent.begin() + 1, g_sent.end());
        if (!c.sent.empty()) {
            ASSERT_EQ(after.size(), 2u) << c.code;
            EXPECT_EQ(after[0], c.sent[0]) << c.code;
            // Compares the beginning only, because the rest holds the code and a time that varies.
            EXPECT_EQ(after[1].rfind("PUT user/coupon/save ", 0), 0u) << c.code;
        } else {
            EXPECT_TRUE(after.empty()) << c.code;
            // A row that cannot be read must not use up the code, as nothing was paid for it.
            EXPECT_FALSE(usedCoupons().contains(c.code)) << c.code;
        }
        closeDialog();
    }
}

// Nothing is asked, shown or changed: no row 8, no match, and codes that are not 16 single-byte
// characters (the cut of characters 0-5 and 10-15 would find row 0 in the longer ones).
TEST_F(Facade, CodesThatAreNoCouponAreRefusedSilently) {
    const auto before = snapshot(loop.storageDir());
    const int dia = client().resourcesGet(ResourcesName::diamond);
    // "NOTHING_MATCHES!" has the right length but no row, and the code before it joins the head of
    // row 0 to the tail of row 1. The others have a wrong length, by one character too many or too
    // few up to no characters at all.
    for (const char* code : {"HEAD08abcdTAIL08", "HEAD00abcdTAIL01", "NOTHING_MATCHES!", "HEAD00abcdTAIL00X",
                             "HEAD00abcdTAIL00TAIL00", "HEAD00abcTAIL00", "HEAD00", "", "HEAD00\xea\xb0\x80TAIL00"}) {
        VelRequests::RequestCouponSend(code, nullptr);
        EXPECT_TRUE(g_sent.empty()) << code;
        EXPECT_EQ(dialog(), "") << code;
    }
    EXPECT_EQ(std::string("HEAD00\xea\xb0\x80TAIL00").size(), 15u);
    // The literal is split because the letter a is a hex digit and would be read as part of the
    // escape before it. The byte count of 16 alone must not let the code through.
    VelRequests::RequestCouponSend(std::string("HEAD00\xea\xb0\x80" "aTAIL00"), nullptr);  // 16 bytes, 13 characters
    EXPECT_TRUE(g_sent.empty());
    EXPECT_EQ(client().resourcesGet(ResourcesName::diamond), dia);
    EXPECT_EQ(snapshot(loop.storageDir()), before);
}

TEST_F(Facade, AnUnreadableCouponStoreGrantsNothing) {
    // Valid JSON, but a list instead of an object. Without a readable store there is no telling
    // whether the code was used, so the grant must not happen.
    write(server::savefile::Coupon, "[1,2]\n");
    const int dia = client().resourcesGet(ResourcesName::diamond);
    VelRequests::RequestCouponSend("HEAD00abcdTAIL00", nullptr);
    EXPECT_EQ(g_sent, (std::vector<std::string>{"GET user/coupon/load"}));
    EXPECT_EQ(client().resourcesGet(ResourcesName::diamond), dia);
    EXPECT_TRUE(engine::log::capturedContains("cannot read the used coupons"));
}

TEST_F(Facade, TheDeveloperCodeOpensTheCheatModeEveryTimeAndIsNeverRecorded) {
    ASSERT_TRUE(shell::UserData::my);
    ASSERT_GE(client().charList.size(), 2u);
    // The second round shows that the code is not used up. The levels go back to 3 first, so that
    // each entry has to raise them again on both sides.
    for (int entry = 0; entry < 2; ++entry) {
        for (auto& hero : client().charList) hero.level = 3;
        for (auto& hero : s->heroinfo) hero.level = 3;
        g_sent.clear();
        VelRequests::RequestCouponSend(VelRequests::kDefaultCheatCode, nullptr);
        EXPECT_EQ(g_sent, (std::vector<std::string>{"POST user/cheat/level level=50"}));
        EXPECT_TRUE(shell::UserData::my->bIsCheatMode);
        EXPECT_EQ(dialog(), "Cheat Mode Open!!!");
        for (auto& hero : client().charList) EXPECT_EQ(hero.level, 50);
        for (auto& hero : s->heroinfo) EXPECT_EQ(hero.level, 50);
        closeDialog();
    }
    // The code must stay out of the coupon store and, as the loop below checks, out of every
    // captured log line.
    EXPECT_FALSE(usedCoupons().contains(VelRequests::kDefaultCheatCode));
    for (const std::string& line : engine::log::captured())
        EXPECT_EQ(line.find(VelRequests::kDefaultCheatCode), std::string::npos) << line;
}

TEST_F(Facade, TheDeveloperCodeComesFromTheSettings) {
    auto& settings = loop.world().settings();
    // Picks a code that also fits coupon row 0, so the test shows that the setting is compared
    // before the coupon rows: a coupon would have sent the load first.
    settings.setString(VelRequests::kCheatCodeKey, "HEAD00abcdTAIL00");
    EXPECT_EQ(VelRequests::cheatModeCode(), "HEAD00abcdTAIL00");
    // The code the setting names opens the cheat mode rather than being taken as a coupon.
    VelRequests::RequestCouponSend("HEAD00abcdTAIL00", nullptr);
    EXPECT_EQ(g_sent, (std::vector<std::string>{"POST user/cheat/level level=50"}));
    // The built-in one is now no code at all; an empty setting turns the cheat mode off.
    g_sent.clear();
    // Setting another code replaces the built-in one instead of adding to it.
    VelRequests::RequestCouponSend(VelRequests::kDefaultCheatCode, nullptr);
    settings.setString(VelRequests::kCheatCodeKey, "");
    VelRequests::RequestCouponSend("", nullptr);
    EXPECT_TRUE(g_sent.empty());
}

TEST_F(Facade, TheEmptyRequestMethodsSendNothingAndNeverCallBack) {
    // All callbacks share this counter, so one call from any of the methods is enough to fail the
    // test.
    int calls = 0;
    auto api = [&](int, const std::string&) { ++calls; };
    auto reply = [&](const Json&) { ++calls; };
    auto reply2 = [&](int, const Json&) { ++calls; };
    auto index = [&](int) { ++calls; };
    shell::CustomDelegate custom([&] { ++calls; });
    const std::vector<std::function<void()>> methods = {
        [&] { VelRequests::RequestRestApi("user/info/" + kKey, ServerLink::Method::GET, {}, reply); },
        [&] { VelRequests::RequestGoldGet(1, reply2); },
        [&] { VelRequests::RequestMineLevelUp(custom); },
        [&] { VelRequests::RequestGateRepair(reply); },
        [&] { VelRequests::RequestRampartLevelUp(custom); },
        [&] { VelRequests::RequestGateLevelUp(custom); },
        [&] { VelRequests::RequestFieldLevelUp(custom); },
        [&] { VelRequests::RequestTerritoryLevelup(reply); },
        [&] { VelRequests::RequestTerritoryLevelupTemp("3", reply); },
        [&] { VelRequests::RequestMineStart(reply); },
        [&] { VelRequests::RequestGoldCartExtention(2, index); },
        [&] { VelRequests::RequestEventGacha("1", api); },
    };
    const auto before = snapshot(loop.storageDir());
    for (auto& m : methods) m();
    // Runs a few frames, so a callback or request that was put off until later would also be seen.
    loop.step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(g_sent.empty());
    EXPECT_EQ(snapshot(loop.storageDir()), before);
}

TEST_F(Facade, CombinesAreSentAsTheyCome) {
    int calls = 0;
    // The answer is an empty string, and the first argument, 3, does not appear in the request;
    // the two keys are sent in the order given.
    EXPECT_EQ(VelRequests::RequestFollowerCombine(3, "fa", "fb", nullptr, nullptr), "");
    // Both item methods use the same route and differ in nothing that is sent. Their callbacks are
    // not called, as the count at the end shows.
    VelRequests::RequestItemEvo("ia", "ib", [&](const Json&) { ++calls; });
    VelRequests::RequestItemCompose("ic", "id", [&](const Json&) { ++calls; });
    EXPECT_EQ(g_sent, (std::vector<std::string>{"POST user/follower/combine f_keyA=fa f_keyB=fb",
                                                "POST user/item/combine i_keyA=ia i_keyB=ib",
                                                "POST user/item/combine i_keyA=ic i_keyB=id"}));
    EXPECT_EQ(calls, 0);
}

namespace {

// A deck of heroes 1 on place 1 and the given towers on tiles 41, 42, ... as the request's array.
std::string deckBody(std::vector<int> towers, const std::string& before = "") {
    // The deck has 96 entries and -1 means empty. The first 40 are for heroes and the towers
    // follow, so tile 41 is entry 40.
    std::vector<int> deck(96, -1);
    // Hero place 1 takes up the first four entries, which all carry the hero's number.
    for (int i = 0; i < 4; ++i) deck[i] = 1;
    for (size_t t = 0; t < towers.size(); ++t) deck[40 + t] = towers[t];
    // Adds the closing brace but no opening one: `before` has to start the object, either as "{"
    // or with further fields ending in a comma.
    return before + "\"deck\":" + Json(deck).dump() + "}";
}

// Every hero place holding hero `number`, no tower.
std::vector<int> heroDeck(int number) {
    std::vector<int> deck(96, -1);
    for (int i = 0; i < 40; ++i) deck[i] = number;
    return deck;
}

struct Reply {
    std::string kind;  // "success" or "fail"
    // A value that no tested answer uses, so a reply that did not come is not mistaken for code 0
    // or 1.
    int code = -2;
    std::string text;
};

// Turns the two callbacks into one return value. They write to a local by reference, so this works
// only because the answer arrives before JsonApi returns.
Reply send(const std::string& path, const std::string& body) {
    Reply r;
    VelRequests::JsonApi(
        path, body, [&](int code, const std::string& text) { r = {"success", code, text}; },
        [&](int code, const std::string& text) { r = {"fail", code, text}; });
    return r;
}

}  // namespace

TEST_F(Facade, TheDeckSaveStoresNinetySixKnownEntriesAndNothingElse) {
    struct Case {
        const char* what;
        std::string body;
        bool stored;
    };
    const std::string saved = deckBody({99090002}, "{");
    const Case cases[] = {
        {"a deck", saved, true},
        {"95 entries", "{\"deck\":" + Json(std::vector<int>(95, -1)).dump() + "}", false},
        {"no owned hero", "{\"deck\":" + Json([] { std::vector<int> d(96, -1); d[4] = 77; return d; }()).dump() + "}", false},
        // Heroes are numbered from 1: the last one is the number of heroes, 0 is none.
        {"the last hero", "{\"deck\":" + Json(heroDeck(static_cast<int>(s->heroinfo.size()))).dump() + "}", true},
        {"hero 0", "{\"deck\":" + Json(heroDeck(0)).dump() + "}", false},
        {"no tower row", deckBody({99090009}, "{"), false},
        {"text entries", "{\"deck\":" + Json(std::vector<std::string>(96, "-1")).dump() + "}", false},
        {"no object", "[1]", false},
    };
    for (const Case& c : cases) {
        // Read anew for each case, since a stored deck changes the file that the next refusal is
        // compared with.
        const std::string before = read(server::savefile::User).value_or("");
        const Reply r = send("user/defence/deck/" + kKey, c.body);
        EXPECT_EQ(r.kind, c.stored ? "success" : "fail") << c.what;
        EXPECT_EQ(r.code, c.stored ? 1 : 0) << c.what;
        const Json user = Json::parse(read(server::savefile::User).value_or("{}"));
        if (c.stored) {
            EXPECT_EQ(user["defencePosision"], Json::parse(c.body)["deck"]) << c.what;
            // The recorded request must carry the deck exactly as the body gave it, in compact
            // JSON. Refused decks are judged by the unchanged file instead.
            EXPECT_EQ(g_sent.back().rfind("POST user/defence/deck/" + kKey + " deck=" + Json::parse(c.body)["deck"].dump(), 0), 0u) << g_sent.back();
        } else {
            EXPECT_EQ(read(server::savefile::User).value_or(""), before) << c.what;
        }
    }
}

// Each refusal breaks one condition and has its own code. The costs of the whole deck count
// against the budget, 2 + 3 + 2 = 7 being one too many, while gold is taken just for the row being
// bought.
TEST_F(Facade, ATowerPurchaseChecksTheDeckTheBudgetAndTheGold) {
    struct Case {
        const char* what;
        int row;
        std::vector<int> towers;
        int gold;
        int code;  // 1 when bought
    };
    // The budget is 6; tower 99090001 costs 2 and 300 gold, 99090002 costs 3 and 500.
    for (const Case& c : {Case{"not in the deck", 99090002, {99090001}, 1000, 1029}, Case{"over the budget", 99090001, {99090001, 99090002, 99090001}, 1000, 1026},
                          Case{"short of gold", 99090002, {99090002}, 499, 1027}, Case{"bought", 99090002, {99090002, 99090001}, 500, 1}}) {
        // The gold is stored as well, because the result is read back from the file and not from
        // memory.
        s->userinfo.gold = c.gold;
        ASSERT_TRUE(s->writeUserInfo());
        const Json before = Json::parse(read(server::savefile::User).value_or("{}"));
        // For the bought case the body begins {"i_idx":99090002, and the deck follows, so row and
        // deck arrive in a single object.
        const Reply r = send("user/defence/buyItem/" + kKey, deckBody(c.towers, "{\"i_idx\":" + std::to_string(c.row) + ","));
        EXPECT_EQ(r.kind, c.code == 1 ? "success" : "fail") << c.what;
        EXPECT_EQ(r.code, c.code) << c.what;
        const Json user = Json::parse(read(server::savefile::User).value_or("{}"));
        // The purchase costs exactly the 500 available and leaves 0; with 499 the same row is
        // refused and the gold stays.
        EXPECT_EQ(user["gold"], c.code == 1 ? c.gold - 500 : c.gold) << c.what;
        // Entry 41 is the second tower of the list, so a purchase stores the complete deck that
        // came with it and not just the tower paid for.
        if (c.code == 1) EXPECT_EQ(user["defencePosision"][41], 99090001) << c.what;
        else EXPECT_EQ(user["defencePosision"], before["defencePosision"]) << c.what;
    }
}
