// The main road into the first story stage and out of it, on the demo content with the local
// server and a new account: the stage panel starts stage 111001 (the server's start reply, one
// action point spent, "runViewScene"), its opening cut-scene is tapped through row by row, the HUD
// takes the launch and loads round 1, the round is
// played headless to its end, the result is posted and its reply reaches the victory screen, and
// the save files book the clear. A screenshot shows the HUD over the fight. The two-round stage
// 111002 passes through the run-in, round 1, its coins, the fade and round 2.
#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle_hud/BattleCharIcon.h"
#include "battle_hud/BattleCoin.h"
#include "battle_hud/BattleHpGage.h"
#include "battle_hud/BattleResult.h"
#include "battle_hud/BattleResultChar.h"
#include "battle_hud/BattleSkillIcon.h"
#include "battle_hud/BattleTap.h"
#include "battle_hud/BattleUI.h"
#include "battle_hud/BossGageBar.h"
#include "battle_hud/DamageLabel.h"
#include "battle_hud/EndFilter.h"
#include "battle_hud/HpBar.h"
#include "battle_hud/ResultCharInfo.h"
#include "battle_hud/RunView.h"
#include "server/CLogicClients.h"
#include "server/Form.h"
#include "shell/Dominion.h"
#include "shell/MorVane.h"
#include "shell/ServerLink.h"
#include "shell/Stage.h"
#include "shell/StageSelectMapUI.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/PublicPopup.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageMap.h"
#include "worldmap/StageSelect.h"

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "statemachine/StateMachineBehaviour.h"
#include "support/ScriptPlay.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using battle_hud::BattleResult;
using battle_hud::BattleUI;
using worldmap::StageSelect;

struct Exchange {
    std::string path;
    std::string form;
    std::string reply;
};

std::vector<Exchange>& exchanges() {
    static std::vector<Exchange> list;
    return list;
}

// The local server, with every request and its reply written down.
std::string toServer(const std::string& path, shell::ServerLink::Method method, const shell::ServerLink::Form& form) {
    server::Form f;
    std::string line;
    for (auto& [k, v] : form) {
        f.add(k, v);
        line += (line.empty() ? "" : " ") + k + "=" + v;
    }
    std::string reply =
        server::CLogicClients::Instance()->simulate(path, static_cast<server::CLogicClients::HTTPMethod>(method), f);
    exchanges().push_back({path, line, reply});
    return reply;
}

const Exchange* lastTo(const std::string& path) {
    for (auto it = exchanges().rbegin(); it != exchanges().rend(); ++it)
        if (it->path == path) return &*it;
    return nullptr;
}

// The stored clear count of a stage in "MorvaneInfo.dat" (-1 when the stage is not there).
int storedClears(const std::filesystem::path& storage, int stage) {
    auto json = engine::parseJson(engine::files::read(storage / "MorvaneInfo.dat").value_or(""));
    if (!json || !json->is_array()) return -1;
    for (const auto& realm : *json)
        for (const auto& territory : realm.value("dominionList", engine::Json::array()))
            for (const auto& s : territory.value("morvaneStageList", engine::Json::array()))
                if (s.value("stageIndex", 0) == stage) return s.value("stageClearCount", -1);
    return -1;
}

// The stage panel of realm 1, territory 1 starts story stage `stage`.
void openStoryStage(const std::string& stage) {
    shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
    StageSelect* panel = StageSelect::My();
    ASSERT_NE(panel, nullptr);
    panel->territory = 1;
    panel->storyTabOn = true;
    panel->gameObject()->setActive(true);
    panel->stageopen(stage);
}

// A headless screenshot, kept in the build folder's "shots".
void shot(engine::TestLoop& loop, const std::string& name) {
    engine::draw::FrameRenderer::of(loop.world()).captureScreenshot(name);
    loop.step();
    const std::filesystem::path kept = std::filesystem::path(MORVANE_BINARY_DIR) / "shots";
    std::filesystem::create_directories(kept);
    std::filesystem::copy_file(loop.storageDir() / name, kept / name, std::filesystem::copy_options::overwrite_existing);
}

