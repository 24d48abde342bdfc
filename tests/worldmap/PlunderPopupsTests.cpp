// The plunder top ten and the defence log on the demo root scene: the top ten against a small
// ranking server on 127.0.0.1 (an empty list, a list of users, the server down, previews held),
// the log's emptying at every showing and its rows filled from records.
#include "support/DemoRoad.h"

#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "online/Leaderboard_Mgr.h"
#include "shell/PublicPopup.h"
#include "support/LoopbackHttp.h"
#include "worldmap/PlunderLogParts.h"
#include "worldmap/PopupPlunderLog.h"
#include "worldmap/PopupPlunderRanking.h"

#include <chrono>
#include <thread>

using worldmap::PlunderLogParts;
using worldmap::PopupPlunderLog;
using worldmap::PopupPlunderRanking;

namespace {

// The dialog is shared by the whole root UI; its label and its buttons are reached by appending to
// this path.
constexpr const char* kDialog = "UI Root/PopUpUI/TextPopup21000";

// Builds a reply as the ranking service words it. Ranks count from 1 and scores fall with them, so
// rank 1 gets 4999 and rank 4 gets 4996. listOf(0) gives a well-formed but empty list, which is
// not the same as a failed request.
std::string listOf(int users) {
    std::string list = R"({"userRankInfoList":[)";
    for (int i = 1; i <= users; ++i)
        list += (i > 1 ? "," : "") + std::string(R"({"rank":)") + std::to_string(i) + R"(,"score":)" + std::to_string(5000 - i) +
                R"(,"userId":"Raider+)" + std::to_string(i) + R"("})";
    return list + "]}";
}

// Runs the top ten against a local server that answers with listReply, or with status 503 while
// down is set. The handler reads both when a request comes in, so a test sets them before it opens
// the popup.
struct Popups : testsupport::DemoRoad {
    tests::LoopbackHttp http;
    std::string listReply;
    bool down = false;

    void SetUp() override {
        DemoRoad::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before the loop is used.
        if (HasFatalFailure()) return;
        // The route takes any app key and any numeric factor; the captured parts are not looked
        // at, since there is just one list to serve.
        http.server.Get(R"(/ranking/v3/api/appkey/([^/]*)/factors/(\d+)/rank-infos)",
                        [this](const httplib::Request&, httplib::Response& res) {
                            if (down) res.status = 503;
                            else res.set_content(listReply, "application/json");
                        });
        // The route is in place before the server starts, so no request can find it missing, and
        // the address is read from the running server.
        http.start();
        loop.world().settings().setString("rankingBaseUrl", http.base() + "/ranking/v3/api/");
        // The manager is reached through a static instance and keeps its list between tests. An
        // empty list here stops a name from an earlier test from turning up on this board.
        online::Leaderboard_Mgr::_Instance().setPlunderRankingLst(listOf(0));
    }
    // Each check sleeps a millisecond of real time, because the reply comes over a socket and
    // frames stepped at full speed could run out before it arrives.
    bool stepUntil(const std::function<bool()>& pred, int frames = 600) {
        return loop.stepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return pred();
        }, frames);
    }
    // Finds the popup, or an object below it, whether or not it is shown. A missing path gives
    // null, but the popup itself must exist.
    engine::GameObject* top(const std::string& path = "") {
        engine::GameObject* popup = under(PopupPlunderRanking::kPath);
        if (path.empty()) return popup;
        auto* t = popup->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    PopupPlunderRanking* board() { return top()->getComponent<PopupPlunderRanking>(); }
    std::string text(engine::GameObject* go) { return go->getComponent<engine::ui::Label>()->text(); }
    // Returns "" for a dialog that is hidden, so text left in it from an earlier showing does not
    // count.
    std::string dialog() {
        engine::GameObject* d = under(kDialog);
        return d && d->activeInHierarchy() ? text(under(std::string(kDialog) + "/Label")) : "";
    }
    // Presses the first button that is visible, since the dialog does not always show the same
    // ones. The press goes straight to the popup's handler, without any touch input.
    void pressDialogOk() {
        for (const char* b : {"TextPopupButton1", "TextPopupButton2", "TextPopupButton3"}) {
            engine::GameObject* button = under(std::string(kDialog) + "/" + b);
            if (button && button->activeInHierarchy()) {
                shell::PublicPopup::My()->popupButtonEvent(button);
                return;
            }
        }
        // Records the failure without ending the test, so the caller's following expectations
        // still report.
        ADD_FAILURE() << "no dialog button shown";
    }
    // Opens the top ten and waits for the list request to end.
    void openTop() {
        top()->setActive(true);
        loop.step();
        // The request can end in two ways: the board is drawn and sets _bClose, or a dialog comes
        // up. A timeout here is fatal only for this function, which is why callers test
        // HasFatalFailure() afterwards.
        ASSERT_TRUE(stepUntil([&] { return board()->_bClose || !dialog().empty(); }));
    }
};

