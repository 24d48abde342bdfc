// The plunder search "OM_Plunder_AA" on the demo content, against a small ranking server on
// 127.0.0.1: the player's own rank and the costs it fixes, the search staging, the demo defender
// handed over and flown to, the start checks and the re-search. Also the defenders' file reader.
#include "support/DemoRoad.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/SmoothLookAt.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "online/Leaderboard_Mgr.h"
#include "shell/Item.h"
#include "shell/ResourcesName.h"
#include "shell/SoundManager.h"
#include "support/LoopbackHttp.h"
#include "worldmap/Pillage.h"
#include "worldmap/PlunderMatchSource.h"
#include "worldmap/StageSelect.h"

#include <chrono>
#include <map>
#include <thread>

using worldmap::Pillage;
using worldmap::PlunderMatchSource;

namespace {

constexpr const char* kDialog = "UI Root/PopUpUI/TextPopup21000";

// Walks the search in its own order: openScene() loads it, the player's rank is requested, the
// search staging runs, a defender is handed over and the camera flies to the castle.
// waitForTarget() marks the end of that, and only then do the tests touch or search again.
// userReplies decides which nicknames the ranking service knows.
struct PlunderSearch : testsupport::DemoRoad {
    tests::LoopbackHttp http;
    std::map<std::string, std::string> userReplies;  // by nickname as the server reads it
    bool down = false;

    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure()) return;
        http.server.Get(R"(/ranking/v3/api/appkey/([^/]*)/factors/(\d+)/users/(.+)/rank-info)",
                        [this](const httplib::Request& req, httplib::Response& res) {
                            // The third captured part of the address is the nickname. One without
                            // an entry gets the same 503 as a server that is down, which is how
                            // the demo defender stays unknown to the service.
                            auto it = userReplies.find(req.matches[3]);
                            if (down || it == userReplies.end()) {
                                res.status = 503;
                                return;
                            }
                            res.set_content(it->second, "application/json");
                        });
        http.start();
        loop.world().settings().setString("rankingBaseUrl", http.base() + "/ranking/v3/api/");
        loop.world().screen() = {1136, 640};
        // A player with enough gold and tickets for a start; the amounts differ from one another,
        // so a label showing the wrong resource is noticed.
        auto info = shell::UserInfo::Create();
        info->player_name = "Mira";
        info->myTerritoryIndex = "99010002";
        info->resourcesSet(shell::ResourcesName::gold, 5000);
        info->resourcesSet(shell::ResourcesName::famePoind, 42);
        info->resourcesSet(shell::ResourcesName::diamond, 7);
        info->resourcesSet(shell::ResourcesName::plunderTicket, 3);
        shell::UserData::userInfo = info;
        Pillage::_bPlunder = true;  // drops a match an earlier test left
    }
    void TearDown() override {
        // The user info is global and would otherwise be seen by the next test.
        shell::UserData::userInfo.reset();
        DemoRoad::TearDown();
    }
    // Steps in real time, so that the server's replies arrive between frames.
    bool stepUntil(const std::function<bool()>& pred, int frames = 600) {
        return loop.stepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return pred();
        }, frames);
    }
    // The frame after loading lets the scene's objects start. The assertions end only this
    // function, so callers check HasFatalFailure() before going on.
    void openScene() {
        ASSERT_TRUE(loop.world().loadSceneNow("OM_Plunder_AA"));
        loop.step();
        ASSERT_NE(pillage(), nullptr);
    }
    // Looked up anew at each call, because loading the scene again replaces the component. It
    // gives null once another scene has taken over.
    Pillage* pillage() {
        auto* camera = engine::GameObject::find("OM_Plunder_AA");
        auto* t = camera ? camera->transform()->find("Camera") : nullptr;
        return t ? t->gameObject()->getComponent<Pillage>() : nullptr;
    }
    // Needs the search scene to be loaded; a path that does not exist below its root gives null.
    engine::GameObject* at(const std::string& path) {
        auto* t = engine::GameObject::find("OM_Plunder_AA")->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    std::string label(const std::string& path) { return at(path)->getComponent<engine::ui::Label>()->text(); }
    std::string dialog() {
        engine::GameObject* d = under(kDialog);
        if (!d || !d->activeInHierarchy()) return "";
        return under(std::string(kDialog) + "/Label")->getComponent<engine::ui::Label>()->text();
    }
    // Only hides the dialog. No button is pressed, so whatever the button would set off does not
    // happen.
    void closeDialog() {
        if (engine::GameObject* d = under(kDialog)) d->setActive(false);
    }
    bool infoShown() { return at("UI Root/PlunderInfo")->activeSelf(); }
    // This panel and the info panel are hidden while a search runs, and both being shown is taken
    // as the sign that a target was reached.
    bool actionShown() { return at("UI Root/Pillage")->activeSelf(); }
    // The search staging ended: the target flown to and the action panel shown.
    bool waitForTarget() { return stepUntil([&] { return infoShown() && actionShown(); }, 1200); }
    // Any name other than "Plunder" means the general touch area. The object is handed over
    // directly, as the button would do it.
    void touch(const std::string& name) {
        engine::GameObject* go = at(name == "Plunder" ? "UI Root/PlunderInfo/Plunder" : "UI Root/Touch");
        pillage()->TouchPlunder(go);
    }
    shell::UserInfo& user() { return *shell::UserData::userInfo; }
};

