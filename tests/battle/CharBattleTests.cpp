// The ordinary battle unit's set-up: follower, monster and castle-weapon stats from their sheets,
// the stat assignment, the target tags, the battle-start switch of timed spawns and the HP gauge.
// Units are made by hand with a graph holding the parameters the set-up writes.
#include "RecordingHudLink.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle/FollowerParamInfo.h"
#include "bremto/OvrinChar.h"
#include "bremto/WeaponSupport.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/pool/Pool.h"
#include "models/MorvaneCharacters.h"
#include "shell/SheetFixture.h"
#include "shell/StatMap.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/State.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/StringParameter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using battle::CharBattle;
namespace sm = StateMachine;

namespace tests {

// Stands in for the castle weapon and the HP gauge: writes down the messages it is sent.
class MessageProbe : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<MessageProbe>& t);
    // The list is static, so probes on different units write into one sequence and it outlives a
    // test. SetUp empties it, and a test empties it again when it wants only the messages after a
    // certain point.
    static std::vector<std::string>& seen() {
        static std::vector<std::string> s;
        return s;
    }
    // The cast to int drops the decimals that std::to_string would print for a float, so 60.0f is
    // noted as "setAngle 60" and can be compared as plain text.
    void setAngle(float a) { seen().push_back("setAngle " + std::to_string(static_cast<int>(a))); }
    void setRange(float r) { seen().push_back("setRange " + std::to_string(static_cast<int>(r))); }
    void setSprite(bool e) { seen().push_back(std::string("setSprite ") + (e ? "1" : "0")); }
    void setCharSprite(bool e) { seen().push_back(std::string("setCharSprite ") + (e ? "1" : "0")); }
    // A null target is noted as "none" instead of being dereferenced.
    void setTargetTra(engine::Transform* t) { seen().push_back("setTargetTra " + (t ? t->gameObject()->name() : std::string("none"))); }
};

// Binds each method to the name it is sent under. With a missing or misspelt entry the message
// would not reach the probe: tests that compare the list would fail, but those that expect an
// empty list would still pass.
void MessageProbe::describe(engine::TypeInfo<MessageProbe>& t) {
    t.base<engine::Behaviour>();
    t.method("setAngle", &MessageProbe::setAngle);
    t.method("setRange", &MessageProbe::setRange);
    t.method("setSprite", &MessageProbe::setSprite);
    t.method("setCharSprite", &MessageProbe::setCharSprite);
    t.method("setTargetTra", &MessageProbe::setTargetTra);
}

}  // namespace tests

// Stands at global scope with the qualified type name, which is why namespace tests is closed
// before it and opened again after it.
ENGINE_COMPONENT_NAMED(tests::MessageProbe, "MessageProbe")