// A cut-scene tapped through as a player would: a tap each 4 s until it has handed over.
void tapThrough(engine::TestLoop& loop, const std::string& scene) {
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == scene; }, 120));
    auto left = [&] { return loop.world().activeScene()->name() != scene; };
    for (int taps = 0; taps < 20; ++taps) {
        if (loop.stepUntil(left, 240)) break;
        engine::GameObject* collider = loop.world().find(scene + "/UI Root/TouchCollider");
        if (!collider || !collider->activeInHierarchy()) break;
        if (auto at = engine::input::InputScript::locate(*collider)) loop.world().input().tap(*at);
    }
    EXPECT_TRUE(engine::log::capturedContains("run-in: the opening cut-scene " + scene + " has ended"));
    // The player's own heroes stand in for the markers' classes, with their models and weapons.
    EXPECT_FALSE(engine::log::capturedContains("content error: cut-scene")) << scene;
}

// A new account's player state from the local server (the world on "LoginScene"), its first
// hero alone in the formation; the local server stays installed until `before` is put back.
void loginNewAccount(engine::TestLoop& loop, const std::string& device, const std::string& id) {
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    ASSERT_EQ(loop.world().contentErrors(), 0);
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "LoginScene"; }, 1000));
    shell::ServerLink::install(toServer);
    shell::UserData::LoginDateInit(device, id, "secret", "token");
    bool loaded = false;
    shell::UserData::my->restclientApiAllInfoLoad(shell::CustomDelegate([&] { loaded = true; }), nullptr);
    ASSERT_TRUE(loop.stepUntil([&] { return loaded; }, 60));
    ASSERT_FALSE(shell::UserData::userInfo->charList.empty());
    shell::UserData::userInfo->battlePosition = {0, 0, 0, 0, 0, 0, 0, 1, 0};
}

TEST(BattleHudDemo, TheFirstStoryStageIsLaunchedPlayedAndItsClearBooked) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    loop.world().screen() = {1136, 640};
    engine::log::clearCaptured();
    exchanges().clear();
    shell::ServerLink::Sender before = shell::ServerLink::installed();
    loginNewAccount(loop, "device-1", "mira_01");
    auto& info = *shell::UserData::userInfo;
    const int points = info.charList[0].actionPoint;
    ASSERT_GT(points, 0);
    ASSERT_EQ(storedClears(loop.storageDir(), 111001), 0);

    // The launch: the stage panel of realm 1, territory 1.
    ASSERT_NO_FATAL_FAILURE(openStoryStage("111001"));
    const Exchange* start = lastTo("user/morvane/stage/start/");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->form, "k_idx=12010001 d_idx=12011001 s_idx=111001");
    auto startReply = engine::parseJson(start->reply);
    ASSERT_TRUE(startReply && startReply->contains("stageRoundRate")) << start->reply;
    EXPECT_EQ(info.charList[0].actionPoint, points - 1);
    BattleUI* hud = BattleUI::My();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(battle::BattleHudLink::current(), hud);
    EXPECT_EQ(hud->RoundIndexList(), std::vector<std::string>{"1110011"});
    EXPECT_EQ(hud->nStageType(), battle::STAGETYPE::STORY);
    EXPECT_EQ(hud->roundCoin(), (*startReply)["stageRoundRate"].get<std::vector<int>>());
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "runViewScene"; }, 120));
    // The stage's opening cut-scene plays first, before its first clear.
    tapThrough(loop, "D_88020004");

    // Round 1 through the HUD (the run-in asks for it after the cut-scene), played headless.
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "Round1110011"; }, 120));
    EXPECT_EQ(hud->CurRound(), 1);
    EXPECT_TRUE(hud->gameObject()->activeInHierarchy());
    loop.step(1300);
    engine::Transform* label = hud->transform()->find(BattleUI::kRoundLabel);
    EXPECT_EQ(label->gameObject()->getComponent<engine::ui::Label>()->text(), "1/1");
    EXPECT_EQ(hud->timeState(), battle::TimerState::run);
    EXPECT_GT(hud->curTime(), 0.0f);
    shot(loop, "demo-battle-hud.png");

    BattleResult* screen = BattleResult::My();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(loop.stepUntil([&] { return !screen->reply.empty(); }, 20000));
    const Exchange* result = lastTo("user/morvane/stage/result/");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->form.rfind("k_idx=12010001 d_idx=12011001 s_idx=111001 c_time=", 0), 0u) << result->form;
    EXPECT_EQ(screen->reply, result->reply);
    EXPECT_EQ(screen->type, battle::ResultType::Victory);
    shot(loop, "demo-battle-victory.png");
    auto posted = engine::parseJson(result->reply);
    ASSERT_TRUE(posted && posted->contains("herosExp")) << result->reply;
    EXPECT_EQ((*posted)["herosExp"].size(), info.charList.size());

    // The clear is booked in the player state and in the save files.
    const auto& stages = info.morvaneData.at(0)->dominionList.at(0)->morvaneStageList;
    int clears = -1;
    for (const auto& s : stages)
        if (s && s->stageIndex == "111001") clears = s->stageClearCount;
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(storedClears(loop.storageDir(), 111001), 1);
    EXPECT_EQ(loop.world().contentErrors(), 0);
    shell::ServerLink::install(before);
}

