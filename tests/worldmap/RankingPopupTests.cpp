// The profile and ranking popup and its reward table on the demo root scene, against a small
// ranking server on 127.0.0.1: the request chain and its failures, the profile page with the lead
// hero's model, the own rows, the top lists' rows and scrolling, the pages filled once, and the
// reward table's bands and rewards on the demo sheets.
#include "support/DemoRoad.h"

#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "online/Leaderboard_Mgr.h"
#include "shell/AutoXmlParser.h"
#include "shell/Item.h"
#include "shell/PublicPopup.h"
#include "support/LoopbackHttp.h"
#include "worldmap/PopupRanking.h"
#include "worldmap/PopupRankingResult.h"
#include "worldmap/UserRanking.h"

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

using worldmap::PopupRanking;
using worldmap::PopupRankingResult;

namespace {

// Runs the ranking popup against a loopback HTTP server whose handlers pick their reply by ranking
// factor, and checks what the pages then show. A typical test sets the replies, shows the popup,
// steps frames until the request chain has ended, then touches buttons and reads labels, sprites
// and active flags. Where the network does not matter, a test puts an entry straight into the
// ranking client and stops the popup's routines, so that no late answer replaces it. That client
// is a singleton which outlives a test, so SetUp() empties it. The reward table tests extend the
// fixture with the table already open.
constexpr const char* kDialog = "UI Root/PopUpUI/TextPopup21000";
constexpr const char* kFame = "1";     // the service's factor of the fame ranking
constexpr const char* kPlunder = "0";  // and of the plunder ranking

// Ranks run from 1 and scores fall from 4999, so entry 3 is Rival3 with 4997. Zero users gives a
// valid empty array, which is the default reply.
std::string listOf(int users) {
    std::string list = R"({"userRankInfoList":[)";
    for (int i = 1; i <= users; ++i)
        list += (i > 1 ? "," : "") + std::string(R"({"rank":)") + std::to_string(i) + R"(,"score":)" + std::to_string(5000 - i) +
                R"(,"userId":"Rival)" + std::to_string(i) + R"("})";
    return list + "]}";
}

// Rank 0 means unranked. The factor in the body stays 1 even when the reply serves the plunder
// route; the handlers choose by the factor in the URL.
std::string own(int rank, int score) {
    return R"({"factor":1,"rank":)" + std::to_string(rank) + R"(,"score":)" + std::to_string(score) + R"(,"userId":"Mira"})";
}

struct Ranking : testsupport::DemoRoad {
    tests::LoopbackHttp http;
    std::map<std::string, std::string> ownReplies;   // by factor
    std::map<std::string, std::string> listReplies;  // by factor
    bool down = false;
    // Atomic because the handlers raise it on the server's thread while the test reads it between
    // frames.
    std::atomic<int> asked{0};

    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure()) return;
        // Group 2 of the pattern is the factor, which is the key into the reply map; the
        // application key and the user name are matched but not checked.
        http.server.Get(R"(/ranking/v3/api/appkey/([^/]*)/factors/(\d+)/users/(.+)/rank-info)",
                        [this](const httplib::Request& req, httplib::Response& res) {
                            // Counted before the reply is chosen, so failed requests count too.
                            // The waits for four requests depend on that when the server is down.
                            ++asked;
                            auto it = ownReplies.find(req.matches[2]);
                            if (down || it == ownReplies.end()) res.status = 503;
                            else res.set_content(it->second, "application/json");
                        });
        http.server.Get(R"(/ranking/v3/api/appkey/([^/]*)/factors/(\d+)/rank-infos)",
                        [this](const httplib::Request& req, httplib::Response& res) {
                            ++asked;
                            auto it = listReplies.find(req.matches[2]);
                            if (down || it == listReplies.end()) res.status = 503;
                            else res.set_content(it->second, "application/json");
                        });
        http.start();
        loop.world().settings().setString("rankingBaseUrl", http.base() + "/ranking/v3/api/");
        loop.world().screen() = {1136, 640};
        auto& mgr = online::Leaderboard_Mgr::_Instance();
        // Clears what an earlier test left in the singleton: rank 0, score 0 and empty lists, the
        // same as the default replies below.
        mgr.setUserRanking(own(0, 0));
        mgr.setUserPlunderRanking(own(0, 0));
        mgr.setRankingLst(listOf(0));
        mgr.setPlunderRankingLst(listOf(0));
        ownReplies = {{kFame, own(0, 0)}, {kPlunder, own(0, 0)}};
        listReplies = {{kFame, listOf(0)}, {kPlunder, listOf(0)}};
        player();
    }
    void TearDown() override {
        shell::UserData::userInfo.reset();
        shell::UserData::userSaveData.reset();
        DemoRoad::TearDown();
    }
    // Mira with one hero in the demo's armour and sword (model 13011001).
    void player() {
        auto info = shell::UserInfo::Create();
        info->player_name = "Mira";
        shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "g", "dummy");
        shell::UserData::userInfo = info;
        shell::Char hero;
        hero.charIndex = 1;
        hero.itemEquip[0] = "item:0";
        hero.itemEquip[1] = "item:1";
        info->hasItem.push_back(std::make_shared<shell::Item>(99021003, hero.itemEquip[0], 0.0f, 1));
        info->hasItem.push_back(std::make_shared<shell::Item>(99031001, hero.itemEquip[1], 0.0f, 1));
        info->charList.push_back(hero);
        info->leadCharIndex = 0;
    }
    // Frames in the loop can pass faster than a real HTTP exchange. The 1 ms sleep in the
    // predicate gives the server thread time, so 600 frames wait for at least about 0.6 s.
    bool stepUntil(const std::function<bool()>& pred, int frames = 600) {
        return loop.stepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return pred();
        }, frames);
    }
    // An empty path gives the popup itself. A path that is not found gives null, which text(),
    // sprite() and shown() do not check, so they need an existing object.
    engine::GameObject* at(const std::string& path = "") {
        engine::GameObject* popup = under(PopupRanking::kPath);
        if (path.empty()) return popup;
        auto* t = popup->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    PopupRanking& ranking() { return *at()->getComponent<PopupRanking>(); }
    PopupRankingResult& result() { return *at("Result_Popup")->getComponent<PopupRankingResult>(); }
    std::string text(const std::string& path) { return at(path)->getComponent<engine::ui::Label>()->text(); }
    std::string sprite(const std::string& path) { return at(path)->getComponent<engine::ui::Sprite>()->spriteName(); }
    // Looks at the object's own flag, so a page can count as shown under a hidden popup; dialog()
    // asks for the whole hierarchy instead.
    bool shown(const std::string& path) { return at(path)->activeSelf(); }
    std::string dialog() {
        engine::GameObject* d = under(kDialog);
        return d && d->activeInHierarchy() ? under(std::string(kDialog) + "/Label")->getComponent<engine::ui::Label>()->text() : "";
    }
    void closeDialog() {
        if (engine::GameObject* d = under(kDialog)) d->setActive(false);
    }
    // Shows the popup and waits until the four requests have been answered and the page filled.
    void open() {
        // The count is taken before the popup is shown so that no request is missed. Reaching four
        // is not enough to go on, since the handler counts before it answers; the active page 1
        // marks the chain's end.
        const int before = asked;
        at()->setActive(true);
        loop.step();
        ASSERT_TRUE(stepUntil([&] { return asked - before >= 4 && at("Page1")->activeSelf(); }));
        loop.step();
    }
    // OK sits directly under the popup and the page buttons under Left_Menu. TouchBtn() gets the
    // object itself, as it goes by the name.
    void touch(const std::string& button) {
        ranking().TouchBtn(at(button == "OK" ? "OK" : "Left_Menu/" + button));
        loop.step();
    }
    int rows(const char* page) { return at(std::string(page) + "/Scroll View/Grid")->transform()->childCount(); }
};