TEST_F(Popups, AnEmptyTopTenDrawsDashesAndCanBeClosed) {
    listReply = listOf(0);
    // Stand 2 is hidden and stand 1 gets a leftover child beforehand, so that the checks below can
    // tell which stands an empty list touches: the first is shown and emptied, the second is left
    // alone.
    top("CharPos/2")->setActive(false);
    engine::GameObject* old = loop.world().createObject("old preview", top("CharPos/1")->transform());
    (void)old;
    board()->onTouch();  // before the board: ignored
    openTop();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(top()->activeSelf());
    EXPECT_TRUE(top("CharPos/1")->activeSelf());
    // One more frame before counting, so that a removal carried out at the end of a frame is
    // included.
    loop.step();
    EXPECT_EQ(top("CharPos/1")->transform()->childCount(), 0);
    EXPECT_FALSE(top("CharPos/2")->activeSelf());  // later stands keep their state
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(text(top("Label" + std::to_string(n))), "-") << n;
    // The same touch that was ignored earlier closes the popup now, because drawing the board has
    // set _bClose.
    board()->onTouch();
    EXPECT_FALSE(top()->activeSelf());
}

// A list with users stops at a dialog reading "not implemented". _bClose stays false, so the
// dialog's button is the way out rather than a touch on the board.
TEST_F(Popups, AnyUsersAnswerNotBuiltWhoseOkHidesTheTopTen) {
    listReply = listOf(4);
    openTop();
    if (HasFatalFailure()) return;
    EXPECT_EQ(dialog(), "미구현");
    EXPECT_FALSE(board()->_bClose);
    pressDialogOk();
    EXPECT_FALSE(top()->activeSelf());
    // The list was read, names with "+" as spaces.
    ASSERT_EQ(online::Leaderboard_Mgr::_Instance().PlunderRankingLst().size(), 4u);
    EXPECT_EQ(online::Leaderboard_Mgr::_Instance().PlunderRankingLst()[0].UserId(), "Raider 1");
}

TEST_F(Popups, AServerDownSaysSoAndHidesTheTopTen) {
    down = true;
    openTop();
    if (HasFatalFailure()) return;
    // The wait in openTop() may end on the very frame the dialog appears; the extra frame lets the
    // popup hide as well. No button is pressed here, unlike with a filled list.
    loop.step();
    EXPECT_EQ(dialog(), "통신 실패");
    EXPECT_FALSE(top()->activeSelf());
}