// A refused start hands nothing over: the HUD and the views keep no part of it, and the next,
// accepted start's battle posts and books its own stage.
std::string refuseTheFirstStart(const std::string& path, shell::ServerLink::Method method, const shell::ServerLink::Form& form) {
    static bool refused = false;
    if (path == "user/morvane/stage/start/" && !refused) {
        refused = true;
        return "0";
    }
    return toServer(path, method, form);
}

TEST(BattleHudDemo, ARefusedStartLeavesNoLaunchAndTheNextBattlePostsItsOwnStage) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    loop.world().screen() = {1136, 640};
    engine::log::clearCaptured();
    exchanges().clear();
    shell::ServerLink::Sender before = shell::ServerLink::installed();
    loginNewAccount(loop, "device-5", "mira_05");
    shell::ServerLink::install(&refuseTheFirstStart);
    auto& info = *shell::UserData::userInfo;
    const int points = info.charList[0].actionPoint;

    // Stage 111002 is refused: its dialog shows, nothing is spent and nothing is handed over.
    ASSERT_NO_FATAL_FAILURE(openStoryStage("111002"));
    EXPECT_EQ(info.charList[0].actionPoint, points);
    BattleUI* hud = BattleUI::My();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->launch().stageName.empty());
    EXPECT_TRUE(hud->RoundIndexList().empty());
    EXPECT_TRUE(StageSelect::StageName.empty());
    EXPECT_TRUE(StageSelect::TempMapForm().empty());
    shell::PublicPopup::My()->close();

    // Stage 111001 starts and its battle's result names it.
    ASSERT_NO_FATAL_FAILURE(openStoryStage("111001"));
    EXPECT_EQ(info.charList[0].actionPoint, points - 1);
    EXPECT_EQ(hud->launch().stageName, "111001");
    EXPECT_EQ(hud->launch().formValue("s_idx"), "111001");
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "runViewScene"; }, 120));
    tapThrough(loop, "D_88020004");
    BattleResult* screen = BattleResult::My();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(loop.stepUntil([&] { return !screen->reply.empty(); }, 30000));
    const Exchange* result = lastTo("user/morvane/stage/result/");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->form.rfind("k_idx=12010001 d_idx=12011001 s_idx=111001 c_time=", 0), 0u) << result->form;
    EXPECT_EQ(storedClears(loop.storageDir(), 111001), 1);
    EXPECT_EQ(storedClears(loop.storageDir(), 111002), 0);
    shell::ServerLink::install(before);
}