// Both own entries and both lists use different numbers, so a label filled from the wrong reply
// shows up.
TEST_F(Ranking, EachShowingStartsOnTheProfileAndFillsItAtTheChainsEnd) {
    ownReplies = {{kFame, own(7, 2500)}, {kPlunder, own(12, 340)}};
    listReplies = {{kFame, listOf(4)}, {kPlunder, listOf(2)}};
    open();
    if (HasFatalFailure()) return;
    EXPECT_EQ(ranking()._eState, PopupRanking::RS_PROFILE);
    for (int p = 2; p <= 5; ++p) EXPECT_FALSE(shown("Page" + std::to_string(p))) << p;
    EXPECT_TRUE(shown("Left_Menu/Button1/Button1"));
    EXPECT_FALSE(shown("Left_Menu/Button1/Button1_D"));
    EXPECT_TRUE(shown("Left_Menu/Button2/Button1_D"));
    EXPECT_EQ(text("Page1/NameBox/NickLabel"), "Mira");
    EXPECT_EQ(text("Page1/Label/UserRankingLabel_1"), "2500");
    EXPECT_EQ(text("Page1/Label/UserRankingLabel_2"), "7 위");
    EXPECT_EQ(text("Page1/Label/PlunderRankingLabel_1"), "340");
    EXPECT_EQ(text("Page1/Label/PlunderRankingLabel_2"), "12 위");
    // Score 2500 is the third league: mark and flag 3 only.
    for (int k = 1; k <= 5; ++k) {
        // 2500 lies above the second limit of 1999 and within the third of 2999, as listed in the
        // league page test.
        EXPECT_EQ(shown("Page1/LeagueMark_Small/Mark" + std::to_string(k)), k == 3) << k;
        EXPECT_EQ(shown("Page1/Flag/Flag" + std::to_string(k)), k == 3) << k;
    }
    // The lead hero stands on the UI layer without its battle parts, in its idle clip.
    engine::Transform* holder = at("Page1/ImgPos")->transform();
    ASSERT_EQ(holder->childCount(), 1);
    engine::GameObject* model = holder->child(0)->gameObject();
    EXPECT_EQ(model->name(), "13011001");
    EXPECT_EQ(model->getComponent("CharBattle"), nullptr);
    const int ui = loop.world().tags().nameToLayer("UI");
    ASSERT_GT(model->transform()->childCount(), 0);
    EXPECT_EQ(model->transform()->child(0)->gameObject()->layer(), ui);
    // The four results stay with the ranking client.
    EXPECT_EQ(online::Leaderboard_Mgr::_Instance().RankingLst().size(), 4u);
    EXPECT_EQ(online::Leaderboard_Mgr::_Instance().PlunderRankingLst().size(), 2u);
    // A second showing rebuilds the model, one and only one under the holder.
    touch("OK");
    EXPECT_FALSE(at()->activeSelf());
    open();
    if (HasFatalFailure()) return;
    EXPECT_EQ(holder->childCount(), 1);
}

