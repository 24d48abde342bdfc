// The plunder battle's set-up on the demo plunder map: the own side as in a first round, the
// opponent's heroes from the handed-over match on the enemy cells of its deck, their followers,
// the towers on the defence mounts and the ten-minute timer; a deck cell naming a missing hero
// and a missing match are logged and never hang the battle.
#include "RecordingHudLink.h"
#include "battle/BattleStage.h"
#include "battle/CastleWeapon.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/AutoXmlParser.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "worldmap/Pillage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tests {

namespace {

using battle::CharBattle;
using battle::CharUnit;

bool logged(const std::string& part) {
    for (const auto& line : engine::log::captured())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

bool hasDescendant(engine::GameObject& g, const std::string& name) {
    for (int i = 0; i < g.transform()->childCount(); ++i) {
        engine::GameObject* child = g.transform()->child(i)->gameObject();
        if (child->name() == name || hasDescendant(*child, name)) return true;
    }
    return false;
}

engine::Json opponent(int index, std::vector<int> followers) {
    return engine::Json{{"index", index},
                        {"level", 5},
                        {"addedStat", {2, 1, 0, 0}},
                        {"equipItemindexs", {99021003, 99031003, -1, -1, -1}},
                        {"equipFollowerIndexs", followers}};
}

// Heroes 1 and 2 of the opponent; the deck puts hero 1 on cell 0 and hero 2 on cell 3, and its
// entries 1 to 3 name heroes too, which a plunder never reads. Tower 99090001 on mounts 41 and 43
// (the map has no mount 43), none on 42.
std::vector<int> deck() {
    std::vector<int> d(96, -1);
    d[0] = 1;
    d[1] = 2;
    d[2] = 1;
    d[3] = 2;
    d[12] = 2;
    d[40] = 99090001;
    d[42] = 99090001;
    return d;
}

class PlunderSetUp : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        CharUnit::charUnitClear();
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        ASSERT_TRUE(loop.stepUntil([] { return shell::AutoXmlParser::Instance && shell::AutoXmlParser::Instance->isInit; }, 1000));
        ASSERT_TRUE(loop.stepUntil([] { return engine::GameObject::find("LoginScene") != nullptr; }, 1000));
        player();
        // The HUD of a plunder: no round played yet.
        hud.round = 0;
        hud.rounds = {"PlunderMap_001"};
        engine::log::clearCaptured();
    }
    void TearDown() override {
        CharUnit::charUnitClear();
        worldmap::Pillage::handOverMatch({}, engine::Json(), "");
        shell::UserData::userInfo = nullptr;
        shell::UserData::userSaveData = nullptr;
    }

    // Two heroes listed out of order: the list's first is hero 2, so formation entry 1 names the
    // list's second (by character index). Hero 1 leads a follower and has no HP on record.
    static void player() {
        shell::UserData::userInfo = shell::UserInfo::Create();
        shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "p", "t");
        auto& info = *shell::UserData::userInfo;
        auto& record = *shell::UserData::userSaveData;
        shell::Char second;
        second.charIndex = 2;
        second.level = 1;
        second.skillSet = {-1, -1, -1, -1, -1};
        second.itemEquip = {"item:w", "item:a", "", "", ""};
        shell::Char first = second;
        first.charIndex = 1;
        first.follwerIndex = {"mon:1", "", "", "", ""};
        info.charList = {second, first};
        info.battlePosition = {1, 0, 0, 0, 0, 0, 0, 0, 0};
        info.hasItem = {std::make_shared<shell::Item>(99021003, 0.0f, 1), std::make_shared<shell::Item>(99031003, 0.0f, 1)};
        info.hasMonster = {std::make_shared<shell::Monster>(99050010, 0.5f, 1)};
        record.invenItemIndexDic["item:w"] = 0;
        record.invenItemIndexDic["item:a"] = 1;
        record.invenMonIndexDic["mon:1"] = 0;
    }

    void match(std::vector<int> d, std::vector<engine::Json> heroes) {
        worldmap::Pillage::handOverMatch(std::move(heroes), engine::Json{{"nickname", "Grimhold"}, {"defencePosision", d}}, "");
    }
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }
    static CharBattle* unitOf(const std::string& key) {
        auto group = CharUnit::getCharUnit(key);
        return group ? dynamic_cast<CharBattle*>(group->Char()) : nullptr;
    }
    engine::Transform* map(const std::string& path) {
        return engine::GameObject::find("BattleMapRoot")->transform()->find(path);
    }

    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    RecordingHudLink hud;
};

}  // namespace