// The two-round stage from its launch: the run-in's title, round 1 with its bars and numbers over
// the units, the last enemy's 120 in coins flying into the bag, the run-off under the fade to
// black, and round 2 after it, won to the victory screen.
TEST(BattleHudDemo, TheTwoRoundStagePassesFromRoundToRoundThroughCoinsAndTheFade) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    battle_hud::BattleCoin::sceneName.clear();  // the bag's place of an earlier world
    loop.world().screen() = {1136, 640};
    engine::log::clearCaptured();
    exchanges().clear();
    shell::ServerLink::Sender before = shell::ServerLink::installed();
    loginNewAccount(loop, "device-2", "mira_02");
    ASSERT_NO_FATAL_FAILURE(openStoryStage("111002"));
    BattleUI* hud = BattleUI::My();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->RoundIndexList(), (std::vector<std::string>{"1110021", "1110022"}));
    ASSERT_GE(hud->roundCoin().size(), 2u);
    EXPECT_EQ(hud->roundCoinOf(1), 120);

    // The run-in: the title, then round 1 after 1.6 s.
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "runViewScene"; }, 120));
    loop.step(2);
    auto runIns = loop.world().findObjectsOfType<battle_hud::RunView>();
    ASSERT_EQ(runIns.size(), 1u);
    ASSERT_NE(runIns[0]->label.get(), nullptr);
    EXPECT_EQ(runIns[0]->label->text(), "Forest Edge II");  // the stage name in the device language
    EXPECT_EQ(hud->CurRound(), 0);
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "Round1110011"; }, 240));
    EXPECT_EQ(hud->CurRound(), 1);

    // Round 1 mid-fight, with numbers rising over bars.
    ASSERT_TRUE(loop.stepUntil([&] {
        return loop.world().findObjectsOfType<battle_hud::DamageLabel>().size() >= 2 &&
               loop.world().findObjectsOfType<battle_hud::HpBar>().size() >= 2;
    }, 3000));
    loop.step(20);
    EXPECT_EQ(hud->timeState(), battle::TimerState::run);
    shot(loop, "demo-round-passage-fight.png");

    // The coins: the counter rises to 120 while they fly, and the last one ends the round.
    engine::Transform* gold = hud->transform()->find(BattleUI::kGoldLabel);
    auto goldText = [&] { return gold->gameObject()->getComponent<engine::ui::Label>()->text(); };
    ASSERT_TRUE(loop.stepUntil([&] { return battle_hud::BattleCoin::coinNum == 120; }, 20000));
    ASSERT_TRUE(loop.stepUntil([&] { return goldText() != "0"; }, 600));
    shot(loop, "demo-round-passage-coins.png");
    ASSERT_TRUE(loop.stepUntil([&] { return goldText() == "120"; }, 600));
    EXPECT_EQ(engine::log::capturedCount("battle end: stageEnd at"), 1u);

    // The round change: the run-off under the fade to black, round 2 four seconds after its start.
    battle_hud::EndFilter* filter = battle_hud::EndFilter::My();
    ASSERT_NE(filter, nullptr);
    auto* black = filter->gameObject()->getComponent<engine::ui::Sprite>();
    ASSERT_TRUE(loop.stepUntil([&] { return filter->gameObject()->activeInHierarchy() && black->alpha() > 0.5f; }, 600));
    EXPECT_EQ(hud->CurRound(), 1);
    shot(loop, "demo-round-passage-fade.png");
    ASSERT_TRUE(loop.stepUntil([&] { return hud->CurRound() == 2; }, 600));
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "Round1110011"; }, 240));
    // The next map's set-up shows the filter black and fades it out.
    ASSERT_TRUE(loop.stepUntil([&] { return !filter->gameObject()->activeSelf(); }, 600));
    loop.step(600);
    EXPECT_EQ(hud->timeState(), battle::TimerState::run);
    shot(loop, "demo-round-passage-round2.png");

    BattleResult* screen = BattleResult::My();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(loop.stepUntil([&] { return !screen->reply.empty(); }, 20000));
    EXPECT_EQ(goldText(), "240");
    EXPECT_EQ(screen->type, battle::ResultType::Victory);
    EXPECT_EQ(loop.world().contentErrors(), 0);
    shell::ServerLink::install(before);
}

// A lost round: the first story stage launched as above, the hero struck down once the fight has
// begun; the stage controller opens the defeat panel.
void loseTheFirstStage(engine::TestLoop& loop, const std::string& device) {
    loop.world().screen() = {1136, 640};
    engine::log::clearCaptured();
    exchanges().clear();
    loginNewAccount(loop, device, "mira_" + device);
    ASSERT_NO_FATAL_FAILURE(openStoryStage("111001"));
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "runViewScene"; }, 120));
    ASSERT_NO_FATAL_FAILURE(tapThrough(loop, "D_88020004"));
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "Round1110011"; }, 400));
    auto hero = [&]() -> battle::CharBattle* {
        for (auto* unit : loop.world().findObjectsOfType<battle::CharBattle>())
            if (unit->gameObject()->compareTag("My") && unit->gameObject()->activeInHierarchy()) return unit;
        return nullptr;
    };
    ASSERT_TRUE(loop.stepUntil([&] { return hero() && hero()->isBattleStart; }, 3000));
    hero()->getDamage(1000000);
    BattleResult* screen = BattleResult::My();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(loop.stepUntil([&] { return screen->typeObject && screen->typeObject->name() == "Defeat"; }, 600));
}