// A failed step raises the message and the next request still goes out: the count ends at exactly
// four, with neither an early stop nor a retry.
TEST_F(Ranking, AFailedStepSaysSoAndTheChainGoesOn) {
    struct Case {
        const char* name;
        bool down;
        const char* reply;  // the fame list's reply when the server is up
    };
    const Case cases[] = {{"server down", true, ""}, {"malformed list", false, "{not json"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        down = c.down;
        listReplies[kFame] = c.reply;
        const int before = asked;
        at()->setActive(true);
        ASSERT_TRUE(stepUntil([&] { return asked - before >= 4 && at("Page1")->activeSelf(); }));
        loop.step();
        EXPECT_EQ(dialog(), "통신 실패");
        EXPECT_EQ(asked - before, 4);
        closeDialog();
        at()->setActive(false);
        loop.step();
    }
}

TEST_F(Ranking, TheOwnRowShowsTheRankAndATrophyOnlyOnThePodium) {
    struct Case {
        int rank;
        std::string profile, row;
        bool trophy;
    };
    // Rank 0 has its own wording in both places and no trophy, so a plain rank <= 3 test would be
    // wrong for it.
    const Case cases[] = {{0, "없음", "순위없음", false}, {3, "3 위", "3 위", true}, {4, "4 위", "4 위", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        auto& mgr = online::Leaderboard_Mgr::_Instance();
        ASSERT_TRUE(mgr.setUserRanking(own(c.rank, 900)));
        at()->setActive(true);
        // Stops the request chain, whose default replies would put rank 0 over the entry just set.
        ranking().stopAllRoutines();
        auto& page = *at("Page3")->getComponent<worldmap::UserRanking>();
        // The page and the popup remember that they have been filled. Both marks are cleared, or
        // the later cases would still read the first case's row.
        page._bLoad = false;
        ranking()._barrinit = {};
        ranking()._eState = PopupRanking::RS_PROFILE;
        ranking().chkState();
        EXPECT_EQ(text("Page1/Label/UserRankingLabel_2"), c.profile);
        touch("Button3");
        EXPECT_EQ(text("Page3/UserTap/RankLabel"), c.row);
        EXPECT_EQ(text("Page3/UserTap/HonorLabel"), "900");
        EXPECT_EQ(text("Page3/UserTap/NickLabel"), "Mira");
        EXPECT_EQ(shown("Page3/UserTap/Trophy"), c.trophy);
        if (c.trophy) {
            EXPECT_EQ(sprite("Page3/UserTap/Trophy"), "Mark_trophy3");
        }
        at()->setActive(false);
    }
}

// The fame list of three rows ends on the podium; the plunder list of four tests the row without
// trophy, the unchanged colour and the scrolling.
TEST_F(Ranking, ListRowsColourThePodiumAndScrollOnlyBeyondThree) {
    // Three fame entries, four plunder entries.
    listReplies = {{kFame, listOf(3)}, {kPlunder, listOf(4)}};
    open();
    if (HasFatalFailure()) return;
    const engine::Color podium[] = {{243 / 255.0f, 226 / 255.0f, 87 / 255.0f, 1}, {88 / 255.0f, 88 / 255.0f, 88 / 255.0f, 1},
                                    {64 / 255.0f, 42 / 255.0f, 21 / 255.0f, 1}};
    for (const auto& [button, users] : {std::pair<std::string, int>{"Button3", 3}, {"Button4", 4}}) {
        SCOPED_TRACE(button);
        touch(button);
        const std::string page = button == "Button3" ? "Page3" : "Page4";
        EXPECT_TRUE(shown(page));
        ASSERT_EQ(rows(page.c_str()), users);
        EXPECT_EQ(at(page + "/Scroll View")->getComponent<engine::ui::ScrollView>()->enabled(), users > 3);
        engine::Transform* grid = at(page + "/Scroll View/Grid")->transform();
        // Taken from the row template of the page, so the expected colour of rank 4 follows the
        // scene instead of a number here.
        const engine::Color templateColour =
            at(page + "/" + (page == "Page3" ? "RankTap" : "PlunderRankTap") + "/NickLabel")->getComponent<engine::ui::Label>()->gradientBottom();
        for (int r = 0; r < users; ++r) {
            engine::Transform* row = grid->child(r);
            auto label = [&](const char* name) { return row->find(name)->gameObject()->getComponent<engine::ui::Label>(); };
            EXPECT_EQ(label("RankLabel")->text(), std::to_string(r + 1) + " 위");
            EXPECT_EQ(label("NickLabel")->text(), "Rival" + std::to_string(r + 1));
            EXPECT_EQ(label("HonorLabel")->text(), std::to_string(5000 - r - 1));
            EXPECT_EQ(row->find("Trophy")->gameObject()->activeSelf(), r < 3) << r;
            const engine::Color want = r < 3 ? podium[r] : templateColour;
            EXPECT_EQ(label("NickLabel")->gradientBottom(), want) << r;
            EXPECT_EQ(label("RankLabel")->gradientBottom(), want) << r;
            if (r < 3) {
                EXPECT_EQ(row->find("Trophy")->gameObject()->getComponent<engine::ui::Sprite>()->spriteName(),
                          "Mark_trophy" + std::to_string(r + 1));
            }
        }
    }
}

TEST_F(Ranking, PagesFillOnceWhateverTheTouchesAndShowings) {
    listReplies = {{kFame, listOf(4)}, {kPlunder, listOf(4)}};
    open();
    if (HasFatalFailure()) return;
    touch("Button3");
    touch("Button3");
    EXPECT_EQ(rows("Page3"), 4);
    // Closing and showing again with a shorter list leaves the rows as first built.
    touch("OK");
    listReplies[kFame] = listOf(2);
    open();
    if (HasFatalFailure()) return;
    touch("Button3");
    EXPECT_EQ(rows("Page3"), 4);
    // The new list of two did reach the ranking client, so the four rows stay because the page is
    // not rebuilt, not because the request failed.
    EXPECT_EQ(online::Leaderboard_Mgr::_Instance().RankingLst().size(), 2u);
    // Any other touched name changes nothing.
    ranking().TouchBtn(at("Page3"));
    EXPECT_EQ(ranking()._eState, PopupRanking::RS_USER_RANKING);
    EXPECT_TRUE(shown("Page3"));
}

TEST_F(Ranking, TheLeaguePageShowsTheLimitsAndPointsAtTheOwnLeague) {
    open();
    if (HasFatalFailure()) return;
    touch("Button2");
    EXPECT_TRUE(shown("Page2"));
    EXPECT_FALSE(shown("Page1"));
    // The upper limits from the first league to the fifth. The default reply has score 0, which is
    // in the first, so the arrow belongs at marker 1.
    const char* limits[] = {"999", "1999", "2999", "3999", "99999"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(text("Page2/SystemLabel/Label_" + std::to_string(k)), limits[k - 1]) << k;
    // League 0: the arrow at marker 1, its tween running up 40 from there.
    const engine::Vec3 mark = at("Page2/ArrowPosition/1")->transform()->localPosition();
    auto* tween = at("Page2/Arrow")->getComponent<engine::ui::TweenPosition>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->from, mark);
    EXPECT_EQ(tween->to, (engine::Vec3{mark.x, mark.y + 40, mark.z}));
    const engine::Vec3 arrow = at("Page2/Arrow")->transform()->localPosition();
    // The tween is already running, so the height is checked as a range and just x exactly.
    EXPECT_EQ(arrow.x, mark.x);
    EXPECT_GE(arrow.y, mark.y);
    EXPECT_LE(arrow.y, mark.y + 40);
    EXPECT_EQ(shown("Page1/LeagueMark_Small/Mark1"), true);
}

TEST_F(Ranking, AThreeByTwoScreenNarrowsTheMenu) {
    struct Case {
        int width, height;
        engine::Vec3 scale, position;
    };
    // In this order: a showing narrows the menu and nothing widens it again.
    const Case cases[] = {{1920, 1080, {1, 1, 1}, {0, 0, 0}}, {1136, 640, {1, 1, 1}, {0, 0, 0}}, {1440, 960, {0.9f, 1, 1}, {-20, 0, 0}}};
    // 1440 by 960 is a ratio of 1.5 and gets the narrow menu; 1920 by 1080 and 1136 by 640, both
    // near 1.78, keep the full width.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        loop.world().screen() = {c.width, c.height};
        at()->setActive(true);
        loop.step();
        EXPECT_EQ(at("Left_Menu")->transform()->localScale(), c.scale);
        EXPECT_EQ(at("Left_Menu")->transform()->localPosition(), c.position);
        at()->setActive(false);
    }
}

TEST_F(Ranking, TheRewardTableOpensFromTheTwoRankingPagesOnly) {
    // Two different own ranks, so the title tells which ranking the table was opened for.
    ownReplies = {{kFame, own(11, 10)}, {kPlunder, own(1, 10)}};
    open();
    if (HasFatalFailure()) return;
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(page);
        touch("Button" + std::to_string(page + 1));
        ranking().TouchResult();
        EXPECT_EQ(shown("Result_Popup"), page == 2 || page == 3);
        if (page == 2 || page == 3) {
            EXPECT_EQ(text("Result_Popup/RankLabel"), page == 2 ? "나의 순위 : 11 위" : "나의 순위 : 1 위");
        }
        // Closes the table before the next page is tried, or the last page would find it still
        // open and fail.
        result().OnTouchClose();
    }
}