namespace tests {

namespace {

// The cells of a row are matched to these names by position: 14 names here, 14 cells in each
// follower row of SetUp. A column added or moved here has to be added or moved there as well.
const std::vector<std::string> kFollowerColumns{"idataindex", "ihp",        "iatt",      "idef",         "iskilldef",
                                                "pcritical",  "itype",      "ishootindex", "iattdistance", "iattspeed",
                                                "pdodge",     "ipassiveindex", "sattsound", "sdamegesound"};
// Equal to the follower columns up to ipassiveindex; the size, two sounds and six texts follow,
// which makes 21 cells per monster row.
const std::vector<std::string> kMobColumns{"idataindex", "ihp",       "iatt",          "idef",         "iskilldef",
                                           "pcritical",  "itype",     "ishootindex",   "iattdistance", "iattspeed",
                                           "pdodge",     "ipassiveindex", "fmobsize",  "sattsound",    "sdamegesound",
                                           "srandomtext1", "srandomtext2", "srandomtext3", "srandomtext4", "srandomtext5",
                                           "srandomtext6"};
// Castle weapons give their pace as icooldown where the other two sheets have iattspeed, and an
// angle and a range instead of iattdistance.
const std::vector<std::string> kCastleColumns{"idataindex", "ihp",      "iatt",      "idef",     "icooldown", "itype",
                                              "sattsound",  "ishootindex", "iattangle", "iattrange"};

// The loop and the graph are new for each test, but the log capture, the probe's list and the unit
// registry are static, so SetUp has to clear those by hand.
class CharBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        MessageProbe::seen().clear();
        battle::CharUnit::charUnitClear();
        loop.world().tags().addTag("My");
        loop.world().tags().addTag("Enumy");
        auto& store = shelltest::tableStore(loop);
        // The first follower has speed 80 and no shot (-1), the second a critical chance written
        // without a percent sign, type 2 and shot 30001. The third leaves iatt empty to reach the
        // error path.
        store.xmlData["follower"] = shelltest::sheetOf(
            kFollowerColumns,
            {{"11000001", "1000", "200", "50", "40", "5%", "1", "-1", "7", "80", "0.1", "-1", "hit", "hurt"},
             {"11000002", "1000", "200", "50", "40", "5", "2", "30001", "6", "250", "0.2", "-1", "hit", "hurt"},
             {"11000003", "1000", "", "50", "40", "5", "1", "-1", "6", "250", "0.2", "-1", "hit", "hurt"}});
        store.xmlData["normalmob"] = shelltest::sheetOf(
            kMobColumns, {{"12000001", "800", "90", "30", "20", "10%", "3", "-1", "5", "150", "0.05", "-1", "1.5", "a",
                           "b", "t1", "t2", "t3", "t4", "t5", "t6"},
                          {"12000002", "800", "90", "30", "20", "10", "1", "30002", "2", "90", "0", "-1", "1", "a", "b",
                           "", "", "", "", "", ""}});
        // The attack cell decides how much of a castle row is used: 0 in the first row, 150 in the
        // second.
        store.xmlData["ecastleweapon"] = shelltest::sheetOf(
            kCastleColumns, {{"10090001", "3000", "0", "70", "2", "1", "s", "-1", "0", "0"},
                             {"10090002", "2000", "150", "40", "2.5", "2", "s", "30003", "60", "8"}});
        graph->name = "Unit";
        graph->AddState<sm::State>("Idle", "idle");
        graph->AddParameter<sm::FloatParameter>("attackCool");
        // The starting value 1.5 equals none of the ranges the tests expect (1, 3, 6 and 8), so a
        // matching value shows that the set-up wrote the parameter.
        graph->AddParameter<sm::FloatParameter>("AttackRange")->SetValue(1.5f);
        graph->AddParameter<sm::FloatParameter>("Angle");
        graph->AddParameter<sm::BoolParameter>("isHealType");
        graph->AddParameter<sm::BoolParameter>("isBattle");
        graph->AddParameter<sm::StringParameter>("TargetTag");
        graph->AddParameter<sm::ObjectParameter>("Target");
    }
    // The registry would otherwise carry groups that point to units of this test's loop into the
    // next test.
    void TearDown() override { battle::CharUnit::charUnitClear(); }

    // A started unit with a library model of the given type, a graph and a weapon component.
    CharBattle* unit(const std::string& name, models::bremto::OvrinChar::Type type = models::bremto::OvrinChar::Type::Monster) {
        engine::GameObject* g = loop.create(name);
        g->addComponent<models::bremto::OvrinChar>()->charType = type;
        g->addComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
        g->addComponent<models::bremto::WeaponSupport>();
        g->addComponent<MessageProbe>();
        // The battle unit goes on last, so that the model, the graph and the weapon component are
        // already in place when the step starts it.
        auto* u = g->addComponent<CharBattle>();
        loop.step();
        return u;
    }
    // Reads the machine the unit is running, not the graph member of the fixture. The result of
    // the lookup is used unchecked, so the name has to be one of the parameters added in SetUp.
    static engine::Value param(CharBattle* u, const std::string& name) {
        return u->gameObject()->getComponent<sm::StateMachineBehaviour>()->executingStateMachine->GetPrameter(name)->Boxed();
    }
    // The parameter has to hold a float, because the typed value is dereferenced without a test.
    static float floatParam(CharBattle* u, const std::string& name) { return *param(u, name).get<float>(); }