TEST_F(PlunderSetUp, TheOpponentsDefenceStandsOnItsCellsAndMountsAgainstTheOwnSide) {
    match(deck(), {opponent(0, {-1, 99051009, -1, -1, -1}), opponent(1, {0, 0, 0, 0, 0})});
    ASSERT_TRUE(loop.world().loadSceneNow("PlunderMap_001"));
    run(0.5);
    EXPECT_EQ(loop.world().contentErrors(), 0);

    // The own hero is the one with character index 1, set up, with its follower though no HP was
    // on record before the set-up.
    CharBattle* own = unitOf("U1");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->gameObject()->tag(), "My");
    EXPECT_GT(own->getMaxHp(), 0);
    ASSERT_EQ(CharUnit::getCharUnit("U1")->patDic.size(), 1u);
    EXPECT_GT(dynamic_cast<CharBattle*>(CharUnit::getCharUnit("U1")->patDic[0].get())->getMaxHp(), 0);

    // Cells 0 and 3 only: the entries between the cells are not read.
    for (int c = 0; c < 10; ++c) EXPECT_EQ(CharUnit::getCharUnit("E" + std::to_string(c)) != nullptr, c == 0 || c == 3) << c;
    for (auto [key, at] : {std::pair{"E0", "StartPos/Enumy/1"}, std::pair{"E3", "StartPos/Enumy/4"}}) {
        CharBattle* enemy = unitOf(key);
        ASSERT_NE(enemy, nullptr) << key;
        engine::GameObject* g = enemy->gameObject();
        EXPECT_EQ(g->name(), std::string(key) == "E0" ? "13011005" : "13021005") << key;  // "130" + hero + armour model
        EXPECT_EQ(g->tag(), "Enumy") << key;
        EXPECT_FLOAT_EQ(g->transform()->localEulerAngles().y, 270.0f) << key;
        EXPECT_FLOAT_EQ(g->transform()->position().z, map("BattlePos/" + std::string(at))->position().z) << key;
        EXPECT_GT(enemy->getMaxHp(), 0) << key;
        EXPECT_TRUE(CharUnit::getCharUnit(key)->isEnumy) << key;
        // The sword's model ("iimageindex1" of "arms", eight digits) in the weapon hand.
        EXPECT_TRUE(hasDescendant(*g, "12011001(Clone)")) << key;
    }
    // Hero 1's follower entries (-1, 99051009, -1, -1, -1) give one member with that follower's
    // stats at rate 1: the sheet's 180 HP doubled.
    auto enemyGroup = CharUnit::getCharUnit("E0");
    ASSERT_EQ(enemyGroup->patDic.size(), 1u);
    auto* follower = dynamic_cast<CharBattle*>(enemyGroup->patDic[0].get());
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->getMaxHp(), 360);
    EXPECT_TRUE(CharUnit::getCharUnit("E3")->patDic.empty());

    // The tower of entry 40 on mount "041"; "-1" on 42 leaves it empty; 43 has no mount.
    engine::Transform* tower = map("BattlePos/WeaponPos/WP/041/castleweapon41");
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->gameObject()->tag(), "Enumy");
    auto* aura = tower->gameObject()->getComponent<battle::CastleWeapon>();
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->runningRoutines("buffEffect"), 1u);  // "buffStart": its aura pulses
    EXPECT_EQ(map("BattlePos/WeaponPos/WP/042")->childCount(), 0);
    EXPECT_EQ(loop.world().find("castleweapon43"), nullptr);

    // The HUD: the gold counter at 0, the filter, one hero's buttons, a ten-minute timer.
    const std::vector<std::string> expected{"gold 0",
                                            "setFilter",
                                            "setSkillUnit SkillIcon1 13011005 hero 1 slot -1 of 1 at 0",
                                            "setSkillUnit SkillIcon2 13011005 hero 1 slot -2 of 1 at 0",
                                            "setCharUnit CharIcon1 U1 hero 1 of 1 at 0",
                                            "hpGageStart",
                                            "timeState 0",
                                            "Timer 1",
                                            "maxTime 600",
                                            "curTime 0",
                                            "star3 0.25",
                                            "star2 0.5",
                                            "star1 0.75"};
    EXPECT_EQ(hud.calls, expected);
    EXPECT_EQ(battle::BattleStage::battleStage->roundTime, 0);
}

// A cell naming a hero the opponent does not have is logged and left empty; the next cells and
// the towers are still set up.
TEST_F(PlunderSetUp, ACellNamingAMissingHeroIsSkipped) {
    std::vector<int> d = deck();
    d[0] = 7;
    match(d, {opponent(0, {0, 0, 0, 0, 0}), opponent(1, {0, 0, 0, 0, 0})});
    ASSERT_TRUE(loop.world().loadSceneNow("PlunderMap_001"));
    run(0.5);
    EXPECT_TRUE(logged("enemy cell 0 names hero 7"));
    EXPECT_EQ(CharUnit::getCharUnit("E0"), nullptr);
    EXPECT_NE(unitOf("E3"), nullptr);
    EXPECT_NE(loop.world().find("castleweapon41"), nullptr);
    EXPECT_EQ(hud.max, 600.0f);
}

// Without a match the stage ends: the own side has won a battle with nobody to fight, and the HUD's
// end (which on a plunder map posts nothing) comes 2.6 s later.
TEST_F(PlunderSetUp, WithoutAMatchTheStageEndsInsteadOfHanging) {
    worldmap::Pillage::handOverMatch({}, engine::Json(), "");
    ASSERT_TRUE(loop.world().loadSceneNow("PlunderMap_001"));
    run(0.5);
    EXPECT_TRUE(logged("plunder set-up: the opponent's \"defencePosision\""));
    EXPECT_TRUE(logged("battle end: stageEnd"));
    EXPECT_NE(unitOf("U1"), nullptr);
    EXPECT_EQ(std::count(hud.calls.begin(), hud.calls.end(), "end"), 0);
    run(3.0);
    EXPECT_EQ(std::count(hud.calls.begin(), hud.calls.end(), "end"), 1);
    EXPECT_EQ(std::count(hud.calls.begin(), hud.calls.end(), "hpGageStart"), 0);
}

}  // namespace tests