// Calls SetInfo() directly, because a list with users otherwise ends in the "not implemented"
// dialog before any preview is drawn.
TEST_F(Popups, PreviewsFillTheLabelsAndStandAModelOnEachStand) {
    ASSERT_TRUE(online::Leaderboard_Mgr::_Instance().setPlunderRankingLst(listOf(4)));
    top()->setActive(true);
    PopupPlunderRanking* b = board();
    // Showing the popup sets the list request going. Its routine is stopped so that a late reply
    // cannot replace the four users or raise a dialog during the checks.
    b->stopAllRoutines();
    // Each pair is an Idx and an armour. The expected model carries Idx + 1 as its fourth digit:
    // Idx 0 with 99031001 stands as 13011001, and Idx 1 with 99031003 as 13021005.
    const std::pair<int, const char*> previews[] = {{0, "99031001"}, {1, "99031003"}, {2, "99031003"}};
    for (int k = 0; k < 3; ++k) {
        b->_arrPlunderRankingInfo[k].Idx(previews[k].first);
        b->_arrPlunderRankingInfo[k].Armor(previews[k].second);
        b->_arrPlunderRankingInfo[k].Weapon("99021003");
    }
    b->SetInfo();
    loop.step();
    const char* models[] = {"13011001", "13021005", "13031005"};
    for (int k = 1; k <= 3; ++k) {
        engine::Transform* stand = top("CharPos/" + std::to_string(k))->transform();
        // Preview k - 1 belongs on stand k, and exactly one model may stand there.
        ASSERT_EQ(stand->childCount(), 1) << k;
        EXPECT_EQ(stand->child(0)->gameObject()->name(), models[k - 1]);
        EXPECT_EQ(stand->child(0)->gameObject()->getComponent("CharBattle"), nullptr);
    }
    // The labels follow the user list and not the previews: four users give four names although
    // only three models stand, and labels 5 to 10 show a dash.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(text(top("Label" + std::to_string(n))), n <= 4 ? "Raider " + std::to_string(n) : "-") << n;
    EXPECT_TRUE(b->_bClose);
}

// --- The defence log ---

struct DefenceLog : testsupport::DemoRoad {
    engine::GameObject* log(const std::string& path = "") {
        engine::GameObject* popup = under(PopupPlunderLog::kPath);
        if (path.empty()) return popup;
        auto* t = popup->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    // A copy of the row template under the grid, filled from the record.
    engine::Transform* row(const std::string& record, bool* filled = nullptr) {
        // The template lies outside the grid, so copies can be made again after a showing has
        // emptied the grid.
        engine::GameObject* copy = loop.world().instantiate(*log("Victory"), log("Scroll View/Grid")->transform());
        copy->setActive(true);
        // The text must be well-formed JSON, as the parsed value is used at once. Records meant to
        // be refused have missing or wrong keys, not broken syntax.
        const bool ok = copy->getComponent<PlunderLogParts>()->SetPlunderLogInfo(*engine::parseJson(record));
        if (filled) *filled = ok;
        return copy->transform();
    }
    bool shown(engine::Transform* row, const std::string& path) { return row->find(path)->gameObject()->activeSelf(); }
    std::string text(engine::Transform* row, const std::string& path) {
        return row->find(path)->gameObject()->getComponent<engine::ui::Label>()->text();
    }
    std::string sprite(engine::Transform* row, const std::string& path) {
        return row->find(path)->gameObject()->getComponent<engine::ui::Sprite>()->spriteName();
    }
};

// The heroes are pasted in as raw JSON, so a test can also pass entries of the wrong type. Gold
// and regDate are sent as text while deposit is a number; regDate counts milliseconds since 1970
// in UTC.
std::string record(const std::string& success, int receive, const std::string& heroes, long long regDate) {
    return R"({"p_key":"k1","nickname":"Raider","gold":"1200","deposit":300,"representHero":2,"plundererHeros":)" + heroes +
           R"(,"receiveReward":)" + std::to_string(receive) + R"(,"isSuccess":")" + success + R"(","regDate":")" +
           std::to_string(regDate) + R"("})";
}

// Two rounds show that the clearing belongs to each showing and not just to the first. The rows
// are added while the popup is hidden, and OnTouch() hides it again so that the next activation is
// a new showing.
TEST_F(DefenceLog, EveryShowingEmptiesTheListAndPutsTheScrollBack) {
    for (int showing = 0; showing < 2; ++showing) {
        row(record("True", 0, "[0]", 0));
        row(record("True", 0, "[0]", 0));
        log()->setActive(true);
        loop.step();
        EXPECT_EQ(log("Scroll View/Grid")->transform()->childCount(), 0) << showing;
        EXPECT_EQ(log("Scroll View")->transform()->localPosition(), engine::Vec3{}) << showing;
        log()->getComponent<PopupPlunderLog>()->OnTouch();
        EXPECT_FALSE(log()->activeSelf());
    }
}