TEST_F(Ranking, TheCompensationAsksOnceAfterASuccessAndAgainAfterAFailure) {
    at()->setActive(true);
    loop.step();
    ranking().stopAllRoutines();
    down = true;
    const int before = asked;
    ranking().TouchGetCompensation();
    ASSERT_TRUE(stepUntil([&] { return !dialog().empty(); }));
    EXPECT_EQ(dialog(), "통신 실패");
    EXPECT_FALSE(ranking()._bPastLoad);
    // The next wait ends on any dialog text, so the old message must be gone first.
    closeDialog();
    down = false;
    ranking().TouchGetCompensation();
    ASSERT_TRUE(stepUntil([&] { return !dialog().empty(); }));
    EXPECT_EQ(dialog(), "미구현");
    closeDialog();
    // The third touch finds the mark set: no message in five frames, and the count stays at two,
    // one failed request and one answered.
    ranking().TouchGetCompensation();
    loop.step(5);
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(asked - before, 2);
}

// --- The reward table on the demo sheets (rankmax 1, 10, 50, 100, 500) ---

struct Rewards : Ranking {
    // The popup is shown before the table because the table is its child. Its chain is stopped in
    // between, so the own rank stays what a test sets.
    void SetUp() override {
        Ranking::SetUp();
        if (HasFatalFailure()) return;
        at()->setActive(true);
        ranking().stopAllRoutines();
        at("Result_Popup")->setActive(true);
    }
    // Gives 0 for no selected tab, the number of a single one and -1 for several: with Tap2 and
    // Tap4 lit, 2 turns into -1 and stays there.
    int selectedTab() {
        int selected = 0;
        for (int t = 1; t <= 5; ++t)
            if (shown("Result_Popup/Tap" + std::to_string(t) + "/Select")) selected = selected ? -1 : t;
        return selected;
    }
    std::string currency(const char* name) { return text(std::string("Result_Popup/") + name + "/Label"); }
    // Returns a reference into the parsed sheet, so a test can read an expected value or change it
    // in place. Rows count from 0, tab t being row t - 1; at() throws for a row outside the
    // column.
    std::string& cell(const char* sheet, const char* column, int row) {
        return shell::AutoXmlParser::Instance->xmlData[sheet][column].at(static_cast<size_t>(row));
    }
};