// The defeat shows the hero's model on the podium (no experience panel); its home button leads
// home through the tip screen.
TEST(BattleHudDemo, ALostRoundOpensTheDefeatWithTheHeroesAndLeadsHome) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    shell::ServerLink::Sender before = shell::ServerLink::installed();
    loseTheFirstStage(loop, "device-3");
    BattleResult* screen = BattleResult::My();
    EXPECT_EQ(screen->type, battle::ResultType::Defeat);
    EXPECT_FALSE(StageSelect::My()->gameObject()->activeSelf());
    loop.step(90);
    engine::Transform* slot = screen->transform()->find("Defeat/CharPos/1/1");
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->gameObject()->activeInHierarchy());
    ASSERT_EQ(slot->childCount(), 1);  // the model alone, no experience panel
    engine::GameObject* model = slot->child(0)->gameObject();
    EXPECT_EQ(model->name(), "13011001");  // the new account's own hero
    EXPECT_NE(model->getComponent<battle_hud::BattleResultChar>(), nullptr);
    EXPECT_EQ(model->getComponent<battle::CharBattle>(), nullptr);
    EXPECT_EQ(model->layer(), loop.world().tags().nameToLayer("UI"));
    EXPECT_FLOAT_EQ(model->transform()->localScale().x, 160.0f);
    EXPECT_TRUE(loop.world().findObjectsOfType<battle_hud::ResultCharInfo>().empty());
    EXPECT_GE(engine::log::capturedCount("result screen: Defeat shown"), 1u);
    shot(loop, "demo-result-defeat.png");

    screen->backHome();
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "11010002"; }, 1200));
    EXPECT_FALSE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(loop.world().contentErrors(), 0);
    shell::ServerLink::install(before);
}

// The defeat's next-stage button: the world map last started (through the tip screen, which
// draws for a card or passes to the black screen) with the stage panel reopened on the played
// territory; after a raid, the raid map and the flag cleared.
TEST(BattleHudDemo, TheNextStageLeadsToTheLastWorldMapOrBackToTheRaidMap) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    shell::ServerLink::Sender before = shell::ServerLink::installed();
    loseTheFirstStage(loop, "device-4");
    worldmap::StageMap::lastStageMap = "World Map_Re";
    loop.step(30);
    BattleResult::My()->nextStage();
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "World Map_Re"; }, 1200));
    loop.step(10);
    EXPECT_EQ(loop.world().contentErrors(), 0);
    // The stage panel reopens on the played territory's story list, on the realm in view.
    StageSelect* panel = StageSelect::My();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->territory, 1);
    EXPECT_EQ(StageSelect::CurKDindex, 1);
    EXPECT_EQ(shell::StageSelectMapUI::CurSelectMorvneIndex, 0);
    EXPECT_GE(engine::log::capturedCount("stage panel: territory 1 of realm 0 opened"), 1u);

    // As a raid: its flag is up and the HUD holds a raid launch.
    worldmap::Raid_Mgr::_Instance().setRaid(true);
    worldmap::Launch raid = BattleUI::My()->launch();
    raid.raid = true;
    BattleUI::takeLaunch(raid);
    BattleResult* screen = BattleResult::My();
    ASSERT_NE(screen, nullptr);
    screen->touchTime = 0;
    screen->nextStage();
    loop.step(5);
    EXPECT_FALSE(worldmap::Raid_Mgr::_Instance().Raid());
    EXPECT_GE(engine::log::capturedCount("BlackScreenLoad 168 RaidMap"), 1u);
    worldmap::StageMap::lastStageMap.clear();
    shell::ServerLink::install(before);
}

}  // namespace