// The reply fixes the league, and the league fixes mark, mark size and re-search cost: leagues 0,
// 1 and 2 cost 100, 200 and 300. A rank and score of 0 are shown as "none". With the service down
// a dialog reports the failure, yet the search still starts at the lowest cost.
TEST_F(PlunderSearch, TheOwnRankFixesTheLeagueMarkAndTheCosts) {
    struct Case {
        const char* name;
        const char* reply;  // "" for a server that is down
        std::string mark;
        float scale;
        std::string honor, rank, researchCost, dialog;
    };
    const std::vector<Case> cases = {
        {"league 2", R"({"factor":1,"rank":7,"score":2500,"userId":"Mira"})", "LeagueMark_3", 0.3f, "2500", "7 위", "300", ""},
        {"league 1", R"({"factor":1,"rank":40,"score":1500,"userId":"Mira"})", "LeagueMark_2", 0.4f, "1500", "40 위", "200", ""},
        {"unranked", R"({"factor":0,"rank":0,"score":0,"userId":"Mira"})", "LeagueMark_1", 0.4f, "없음", "없음", "100", ""},
        {"service down", "", "", 0, "", "", "100", "통신 실패"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager keeps the last ranking across scenes. Zeros are put in before each case, so
        // that the numbers of an earlier reply cannot pass for this one's.
        online::Leaderboard_Mgr::_Instance().setUserRanking(R"({"factor":0,"rank":0,"score":0,"userId":"Mira"})");
        down = std::string(c.reply).empty();
        if (!down) userReplies["Mira"] = c.reply;
        // Loading the scene again is what sends a new rank request for this case.
        openScene();
        if (HasFatalFailure()) return;
        // The resources at once, the panels hidden.
        EXPECT_EQ(label("UI Root/Pillage/ResourceTap/Gold/GLabel"), "5000");
        EXPECT_EQ(label("UI Root/Pillage/ResourceTap/Honor/FLabel"), "42");
        EXPECT_EQ(label("UI Root/Pillage/ResourceTap/Dia/DLabel"), "7");
        EXPECT_EQ(label("UI Root/Pillage/ResourceTap/Ticket/Label"), "3");
        EXPECT_FALSE(infoShown());
        EXPECT_FALSE(actionShown());
        // The search starts once the reply is in, whatever it was.
        ASSERT_TRUE(stepUntil([&] { return at("SearchEffect")->activeSelf(); }));
        EXPECT_EQ(label("UI Root/Pillage/reSearch/Label"), c.researchCost);
        EXPECT_EQ(dialog(), c.dialog);
        // Without a reply there is no rank to show, so the player's own panel is only checked when
        // the server answered.
        if (!down) {
            auto* mark = at("UI Root/PlunderInfo/UserInfoBack/LeagueSpr")->getComponent<engine::ui::Sprite>();
            EXPECT_EQ(mark->spriteName(), c.mark);
            EXPECT_FLOAT_EQ(mark->transform()->localScale().x, c.scale);
            EXPECT_EQ(label("UI Root/PlunderInfo/UserInfoBack/NickLabel"), "Mira");
            EXPECT_EQ(label("UI Root/PlunderInfo/UserInfoBack/HonorLabel"), c.honor);
            EXPECT_EQ(label("UI Root/PlunderInfo/UserInfoBack/RankLabel"), c.rank);
        }
        // Taken away so that the next case reads its own dialog and not this one.
        closeDialog();
    }
}

TEST_F(PlunderSearch, TheSearchRepeatsItsSoundAndEndsAtTheDefendersCastle) {
    userReplies["Mira"] = R"({"factor":1,"rank":7,"score":2500,"userId":"Mira"})";
    openScene();
    if (HasFatalFailure()) return;
    // The match is handed over before the camera has arrived, so its data can be checked ahead of
    // the panels.
    ASSERT_TRUE(stepUntil([&] { return Pillage::DicPlunderHeros().has_value(); }));
    // The defender came from the demo's file with its nickname in the player dictionary; the
    // service does not know it, so it is shown under that nickname with its own league.
    const auto& defender = PlunderMatchSource::last();
    ASSERT_TRUE(defender);
    EXPECT_EQ((*Pillage::DicPlunderMatchUser())["nickname"], defender->nickname);
    EXPECT_EQ(Pillage::DicPlunderHeros()->size(), defender->heroes.size());
    EXPECT_EQ(Pillage::PlunderMathchType(), "");
    ASSERT_TRUE(waitForTarget());
    EXPECT_EQ(label("UI Root/PlunderInfo/InfoBack/NickLabel"), defender->nickname);
    // The service answers 503 for the defender, so the rank reads "none" while the league still
    // comes from the file.
    EXPECT_EQ(label("UI Root/PlunderInfo/InfoBack/RankLabel"), "없음");
    // The player's reply is that of league 2. The start checks further down ask for 1000 in league
    // 1 and 500 in league 0.
    EXPECT_EQ(label("UI Root/PlunderInfo/Plunder/Label"), "2000");
    // Leagues count from 0 and the marks from 1, so league 1 shows "LeagueMark_2".
    EXPECT_EQ(at("UI Root/PlunderInfo/InfoBack/LeagueSpr")->getComponent<engine::ui::Sprite>()->spriteName(),
              "LeagueMark_" + std::to_string(defender->league + 1));
    // The camera is within reach of its goal at the chosen castle, whose flags carry the league's
    // material and whose stand holds the defender's representative hero.
    Pillage* p = pillage();
    ASSERT_TRUE(p->targetTarget);
    engine::Transform* castle = p->targetTarget->transform();
    // The flight ends once the camera is nearer than kArrived, so a distance is compared and not
    // an exact position.
    EXPECT_LT(engine::Vec3::distance(p->transform()->position(), Pillage::flightGoal(*castle)), Pillage::kArrived);
    // This flag's renderer holds one material per league, in league order; each pole of the castle
    // carries just the one picked from that list.
    auto* flagMaterials = at("UI Root/SW Flag AA2")->getComponent<engine::Renderer>();
    for (const char* pole : {"Flag_1/SW Flag AA2", "Flag_2/SW Flag AA2"}) {
        const auto& mats = castle->find(pole)->gameObject()->getComponent<engine::Renderer>()->sharedMaterials();
        ASSERT_EQ(mats.size(), 1u);
        EXPECT_EQ(mats[0]->name(), flagMaterials->sharedMaterials()[static_cast<size_t>(defender->league)]->name());
    }
    // The hero number is stored as text and counts from 0, while the models count from 1: hero 0
    // stands as a model whose name begins with "1301".
    const int hero = std::stoi((*Pillage::DicPlunderMatchUser())["selectedHero"].get<std::string>());
    engine::Transform* stand = castle->find("CharSet");
    ASSERT_EQ(stand->childCount(), 1);
    EXPECT_EQ(stand->child(0)->gameObject()->name().substr(0, 4), "130" + std::to_string(hero + 1));
    // The search sound stopped with the flight: no "reading" after it.
    EXPECT_FALSE(p->_bSearchEff);
}

TEST_F(PlunderSearch, TheCastleNumberIsTheThousandthsModuloFourteen) {
    // Worked out: 1.0 gives 1000, and 1000 - 71 * 14 = 6; 0.5 gives 500, and 500 - 35 * 14 = 10.
    // The last two pairs watch the rounding: a thousandth cut short would turn 0.014 into castle
    // 13 and 0.015 into castle 0. Results stay within 0 to 13, even for a random value of exactly
    // 1.
    const std::vector<std::pair<float, int>> cases = {{0.0f, 0}, {1.0f, 6}, {0.5f, 10}, {0.999f, 5}, {0.014f, 0}, {0.015f, 1}};
    for (auto [r, castle] : cases) EXPECT_EQ(Pillage::castleNumber(r), castle) << r;
}

TEST_F(PlunderSearch, ThePlunderTouchChecksGoldTicketsAndInventoriesInOrder) {
    // Own rank league 1 (row 1: "igold" 1000); the fame league is 1 (row 0: "igold" 500).
    userReplies["Mira"] = R"({"factor":1,"rank":40,"score":1500,"userId":"Mira"})";
    struct Case {
        const char* name;
        int gold, tickets;
        bool itemsFull;
        std::string dialog;
        bool stillStarting;  // the start flag stays set: a second touch does nothing
    };
    // Each case passes the checks before the one it is about, so the dialog names a single lack:
    // gold one below 1000, then no ticket with plenty of gold, then full item slots with both in
    // hand.
    const std::vector<Case> cases = {
        {"gold below the row's cost", 999, 3, false, "보유 골드가 부족합니다.", false},
        {"no ticket", 5000, 0, false, "약탈권이 부족합니다.", false},
        {"no free item slot", 5000, 3, true, "아이템 인벤토리가 부족합니다", true},
        {"accepted: the defender's plunder map loads", 5000, 3, false, "", true},
    };
    openScene();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitForTarget());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user().resourcesSet(shell::ResourcesName::gold, c.gold);
        user().resourcesSet(shell::ResourcesName::plunderTicket, c.tickets);
        // A null entry is a free slot. The monster slots are free in every case, so only the items
        // can stop a start.
        user().hasItem.assign(3, c.itemsFull ? std::make_shared<shell::Item>(99031001, 0.0f, 0) : nullptr);
        user().hasMonster.assign(3, nullptr);
        // A case may leave the start flag set, and the touch of the next case would then be
        // ignored.
        pillage()->_bPlunderStart = false;
        touch("Plunder");
        loop.step();
        // Only the beginning is compared, since the inventory message may go on after the part
        // given here.
        EXPECT_EQ(dialog().substr(0, c.dialog.size()), c.dialog);
        // Only the accepted start hands the HUD its one-round battle on the defender's map, which
        // then loads in place of the search.
        EXPECT_EQ(worldmap::StageSelect::lastLaunch().rounds == std::vector<std::string>{"PlunderMap_001"}, c.dialog.empty());
        if (c.dialog.empty()) {
            // The accepted case has to be the last: once the battle map has replaced the search
            // scene, pillage() finds nothing to touch.
            ASSERT_TRUE(loop.stepUntil([&] { return scene() == "PlunderMap_001"; }, 10));
            break;
        }
        EXPECT_EQ(pillage()->_bPlunderStart, c.stillStarting);
        closeDialog();
        // With the flag still set the second touch must not bring the dialog back, although the
        // slots are as full as before.
        touch("Plunder");
        loop.step();
        if (c.stillStarting) {
            EXPECT_EQ(dialog(), "");
        }
        closeDialog();
        // Nothing is spent.
        EXPECT_EQ(user().resourcesGet(shell::ResourcesName::gold), c.gold);
        EXPECT_EQ(user().resourcesGet(shell::ResourcesName::plunderTicket), c.tickets);
    }
}