    engine::TestLoop loop;
    std::shared_ptr<sm::StateMachine> graph = std::make_shared<sm::StateMachine>();
};

TEST_F(CharBattleTest, FollowerStatsScaleWithTheUpgradeRate) {
    struct Case {
        std::string index;
        float evo;
        int hp, att;
        float cri, attspeed, cool, range;
        std::string shot;
    };
    // With rate 0.5 the HP become 1000 × 1.5 = 1500 and the attack 200 × 1.5 = 300. "5%" and "5"
    // both give 0.05. A speed of 80 is raised to 100, and the cool time is speed / 100 + 0.8, so
    // 100 gives 1.8 and 250 gives 3.3. Without a shot the range is 1 whatever the sheet says (here
    // 7); with shot 30001 the sheet's 6 is kept.
    const std::vector<Case> cases{
        {"11000001", 0.5f, 1500, 300, 0.05f, 100, 1.8f, 1, ""},
        {"11000001", 0.0f, 1000, 200, 0.05f, 100, 1.8f, 1, ""},
        {"11000002", 0.0f, 1000, 200, 0.05f, 250, 3.3f, 6, "30001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index + " rate " + std::to_string(c.evo));
        // A new unit per case, so that no value of the case before can satisfy a check.
        CharBattle* u = unit("Follower");
        u->followerParameterSet(battle::FollowerParamInfo(c.index, c.evo));
        EXPECT_EQ(u->stats.hp, c.hp);
        EXPECT_EQ(u->stats.curHp, c.hp);
        EXPECT_EQ(u->stats.att, c.att);
        EXPECT_EQ(u->stats.endAtt, c.att);
        EXPECT_FLOAT_EQ(u->stats.cri, c.cri);
        EXPECT_FLOAT_EQ(u->stats.attspeed, c.attspeed);
        EXPECT_FLOAT_EQ(floatParam(u, "attackCool"), c.cool);
        EXPECT_FLOAT_EQ(floatParam(u, "AttackRange"), c.range);
        EXPECT_EQ(u->WSupport()->ObjectName(), c.shot);
    }
}

// Type 2 in the sheet makes the follower a healer, and a healer finds its leader through the
// registry. The group therefore has to be registered with its leader, and the healer has to have
// its key, before followerParameterSet runs.
TEST_F(CharBattleTest, AHealingFollowerTargetsItsLeader) {
    auto group = std::make_shared<battle::CharUnit>();
    // Index 3 on the own side gives the group the key "U3", the one the healer carries below.
    group->unitIndex = 3;
    CharBattle* leader = unit("Leader", models::bremto::OvrinChar::Type::Character);
    group->setChar(leader);
    battle::CharUnit::charUnitAdd(group);
    CharBattle* healer = unit("Healer");
    healer->charUnitKey = "U3";
    healer->followerParameterSet(battle::FollowerParamInfo("11000002", 0));
    EXPECT_EQ(healer->actionType, CharBattle::CharActionType::heal);
    EXPECT_TRUE(*param(healer, "isHealType").get<bool>());
    EXPECT_EQ(param(healer, "Target").object<engine::GameObject>(), leader->gameObject());
}

TEST_F(CharBattleTest, AMissingCellIsLoggedAndChangesNothing) {
    CharBattle* u = unit("Follower");
    // 77 occurs in no row. The HP cell of 11000003 is valid and stands before the empty attack
    // cell, so an unchanged 77 shows that nothing is applied until the whole row has been read.
    u->stats.hp = u->stats.curHp = 77;
    u->followerParameterSet(battle::FollowerParamInfo("11000003", 0));
    // The second error path: an index without a row is logged in the same way and leaves the stats
    // alone.
    u->followerParameterSet(battle::FollowerParamInfo("11009999", 0));
    EXPECT_EQ(u->stats.hp, 77);
    EXPECT_TRUE(engine::log::capturedContains("column \"iatt\" is empty"));
    EXPECT_TRUE(engine::log::capturedContains("no row with idataindex \"11009999\""));
}

// Speed 150 gives a cool time of 1.5 + 0.8 = 2.3, and type 3 makes a magic attacker. The monster
// has no shot, so its sheet range of 5 becomes 1.
TEST_F(CharBattleTest, MonsterSizeSpeedAndBossRange) {
    CharBattle* mob = unit("Mob");
    mob->monsterParameterSet("12000001");
    EXPECT_FLOAT_EQ(mob->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(mob->stats.cri, 0.1f);
    EXPECT_EQ(mob->actionType, CharBattle::CharActionType::MagicAttack);
    EXPECT_FLOAT_EQ(floatParam(mob, "attackCool"), 2.3f);
    EXPECT_FLOAT_EQ(floatParam(mob, "AttackRange"), 1.0f);
    EXPECT_EQ(mob->monText[5], "t6");

    CharBattle* boss = unit("Big", models::bremto::OvrinChar::Type::Boss);
    boss->monsterParameterSet("12000002");
    EXPECT_FLOAT_EQ(floatParam(boss, "AttackRange"), 3.0f);  // its range 2 is raised to 3
    EXPECT_EQ(boss->WSupport()->ObjectName(), "30002");
    // The sheet says 90; speeds below 100 are raised to 100 for monsters as for followers.
    EXPECT_FLOAT_EQ(boss->stats.attspeed, 100.0f);
}

TEST_F(CharBattleTest, CastleWeaponsWithoutAttackTakeHpAndDefenceOnly) {
    CharBattle* wall = unit("Wall");
    wall->castleWeaponParameterSet("10090001");
    EXPECT_EQ(wall->stats.hp, 3000);
    EXPECT_EQ(wall->stats.def, 70);
    EXPECT_EQ(wall->stats.att, 0);
    EXPECT_TRUE(wall->isCastleWeapon);
    EXPECT_FLOAT_EQ(floatParam(wall, "Angle"), 0.0f);
    // The angle cell of this row is 0 as well, so the parameter alone would not tell whether it
    // was written. The empty list shows that the weapon got neither setAngle nor setRange.
    EXPECT_TRUE(MessageProbe::seen().empty());

    CharBattle* tower = unit("Tower");
    tower->castleWeaponParameterSet("10090002");
    EXPECT_EQ(tower->stats.att, 150);
    EXPECT_EQ(tower->actionType, CharBattle::CharActionType::heal);
    EXPECT_FLOAT_EQ(floatParam(tower, "Angle"), 60.0f);
    // The cooldown of 2.5 seconds gets the same 0.8 on top as the speeds of followers and
    // monsters.
    EXPECT_FLOAT_EQ(floatParam(tower, "attackCool"), 3.3f);
    EXPECT_FLOAT_EQ(floatParam(tower, "AttackRange"), 8.0f);
    EXPECT_EQ(tower->WSupport()->ObjectName(), "30003");
    EXPECT_EQ(MessageProbe::seen(), (std::vector<std::string>{"setAngle 60", "setRange 8"}));
}

TEST_F(CharBattleTest, HeroPassivesNeedTheirElementAndWeaponKind) {
    // A -1 in iattribute or iarms matches any element or weapon kind. Row 402 holds two effects:
    // the parts of "1/2" and "6092/6093" belong together by position, so 6092 goes to target 1 and
    // 6093 to target 2.
    shell::AutoXmlParser::Instance->xmlData["passiveskill"] = shelltest::sheetOf(
        {"idataindex", "iattribute", "iarms", "ibufftarget", "irestoration"},
        {{"401", "2", "-1", "1", "6091"}, {"402", "-1", "-1", "1/2", "6092/6093"}, {"403", "1", "3", "2", "6094"},
         {"404", "1", "4", "1", "6095"}});
    shell::StatMap map;
    // The hero's armour has element 1 and the weapon is of kind 3; the rows are tested against
    // these two values.
    map.put("ElType", "1");
    map.put("armsType", "3");
    CharBattle* u = unit("Hero");
    // Slot 2: element 2 on armour of element 1 gives nothing; slot 3: any; slot 4: element and kind match.
    u->readHeroPassives(map, {1, 2, 401, 402, 403});
    EXPECT_EQ(u->passiveEffectList, (std::vector<std::string>{"6092", "6093", "6094"}));
    EXPECT_EQ(u->passiveEffectTargetIndexList, (std::vector<int>{1, 2, 2}));
    // Row 404 has the right element but asks for kind 4. The empty result also shows that a new
    // reading drops the three effects of the one before.
    u->readHeroPassives(map, {1, 2, 404, -1, 0});  // another weapon kind; empty slots
    EXPECT_TRUE(u->passiveEffectList.empty());
}

TEST_F(CharBattleTest, SetParametersNeedsPairsAndResetsTheBuffState) {
    CharBattle* u = unit("Unit");
    // Integer stats drop the fraction: "40.7" becomes 40.
    u->setParameters({"hp", "500", "att", "40.7"});
    EXPECT_EQ(u->stats.hp, 500);
    EXPECT_EQ(u->stats.att, 40);
    u->buffKeyList->push_back("x");
    u->stats.isStun = true;
    u->isBattleStart = true;
    // The list is refused as a whole. Its first pair is complete, yet the HP stay 500 and the stun
    // remains, so the count is checked before anything is set or reset.
    u->setParameters({"hp", "9", "def"});
    EXPECT_TRUE(engine::log::capturedContains("setParameters Error: requires an even number of arguments!"));
    EXPECT_EQ(u->stats.hp, 500);
    EXPECT_TRUE(u->stats.isStun);
    // An unknown name is logged with its value and skipped, and the pairs after it still count.
    // "DEF" sets def, so names are matched without regard to case.
    u->setParameters({"speed", "5", "DEF", "12"});
    EXPECT_TRUE(engine::log::capturedContains("??? : 5"));
    EXPECT_EQ(u->stats.def, 12);
    EXPECT_TRUE(u->buffKeyList->empty());
    EXPECT_FALSE(u->stats.isStun);
    EXPECT_FALSE(u->isBattleStart);
}

TEST_F(CharBattleTest, TargetTagsBySideAndHealer) {
    CharBattle* other = unit("Other");
    // The argument is the side to be attacked, so a unit told to target "My" is itself marked as
    // an enemy.
    other->setTargetTag("My");
    EXPECT_EQ(*param(other, "TargetTag").get<std::string>(), "My");
    EXPECT_TRUE(other->OvrinChar()->isEnumy);

    CharBattle* tower = unit("Tower");
    tower->castleWeaponParameterSet("10090002");  // a healing castle weapon
    // A healer looks for its own side, so the tower turns the given "My" into "Enumy".
    tower->setTargetTag("My");
    EXPECT_EQ(*param(tower, "TargetTag").get<std::string>(), "Enumy");

    engine::GameObject* g = loop.create("Priest");
    // Built by hand because unit() adds a plain OvrinChar, and the hero tags need this character
    // model with the type Character.
    auto* pc = g->addComponent<models::MorvaneCharacters>();
    pc->charType = models::bremto::OvrinChar::Type::Character;
    g->addComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
    auto* priest = g->addComponent<CharBattle>();
    loop.step();
    priest->actionType = CharBattle::CharActionType::heal;
    priest->setTargetTag("My");
    // A healing hero gets a tag of its own, named after the side it belongs to: told to attack
    // "My" it is an enemy and looks for "EnumyHeroHeal", and the other way round below.
    EXPECT_EQ(*param(priest, "TargetTag").get<std::string>(), "EnumyHeroHeal");
    priest->setTargetTag("Enumy");
    EXPECT_EQ(*param(priest, "TargetTag").get<std::string>(), "MyHeroHeal");
    EXPECT_FALSE(pc->isEnumy);
}

TEST_F(CharBattleTest, ATimedSpawnJoinsAtOnceWithoutItsEntranceClip) {
    RecordingHudLink hud;
    CharBattle* u = unit("Mob");
    u->setParameters({"hp", "300"});
    u->timeBattleStart();
    EXPECT_TRUE(u->isBattleStart);
    EXPECT_TRUE(*param(u, "isBattle").get<bool>());
    // The second call must not report the 300 HP again, or the enemies' total in the HUD would
    // count this unit twice.
    u->timeBattleStart();
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"AddEnumyMaxHp 300"}));
}