namespace {

using battle_hud::BattleCharIcon;
using battle_hud::BattleSkillIcon;

// The demo content in the game loop with a new account from the local server and three heroes in
// formation cells 2, 5 and 8: the account's own hero and two copies of its record (the demo's second
// hero has no battle model). The first one's skill buttons are "SkillIcon1" (99060001, aimed) and
// "SkillIcon2", its icon "CharIcon1".
struct HudControls : ::testing::Test {
    HudControls() {
        loop.world().screen() = {1136, 640};
        engine::log::clearCaptured();
        exchanges().clear();
        battle::CharUnit::charUnitClear();
    }
    ~HudControls() override {
        battle::CharUnit::charUnitClear();
        BattleSkillIcon::curSelectSkill.reset();
        BattleCharIcon::curSelectChar.reset();
        battle_hud::BattleHpGage::my.reset();
        if (before) shell::ServerLink::install(before);
    }
    void login(const std::string& device) {
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        ASSERT_EQ(loop.world().contentErrors(), 0);
        ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "LoginScene"; }, 1000));
        before = shell::ServerLink::installed();
        shell::ServerLink::install(toServer);
        shell::UserData::LoginDateInit(device, "mira_" + device, "secret", "token");
        bool loaded = false;
        shell::UserData::my->restclientApiAllInfoLoad(shell::CustomDelegate([&] { loaded = true; }), nullptr);
        ASSERT_TRUE(loop.stepUntil([&] { return loaded; }, 60));
        ASSERT_GE(shell::UserData::userInfo->charList.size(), 2u);
        auto& info = *shell::UserData::userInfo;
        info.charList.push_back(info.charList[0]);
        info.charList.push_back(info.charList[0]);
        info.battlePosition = {0, 1, 0, 0, 3, 0, 0, 4, 0};  // hero list index + 1
        hud = BattleUI::My();
        ASSERT_NE(hud, nullptr);
    }
    void play(const std::string& text) { ASSERT_TRUE(testsupport::playScript(loop, text)); }
    engine::GameObject* under(const std::string& path) const {
        engine::Transform* t = hud->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    template <class T>
    T* widget(const std::string& path) const {
        engine::GameObject* g = under(path);
        return g ? g->getComponent<T>() : nullptr;
    }
    std::string text(const std::string& path) const {
        auto* l = widget<engine::ui::Label>(path);
        return l ? l->text() : "";
    }
    // Where a tap at screen point `at` meets the map through the game camera.
    std::optional<engine::Vec3> groundAt(engine::Vec2 at) const {
        engine::GameObject* info = engine::GameObject::find("Mapinfo");
        engine::Transform* eye = info ? info->transform()->find("Camera/Game Camera") : nullptr;
        auto* camera = eye ? eye->gameObject()->getComponent<engine::Camera>() : nullptr;
        if (!camera) return std::nullopt;
        engine::RaycastHit hit;
        const engine::Ray ray = camera->viewportPointToRay({at.x / 1136.0f, at.y / 640.0f, 0});
        if (!engine::Physics::raycast(ray, hit) || !hit.collider) return std::nullopt;
        return hit.point;
    }

    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    shell::ServerLink::Sender before = nullptr;
    BattleUI* hud = nullptr;
};