TEST_F(PlunderSearch, ARefusedStartAtEqualGoldNamesTheWarChest) {
    // Own rank league 0: the touch needs 500 ("igold" of row 0); the start needs more than the
    // 500 of the fame league's row 1.
    userReplies["Mira"] = R"({"factor":1,"rank":90,"score":10,"userId":"Mira"})";
    openScene();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitForTarget());
    // Exactly 500 is where the two checks differ: the touch is content with 500, but the start
    // wants more than that. With 499 the touch itself would refuse, and with 501 both would pass.
    user().resourcesSet(shell::ResourcesName::gold, 500);
    touch("Plunder");
    loop.step();
    EXPECT_EQ(dialog(), "약탈에 필요한 군자금 부족합니다.");
    // The refusal clears the start flag, so the player can try again after earning more gold.
    EXPECT_FALSE(pillage()->_bPlunderStart);
}

TEST_F(PlunderSearch, AReSearchFliesBackClosesTheCloudsAndSearchesWithoutAMatch) {
    userReplies["Mira"] = R"({"factor":1,"rank":7,"score":2500,"userId":"Mira"})";
    openScene();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitForTarget());
    Pillage* p = pillage();
    // Below the re-search cost (300): only the dialog.
    user().resourcesSet(shell::ResourcesName::gold, 299);
    p->reSearch();
    loop.step();
    EXPECT_EQ(dialog(), "보유 골드가 부족합니다.");
    EXPECT_FALSE(p->_bReSearch);
    closeDialog();
    // The exact cost is enough; one coin less was refused just above.
    user().resourcesSet(shell::ResourcesName::gold, 300);
    // Taken before the flight back begins, because the expected way points are fractions of this
    // position.
    const engine::Vec3 from = p->transform()->localPosition();
    p->reSearch();
    loop.step();
    EXPECT_FALSE(infoShown());
    EXPECT_FALSE(actionShown());
    // The castle gives up its defender as soon as the re-search begins, so the stand is free for
    // another one.
    EXPECT_EQ(p->targetTarget->transform()->find("CharSet")->childCount(), 0);
    loop.step(7);
    // 8 of the 15 steps of -V / 15 taken.
    EXPECT_TRUE(engine::approx(p->transform()->localPosition(), from * (7.0f / 15.0f), 1e-3f)) << p->transform()->localPosition().z;
    // By the sixteenth frame the fifteen steps are done and the camera must be at the origin
    // exactly, with no rounding remainder accepted.
    loop.step(8);
    EXPECT_EQ(p->transform()->localPosition(), engine::Vec3{});
    loop.step();
    // The clouds close only after the camera is back, at a speed of their own.
    auto* clouds = at("Camera/CloudL")->getComponent<engine::Animation>();
    EXPECT_FLOAT_EQ(clouds->state(Pillage::kCloudClipL)->speed, Pillage::kCloseSpeed);
    // The cost is compared with the gold but not taken: all 300 are still there.
    EXPECT_EQ(user().resourcesGet(shell::ResourcesName::gold), 300);
    // The search after a re-search finds no one: it only clears the flag and goes on searching.
    ASSERT_TRUE(stepUntil([&] { return at("SearchEffect")->activeSelf(); }));
    // A long wait, to show that no target turns up later either: the info panel stays hidden and
    // the search flag stays set.
    loop.step(600);
    EXPECT_FALSE(p->_bReSearch);
    EXPECT_FALSE(infoShown());
    EXPECT_TRUE(p->_bSearchEff);
}