TEST_F(DefenceLog, ARowShowsTheAttackTimeHeroesAndOutcome) {
    // 2026-07-14 02:40 UTC is 11:40 in Korea.
    const long long july14 = 1783987200000LL + 2 * 3600000LL + 40 * 60000LL;
    struct Case {
        const char* name;
        std::string record;
        std::string time;
        int heroesShown;
        bool reward, coin;
        std::string coinText, frame, attack;
    };
    // A regDate of 0 is midnight UTC, hence 9:00 on January 1 in Korea. Six heroes are cut to the
    // five slots. A collected reward shows "Reward" in place of "Coin"; otherwise the coin text is
    // the deposit gained (+300) or, after a failed defence, the gold lost (-1200). The success
    // word is taken in any of the spellings used here.
    const std::vector<Case> cases = {
        {"held, collected", record("True", 1, "[0,1,2,0,1,2]", 0), "1월 1일 9시 0분 ", 5, true, false, "", "DFLog_Victory", "DefenceMark"},
        {"held, not collected", record("true", 0, "[1,2]", july14), "7월 14일 11시 40분 ", 2, false, true, "+300", "DFLog_Victory", "DefenceMark"},
        {"failed", record("FALSE", 0, "[0,0,0]", july14), "7월 14일 11시 40분 ", 3, false, true, "-1200", "DFLog_Defeat", "AttackMark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* r = row(c.record);
        EXPECT_EQ(sprite(r, "Character"), "Ranking_Chaicon3");
        EXPECT_EQ(text(r, "Nickname"), "Raider");
        EXPECT_EQ(text(r, "TimeLabel"), c.time);
        // Slots fill from Hero1 upwards and the rest must be hidden, so two heroes leave Hero3 to
        // Hero5 off.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(shown(r, "Heros/Hero" + std::to_string(i + 1)), i < c.heroesShown) << i;
        EXPECT_EQ(shown(r, "Reward"), c.reward);
        EXPECT_EQ(shown(r, "Coin"), c.coin);
        if (c.coin) {
            EXPECT_EQ(text(r, "Coin/Label"), c.coinText);
        }
        EXPECT_EQ(sprite(r, "Frame"), c.frame);
        EXPECT_EQ(sprite(r, "Attack"), c.attack);
    }
    // A lost defence also changes the caption to "defence failed" and gives it its own colour,
    // with channels running from 0 to 1.
    engine::Transform* failed = row(record("False", 0, "[0]", 0));
    EXPECT_EQ(text(failed, "Attack/PlunderLog_Attack_Label"), "방어실패");
    const engine::Color c = failed->find("Attack/PlunderLog_Attack_Label")->gameObject()->getComponent<engine::ui::Label>()->color();
    EXPECT_EQ(c, engine::Color(248 / 255.0f, 170 / 255.0f, 73 / 255.0f, 1));
}

TEST_F(DefenceLog, ARecordWithoutItsKeysIsNotShown) {
    // In order: no p_key, a success word that is neither true nor false, a hero given as text, and
    // gold that is not a whole number.
    const std::vector<std::string> bad = {
        R"({"nickname":"Raider"})",
        record("maybe", 0, "[0]", 0),
        record("True", 0, "[\"a\"]", 0),
        R"({"p_key":"k","nickname":"R","gold":"12x","deposit":1,"representHero":0,"plundererHeros":[],"receiveReward":0,"isSuccess":"True","regDate":"0"})",
    };
    for (const auto& r : bad) {
        // Starts as true, so the check passes only when SetPlunderLogInfo() itself reported a
        // refusal.
        bool filled = true;
        row(r, &filled);
        EXPECT_FALSE(filled) << r;
    }
}

}  // namespace