// Stage 111001 with three heroes: the HUD binds two buttons and an icon per hero; a tap on hero 0's
// icon and one on the ground walk it there; a tap on its aimed skill and one on the ground cast it
// there, with its own cooldown and the shared one on the other buttons; the team gauge shows both
// sides and the enemy's side falls.
TEST_F(HudControls, TapsOnTheIconsSkillsAndGroundOfTheFirstStage) {
    ASSERT_NO_FATAL_FAILURE(login("hud-1"));
    // The list is out of its numbers' order (1, 2, 1, 1): the launch names the formation's heroes by
    // list position as the battle does, and spends a point of each of the three placed.
    std::vector<int> points;
    for (const auto& hero : shell::UserData::userInfo->charList) points.push_back(hero.actionPoint);
    ASSERT_NO_FATAL_FAILURE(openStoryStage("111001"));
    EXPECT_FALSE(engine::log::capturedContains("which the player does not have"));
    const auto& heroes = shell::UserData::userInfo->charList;
    for (size_t i = 0; i < heroes.size(); ++i) EXPECT_EQ(heroes[i].actionPoint, points[i] - (i == 1 ? 0 : 1)) << i;
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "runViewScene"; }, 120));
    ASSERT_NO_FATAL_FAILURE(tapThrough(loop, "D_88020004"));
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "Round1110011"; }, 600));
    ASSERT_TRUE(loop.stepUntil([&] {
        battle::BattleStage* stage = battle::BattleStage::battleStage.get();
        return stage && stage->isBattleStart && hud->timeState() == battle::TimerState::run;
    }, 1200));

    // Bound: two buttons and an icon per hero, the rest hidden.
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(under("SkillInfoIcon1300/SkillIcon" + std::to_string(n))->activeInHierarchy()) << n;
    EXPECT_FALSE(under("SkillInfoIcon1300/SkillIcon7")->activeSelf());
    EXPECT_TRUE(under("CharInfoIcon1100/CharIcon3")->activeInHierarchy());
    EXPECT_FALSE(under("CharInfoIcon1100/CharIcon4")->activeSelf());
    auto* aimed = widget<BattleSkillIcon>("SkillInfoIcon1300/SkillIcon1");
    ASSERT_NE(aimed, nullptr);
    EXPECT_EQ(widget<engine::ui::Sprite>("SkillInfoIcon1300/SkillIcon1/Skill")->spriteName(), "17060001");
    EXPECT_NEAR(aimed->transform()->localPosition().x, -218.7f, 1e-3f);
    EXPECT_NEAR(under("CharInfoIcon1100/CharIcon1")->transform()->localPosition().x, -177.7f, 1e-3f);
    EXPECT_NEAR(under("CharInfoIcon1100/CharIcon3")->transform()->localPosition().x, 174.3f, 1e-3f);
    EXPECT_FLOAT_EQ(widget<engine::ui::Sprite>("CharInfoIcon1100/CharIcon1/HpBar/bar")->fillAmount(), 1.0f);
    EXPECT_FALSE(text("BattleHpBar/Battle_Gage/LGageFrame/Lhp").empty());
    EXPECT_NE(text("BattleHpBar/Battle_Gage/LGageFrame/Lhp").find("(3)"), std::string::npos)
        << text("BattleHpBar/Battle_Gage/LGageFrame/Lhp");
    // The enemies: the archer, the tower on mount 1 and the archer still to come at 5 s.
    EXPECT_NE(text("BattleHpBar/Battle_Gage/RGageFrame/Rhp").find("(3)"), std::string::npos)
        << text("BattleHpBar/Battle_Gage/RGageFrame/Rhp");

    // The hero icon, then the ground: hero 0 walks to the tapped point.
    auto* icon = widget<BattleCharIcon>("CharInfoIcon1100/CharIcon1");
    play("tap GameScene/UI Root/BattleUI/CharInfoIcon1100/CharIcon1/Back\nwait 2\n");
    EXPECT_EQ(BattleCharIcon::curSelectChar.get(), icon);
    const std::optional<engine::Vec3> ground = groundAt({568, 300});
    ASSERT_TRUE(ground.has_value());
    play("tap 568,300\nwait 1\n");
    battle::CharUnit* group = icon->group();
    ASSERT_NE(group, nullptr);
    auto* leader = dynamic_cast<battle::CharBattle*>(group->Char());
    ASSERT_NE(leader, nullptr);
    auto* runner = leader->gameObject()->getComponent<StateMachine::StateMachineBehaviour>();
    ASSERT_NE(runner, nullptr);
    const engine::Value target = runner->executingStateMachine->GetPrameter("MoveV3")->Boxed();
    ASSERT_NE(target.get<engine::Vec3>(), nullptr);
    EXPECT_NEAR(target.get<engine::Vec3>()->x, ground->x, 1e-3f);
    EXPECT_NEAR(target.get<engine::Vec3>()->z, ground->z, 1e-3f);

    // The aimed skill, then the ground: cast there; the selected hero is let go.
    play("tap GameScene/UI Root/BattleUI/SkillInfoIcon1300/SkillIcon1/Skill\nwait 2\n");
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), aimed);
    EXPECT_EQ(BattleCharIcon::curSelectChar.get(), nullptr);
    EXPECT_TRUE(under("SkillInfoIcon1300/Tuto_Label01")->activeInHierarchy());
    play("tap 568,300\nwait 2\n");
    EXPECT_EQ(engine::log::capturedCount("battle HUD: SkillIcon1 casts skill 99060001 at"), 1u);
    EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), nullptr);
    EXPECT_EQ(aimed->skillState, BattleSkillIcon::state::coolTime);
    EXPECT_EQ(hud->curSkillRangeTargetName(), "16060001");
    EXPECT_EQ(text("SkillInfoIcon1300/SkillIcon1/CoolTime/CoolLabel"), "11");
    EXPECT_EQ(text("SkillInfoIcon1300/SkillIcon3/CoolTime/CoolLabel"), "4");

    // The enemy's side of the gauge falls as the heroes fight.
    auto* gauge = battle_hud::BattleHpGage::My();
    ASSERT_NE(gauge, nullptr);
    ASSERT_TRUE(loop.stepUntil([&] { return gauge->RhpFill() < 0.9f; }, 1200));
    EXPECT_GT(gauge->RhpBackFill(), gauge->RhpFill());
    shot(loop, "demo-battle-hud-skills.png");
    EXPECT_EQ(loop.world().contentErrors(), 0);
}