// A rank belongs to the first band whose rankmax is not below it: 10 is still tab 2, 11 is tab 3
// (maximum 50). Rank 0 and ranks past 500 fall back to tab 1.
TEST_F(Rewards, TheOwnRankSelectsItsBand) {
    struct Case {
        int rank;
        int tab;
        std::string label;
    };
    const Case cases[] = {{0, 1, "나의 순위 : 없음"}, {1, 1, "나의 순위 : 1 위"},    {11, 3, "나의 순위 : 11 위"},
                          {500, 5, "나의 순위 : 500 위"}, {501, 1, "나의 순위 : 501 위"}, {10, 2, "나의 순위 : 10 위"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        ASSERT_TRUE(online::Leaderboard_Mgr::_Instance().setUserRanking(own(c.rank, 5)));
        result().SetInfo(PopupRanking::RS_USER_RANKING);
        EXPECT_EQ(text("Result_Popup/RankLabel"), c.label);
        EXPECT_EQ(selectedTab(), c.tab);  // the previous selection was hidden
    }
    // A band starts one past the maximum of the band before, so the fifth is 100 + 1 to 500.
    EXPECT_EQ(text("Result_Popup/Tap1/Label"), "1~1");
    EXPECT_EQ(text("Result_Popup/Tap5/Label"), "101~500");
}

TEST_F(Rewards, TheBandsCurrencyAndItemRewardsFillTheTable) {
    // The tabs differ in which currencies they pay, and the labels they leave out must go back to
    // 0: the 300 Dia of tab 2 may not remain on tab 3.
    struct Case {
        int tab;
        std::map<std::string, std::string> amounts;  // the rest show "0"
        const char* icon;                            // "" for none
        const char* iconSprite;
    };
    const Case cases[] = {
        {1, {{"Dia", "500"}, {"Gold", "100000"}}, "Icon2", "Weapon_01"},
        {2, {{"Dia", "300"}, {"Gold", "50000"}}, "Icon3", ""},
        {3, {{"Gold", "30000"}, {"Honor", "2000"}}, "Icon1", "Fllower_99050002"},
        {4, {{"Gold", "10000"}, {"PlunderP", "5"}}, "Icon4", ""},
        {5, {{"Gold", "5000"}, {"Stmina", "3"}}, "", ""},
    };
    result().SetInfo(PopupRanking::RS_USER_RANKING);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        result().OnTouch(at("Result_Popup/Tap" + std::to_string(c.tab)));
        EXPECT_EQ(selectedTab(), c.tab);
        for (const char* name : {"Dia", "Gold", "Honor", "PlunderP", "Stmina"}) {
            auto it = c.amounts.find(name);
            EXPECT_EQ(currency(name), it == c.amounts.end() ? "0" : it->second) << name;
        }
        for (int k = 1; k <= 4; ++k) {
            const std::string icon = "Icon" + std::to_string(k);
            EXPECT_EQ(shown("Result_Popup/" + icon), icon == c.icon) << icon;
        }
        EXPECT_EQ(shown("Result_Popup/NoneLabel"), std::string(c.icon).empty());
        if (*c.iconSprite) {
            EXPECT_EQ(sprite(std::string("Result_Popup/") + c.icon), c.iconSprite);
        }
        if (*c.icon) {
            EXPECT_EQ(at(std::string("Result_Popup/") + c.icon)->transform()->localPosition(),
                      at("Result_Popup/IconPos/Pos4")->transform()->localPosition());
        }
    }
    // The tab already selected changes nothing; a currency kind of 9 is no label's.
    cell("fameranking", "irewardtype2", 4) = "9";
    cell("fameranking", "irewardtype3", 4) = "9";
    // Row 4 is tab 5, which is selected at this moment. Touching it again still shows 5000, so
    // nothing was read anew; going over tab 1 reads the changed kinds, and neither amount reaches
    // a label.
    result().OnTouch(at("Result_Popup/Tap5"));
    EXPECT_EQ(currency("Gold"), "5000");
    result().OnTouch(at("Result_Popup/Tap1"));
    result().OnTouch(at("Result_Popup/Tap5"));
    for (const char* name : {"Dia", "Gold", "Honor", "PlunderP", "Stmina"}) EXPECT_EQ(currency(name), "0") << name;
}

TEST_F(Rewards, ThePlunderTableReadsItsOwnSheetAndEntry) {
    // Fame rank 0 would select tab 1 and plunder rank 60 falls in 51 to 100, tab 4, so the tab
    // shows which entry was used.
    ASSERT_TRUE(online::Leaderboard_Mgr::_Instance().setUserRanking(own(0, 5)));
    ASSERT_TRUE(online::Leaderboard_Mgr::_Instance().setUserPlunderRanking(own(60, 5)));
    result().SetInfo(PopupRanking::RS_PLUNDER_RANKING);
    EXPECT_EQ(text("Result_Popup/RankLabel"), "나의 순위 : 60 위");
    EXPECT_EQ(selectedTab(), 4);
    EXPECT_EQ(currency("Gold"), cell("plunderranking", "ireward", 3));
    EXPECT_EQ(currency("Honor"), cell("plunderranking", "ireward2", 3));
}

}  // namespace