TEST_F(CharBattleTest, ATimedSpawnWithItsEntranceClipJoins1Point1SecondsLater) {
    RecordingHudLink hud;
    CharBattle* u = unit("Mob");
    auto* anim = u->gameObject()->addComponent<engine::Animation>();
    engine::AnimationClip clip;
    // The clip is longer than the 1.1 seconds, so the unit joins while it still plays and not
    // because it has ended.
    clip.length = 2;
    anim->addClip(clip, "39");
    anim->addClip(clip, "01");
    u->setParameters({"hp", "300"});
    u->timeBattleStart();
    EXPECT_TRUE(anim->isPlaying("39"));
    EXPECT_FALSE(*param(u, "isBattle").get<bool>());
    loop.stepSeconds(1.0);
    EXPECT_FALSE(*param(u, "isBattle").get<bool>());
    // 1.0 seconds lie before the join and 1.15 after it; the margins keep the check independent of
    // the exact step.
    loop.stepSeconds(0.15);
    EXPECT_TRUE(*param(u, "isBattle").get<bool>());
    EXPECT_EQ(hud.calls.size(), 1u);
}

TEST_F(CharBattleTest, TheGaugeComesFromThePoolAndTakesItsColours04SecondsLater) {
    // The gauge is expected under BattleUIParent, so this chain of names has to exist before the
    // unit starts.
    engine::GameObject* root = loop.create("GameScene");
    engine::GameObject* ui = loop.create("UI Root", root->transform());
    engine::GameObject* parent = loop.create("BattleUIParent", ui->transform());
    engine::GameObject* poolObject = loop.create("PoolManager");
    engine::GameObject* templates = loop.create("Templates", poolObject->transform());
    // Inactive, so that the template itself does not take part in the scene; the pool hands out
    // objects made from it.
    templates->setActive(false);
    loop.create("petHpGage", templates->transform())->addComponent<MessageProbe>();
    auto* pool = poolObject->addComponent<engine::pool::Pool>();
    pool->setPoolName("PoolManager");
    pool->addTemplate(templates->transform()->find("petHpGage")->gameObject());
    // Starts the pool before the unit is made, because the unit takes its gauge during its own
    // start.
    loop.step();

    CharBattle* u = unit("Mob");
    ASSERT_TRUE(u->hpBarGo);
    EXPECT_EQ(u->hpBarGo->transform()->parent(), parent->transform());
    // Drops whatever the gauge was sent while the unit started, so that only the effect of
    // barSpriteSet is left to see.
    MessageProbe::seen().clear();
    u->barSpriteSet(true);
    // The colour message is delayed by 0.4 seconds: nothing after 0.3, one message after 0.45.
    loop.stepSeconds(0.3);
    EXPECT_TRUE(MessageProbe::seen().empty());
    loop.stepSeconds(0.15);
    EXPECT_EQ(MessageProbe::seen(), (std::vector<std::string>{"setSprite 1"}));
}

}  // namespace

}  // namespace tests