// The boss map of stage 111901 under the HUD: the boss's bar shows its name and HP, and shrinks
// with the fight.
TEST_F(HudControls, TheBossMapShowsTheBossBar) {
    ASSERT_NO_FATAL_FAILURE(login("hud-2"));
    worldmap::Launch launch;
    launch.setupSheet = StageSelect::kStorySheet;
    launch.storyTab = true;
    launch.stageName = "111901";
    launch.rounds = {"51100191"};
    launch.stageType = worldmap::Launch::kBoss;
    launch.roundCoins = {10};
    BattleUI::takeLaunch(launch);
    hud->NextMapLoad();
    ASSERT_TRUE(loop.stepUntil([&] { return loop.world().activeScene()->name() == "BossRound51100191"; }, 600));
    auto* bar = widget<battle_hud::BossGageBar>("bossGageBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(loop.stepUntil([&] { return bar->gameObject()->activeInHierarchy() && bar->Maxhp > 0; }, 1200));
    const std::string max = text("bossGageBar/BossGageBarFrame/maxHp");
    EXPECT_EQ(max, std::to_string(bar->Maxhp));
    EXPECT_FALSE(text("bossGageBar/BossGageBarFrame/name").empty());

    // Hero 0's aimed skill tapped anywhere on the boss ground lands on the boss's fixed point.
    ASSERT_TRUE(loop.stepUntil([&] {
        battle::BattleStage* stage = battle::BattleStage::battleStage.get();
        return stage && stage->isBattleStart && hud->timeState() == battle::TimerState::run;
    }, 1200));
    engine::Transform* point = engine::GameObject::find("BattleMapRoot")->transform()->find(battle_hud::BattleTap::kBossPoint);
    ASSERT_NE(point, nullptr);
    play("tap GameScene/UI Root/BattleUI/SkillInfoIcon1300/SkillIcon1/Skill\nwait 2\ntap 568,300\nwait 2\n");
    char cast[96];
    std::snprintf(cast, sizeof cast, "SkillIcon1 casts skill 99060001 at (%.2f, %.2f, %.2f)", point->position().x,
                  point->position().y, point->position().z);
    EXPECT_EQ(engine::log::capturedCount(cast), 1u) << cast;

    ASSERT_TRUE(loop.stepUntil([&] { return text("bossGageBar/BossGageBarFrame/curHp") != max; }, 6000));
    EXPECT_LT(std::stoi(text("bossGageBar/BossGageBarFrame/curHp")), bar->Maxhp);
    EXPECT_TRUE(bar->curGageDim < 529 || bar->curHpGageSpriteIndex < 3);
    loop.step(30);
    EXPECT_LE(bar->curGageDim, bar->gageDamageDim);
    shot(loop, "demo-boss-bar.png");
}

}  // namespace