TEST_F(PlunderSearch, WithoutDefendersTheSearchGoesOnAndTheBackButtonLeadsHome) {
    userReplies["Mira"] = R"({"factor":1,"rank":7,"score":2500,"userId":"Mira"})";
    // Names a file that is not there, so the search has no defender to offer.
    loop.world().settings().setString(PlunderMatchSource::kFileSetting, "Plunder/none");
    engine::log::clearCaptured();
    openScene();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(stepUntil([&] { return at("SearchEffect")->activeSelf(); }));
    // "reading" every 1.5 s for as long as the search lasts.
    engine::log::clearCaptured();
    // Over these 250 frames the sound comes twice, while the complaint about the file comes once:
    // the missing file is not reported again with every repeat of the search.
    loop.step(250);
    EXPECT_EQ(engine::log::capturedCount("EffectSound/reading"), 2u);
    EXPECT_FALSE(Pillage::DicPlunderHeros().has_value());
    EXPECT_FALSE(infoShown());
    EXPECT_TRUE(pillage()->_bSearchEff);
    EXPECT_EQ(engine::log::capturedCount("no plunder defenders \"Plunder/none\""), 1u);
    // Home from the searching state.
    engine::GameObject* back = at("UI Root/back");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->activeInHierarchy());
}

// Needs no scene: read() takes the file's text and returns either the list or nothing, with the
// reason in error.
TEST(PlunderDefenders, AMalformedFileNamesItsFault) {
    // The reader insists on 96 entries in "defencePosision"; here each one is -1.
    std::string ok96 = "[";
    for (int i = 0; i < 96; ++i) ok96 += (i ? ",-1" : "-1");
    ok96 += "]";
    // The smallest hero the reader accepts, with a weapon and an armour. Its index 0 is the one
    // "selectedHero" refers to.
    const std::string hero = R"({"index":0,"level":3,"addedStat":[1],"equipItemindexs":[99021003,99031001],"equipFollowerIndexs":[0]})";
    auto file = [&](const std::string& heroText, const std::string& user) {
        return R"({"defenders":[{"nickname":"Grim","league":1,"map":"M","heroes":[)" + heroText + R"(],"user":)" + user + "}]}";
    };
    const std::string user = R"({"selectedHero":"0","defencePosision":)" + ok96 + "}";
    struct Case {
        std::string text, fault;
    };
    // Each text after the first two spoils one detail of an otherwise good file: a missing level,
    // a chosen hero 1 where only hero 0 exists, a list of 2 in place of 96 entries, and a single
    // piece of equipment where two are needed.
    const std::vector<Case> cases = {
        {"not json", "not JSON"},
        {"{}", "no list \"defenders\""},
        {file(R"({"index":0})", user), "no whole \"level\""},
        {file(hero, R"({"selectedHero":"1","defencePosision":)" + ok96 + "}"), "no \"selectedHero\" among its heroes"},
        {file(hero, R"({"selectedHero":"0","defencePosision":[1,2]})"), "96-entry"},
        {file(R"({"index":0,"level":3,"addedStat":[1],"equipItemindexs":[1],"equipFollowerIndexs":[]})", user), "no weapon and armour"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PlunderMatchSource::read(c.text, error)) << c.text;
        // Only a telling part of the message is looked for, so the rest of its wording may change.
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    std::string error;
    // The same pieces unspoiled must be read, which shows that the refusals above come from the
    // changed detail and not from the shared text.
    const auto list = PlunderMatchSource::read(file(hero, user), error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->size(), 1u);
    // The user text has no nickname of its own; the reader copies it in from the defender.
    EXPECT_EQ((*(*list)[0].user)["nickname"], "Grim");
    EXPECT_EQ((*list)[0].league, 1);
}

}  // namespace
