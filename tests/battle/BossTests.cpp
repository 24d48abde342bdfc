// The boss: its set-up from the boss sheet, the skill queue on the wall clock and its use at idle
// events, the movement between the two positions with their damage fields, the attack on every
// hero a few a frame, the skill hit, its own damage rules (as one table, with the hit proxies),
// death into the stage's end, the tear-down, and the round set-up's boss branch with the HUD's
// boss bar. The map is made by hand: two boss and camera positions, two damage fields.
#include "RecordingHudLink.h"
#include "TestParticipant.h"
#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/BossChar.h"
#include "battle/BossDamageField.h"
#include "battle/BossDamagePoint.h"
#include "battle/CharUnit.h"
#include "battle/EnemySpawner.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/SkillDamage.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/pool/Pool.h"
#include "shell/SheetFixture.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/State.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/StringParameter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

using battle::BossChar;
using engine::Vec3;
namespace sm = StateMachine;

namespace tests {

// Writes down the hits it is sent, with the frame each came in, and the boss bar's calls.
class BossHitProbe : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BossHitProbe>& t);
    struct Hit {
        std::string message;
        int amount = 0;
        int64_t frame = 0;
    };
    // The frame number goes in with each hit, so a test can tell in which frame of a spread-out
    // attack a hero was reached.
    void record(const std::string& m, int amount) { hits.push_back({m, amount, world().clock().frameCount()}); }
    void getDamage(int d) { record("getDamage", d); }
    void getDefAttDamage(int d) { record("getDefAttDamage", d); }
    // Packs both parts of the hit into the one amount: abDamage 100000 with damage 0 gives
    // 100000000, which still fits an int. A damage of 1000 or more would run into the other part.
    void skillGetDamage(battle::SkillDamage s) { record("skillGetDamage", s.abDamage * 1000 + s.damage); }
    void init(int hp) { record("init", hp); }
    void curHpSet(int hp) { record("curHpSet", hp); }
    std::vector<Hit> hits;
};

// The boss, its fields and the HUD calls reach the probe by method name, so a name left out here
// would record nothing and the hit would look as if it had never been sent.
void BossHitProbe::describe(engine::TypeInfo<BossHitProbe>& t) {
    t.base<engine::Behaviour>();
    t.method("getDamage", &BossHitProbe::getDamage);
    t.method("getDefAttDamage", &BossHitProbe::getDefAttDamage);
    t.method("skillGetDamage", &BossHitProbe::skillGetDamage);
    t.method("init", &BossHitProbe::init);
    t.method("curHpSet", &BossHitProbe::curHpSet);
}

namespace {

// Cells are matched to these names by position, so a new column needs a cell at the same place in
// both rows below. For example, the fifteenth cell, 250, is "iattspeed".
const std::vector<std::string> kBossColumns{
    "idataindex", "iimageindex", "smobname", "ihp", "iatt", "idef", "iskilldef", "imp", "pcritical", "pdodge",
    "presistance", "itype", "ishootindex", "iattdistance", "iattspeed", "itimeskillindex1", "itimeskillindex2",
    "iskilltimeuse", "ihpskillindex1", "ihpskillindex2", "iskillhpuse", "idelaytime", "imovement"};
// The time skills move the boss; HP skills every 500 HP lost.
const std::vector<std::vector<std::string>> kBosses{
    {"10019101", "15991001", "Warden", "1000", "40", "30", "12", "5", "10%", "0.02", "0.25", "1", "-1", "4", "250",
     "99069101", "99069101", "20", "99069102", "-1", "500", "0", "1"},
    {"10019102", "15991001", "Odd", "1000", "40", "30", "12", "5", "10%", "0.02", "0.25", "1", "-1", "4", "250",
     "-1", "-1", "20", "99069102", "-1", "500", "0", "-1"}};

engine::AnimationClip clip(float length) {
    engine::AnimationClip c;
    c.length = length;
    return c;
}

// Puts up everything a boss touches: its sheet rows, a model prefab, the unit pool, the label
// pool, a hand-made map, a state graph and a recording HUD. A test then calls boss(), changes the
// boss's public fields directly and steps the loop. Since the fixture's clips carry no events, a
// test that needs an idle event or the death event raises it itself.
class BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        // The unit groups are static and outlive a test, so they are cleared here and again in
        // TearDown.
        battle::CharUnit::charUnitClear();
        for (const char* tag : {"My", "Enumy", "Boss"}) loop.world().tags().addTag(tag);
        auto& store = shelltest::tableStore(loop);
        store.xmlData["eventbossmob"] = shelltest::sheetOf(kBossColumns, kBosses);
        store.xmlData["activeskill"] = shelltest::sheetOf({"idataindex", "iimageindex", "sdiscription", "sdiscriptioneng"},
                                                          {{"99069101", "-1", "Quake", "Quake"}, {"99069102", "-1", "Roar", "Roar"}});
        loop.writeContent("Resources/QD/Buff.prefab", R"({"name": "Buff"})");
        // The prefab's name is the "iimageindex" of both boss rows and also the key that boss()
        // spawns by, so the three have to change together.
        loop.writeContent("Resources/QD/Prefab/15991001.prefab", R"({"name": "15991001", "components": [
            {"type": "OvrinChar", "fields": {"charType": 2}}, {"type": "Animation"}, {"type": "StateMachineBehaviour"},
            {"type": "BossChar"}], "children": [{"name": "DP", "children": [
            {"name": "P1", "components": [{"type": "BossDamagePoint"}]},
            {"name": "P2", "components": [{"type": "BossDamagePoint"}]}]}]})");
        auto* hub = loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
        pool = loop.create("BattleUnitPool")->addComponent<battle::BattleUnitPoolManager>();
        loop.step();
        // Maps each clip name to itself, so the tests can ask the Animation for "Dead01" and the
        // like without a translation.
        for (const char* c : {"Move01", "Idle01", "Idle02", "Attack01", "Attack02", "Appear01", "Dead01", "Victory01"})
            hub->aniDic[c] = c;
        labels();
        map();
        // The boss reads and writes these parameters by name. Those the tests look at through
        // param() must be declared here, since the result is used without a null check.
        graph->name = "Boss";
        graph->AddState<sm::State>("Idle", "idle");
        graph->AddParameter<sm::BoolParameter>("isBattle");
        graph->AddParameter<sm::StringParameter>("TargetTag");
        graph->AddParameter<sm::FloatParameter>("AttackRange");
        graph->AddParameter<sm::FloatParameter>("attCoolTime");
        battle::BattleHudLink::setCurrent(&hud);
    }
    void TearDown() override {
        // The link is static while hud is a member of the fixture. Without this reset it would
        // point at a destroyed object after the test.
        battle::BattleHudLink::setCurrent(nullptr);
        battle::CharUnit::charUnitClear();
        loop.world().clock().setTimeScale(1);
    }

    void labels() {
        engine::GameObject* poolObject = loop.create("PoolManager");
        engine::GameObject* templates = loop.create("Templates", poolObject->transform());
        // The template's parent is switched off, so the template label itself takes no part in the
        // scene and serves just as the model the pool copies.
        templates->setActive(false);
        loop.create("DamageLabel", templates->transform())->addComponent<LabelRecorder>();
        auto* labelPool = poolObject->addComponent<engine::pool::Pool>();
        labelPool->setPoolName("PoolManager");
        labelPool->addTemplate(templates->transform()->find("DamageLabel")->gameObject());
    }

    // Boss positions 1 and 2 with their camera points, the two damage fields (off), the game
    // camera and the controller of a boss map (no round set-up).
    void map() {
        engine::GameObject* root = loop.create("BattleMapRoot");
        engine::GameObject* pos = loop.create("BattlePos", root->transform());
        engine::GameObject* bossPos = loop.create("BossPos", pos->transform());
        engine::GameObject* cameraPos = loop.create("CameraPos", pos->transform());
        engine::GameObject* mapinfo = loop.create("Mapinfo", root->transform());
        engine::GameObject* fields = loop.create("BossDamageField", mapinfo->transform());
        for (int n = 1; n <= 2; ++n) {
            // Position 1 lies at x = 10 and position 2 at x = 20. The damage field of the same
            // number stands on the same spot, and the distances in the skill hit test are measured
            // from there.
            loop.create(std::to_string(n), bossPos->transform())->transform()->setPosition({10.0f * static_cast<float>(n), 0, 0});
            loop.create(std::to_string(n), cameraPos->transform())->transform()->setPosition({10.0f * static_cast<float>(n), 5, -8});
            engine::GameObject* field = loop.create(std::to_string(n), fields->transform());
            field->transform()->setPosition({10.0f * static_cast<float>(n), 0, 0});
            field->addComponent<battle::BossDamageField>();
            field->setActive(false);
        }
        loop.create("Game Camera", loop.create("Camera", mapinfo->transform())->transform());
        loop.create("MapTexture", root->transform());
        stage = root->addComponent<battle::BattleStage>();
        stage->isPlunderMap = true;
        stage->nStageType = battle::STAGETYPE::BOSS;
        loop.step();
        stage->stopRoutine("PillageSetUp");  // a bare map: no plunder set-up either
    }
    engine::GameObject* field(int n) const {
        // Walks down by path from the root, which also finds a field that is switched off. Only 1
        // and 2 exist; another number would dereference null.
        return engine::GameObject::find("BattleMapRoot")->transform()->find("Mapinfo/BossDamageField/" + std::to_string(n))->gameObject();
    }

    // A boss from the unit pool: a boss model with its own clips, a graph, the ranged points
    // "DP/P1" and "DP/P2", placed on position 1 and set up from its row.
    BossChar* boss(const std::string& index = "10019101") {
        engine::GameObject* g = pool->Spawn("15991001", false);
        EXPECT_NE(g, nullptr);
        g->getComponent<models::bremto::OvrinChar>()->isEnumy = true;
        auto* anim = g->getComponent<engine::Animation>();
        // The lengths matter to the timing tests. Skill 99069101 plays "15" for 1 second, skill
        // 99069102 plays "16" for 1.5 seconds, and "Dead01" lasts 2 seconds.
        const std::vector<std::pair<const char*, float>> clips{{"15", 1.0f},      {"16", 1.5f},     {"Appear01", 0.5f},
                                                               {"Dead01", 2.0f},  {"Idle01", 1.0f}, {"Idle02", 1.0f},
                                                               {"Attack01", 1.0f}, {"Attack02", 1.0f}, {"Move01", 1.0f},
                                                               {"Victory01", 1.0f}};
        for (const auto& [name, length] : clips) anim->addClip(clip(length), name);
        // The graph goes in before the row is read, because the set-up writes the attack range and
        // cooldown into its parameters.
        g->getComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
        auto* b = g->getComponent<BossChar>();
        g->setTag("Boss");
        loop.step();
        b->monsterParameterSet(index);
        // Also hangs the boss under position 1 and switches damage field 1 on, the state from
        // which the tests start.
        b->bossPosMove(1);
        loop.step();
        return b;
    }
    // A participant tagged "My" that records its hits.
    BossHitProbe* hero(Vec3 at = {}, const std::string& tag = "My") {
        // Each call steps the loop once, so heroes join the participant list in the order they are
        // made. The attack test relies on that order.
        engine::GameObject* g = loop.create("Hero");
        g->transform()->setPosition(at);
        g->addComponent<TestParticipant>();
        auto* probe = g->addComponent<BossHitProbe>();
        g->setTag(tag);
        loop.step();
        return probe;
    }
    static sm::StateMachineBehaviour* runner(BossChar* b) { return b->gameObject()->getComponent<sm::StateMachineBehaviour>(); }
    static engine::Value param(BossChar* b, const std::string& name) {
        // Reads the machine the runner is executing, not the fixture's graph member.
        return runner(b)->executingStateMachine->GetPrameter(name)->Boxed();
    }
    static bool playing(BossChar* b, const std::string& name) {
        return b->gameObject()->getComponent<engine::Animation>()->isPlaying(name);
    }
    // Counts 60 frames to the second. The added half rounds to the nearest frame, so run(1.4) is
    // 84 frames even if the product comes out just under 84.
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }

    engine::TestLoop loop;
    std::shared_ptr<sm::StateMachine> graph = std::make_shared<sm::StateMachine>();
    battle::BattleStage* stage = nullptr;
    battle::BattleUnitPoolManager* pool = nullptr;
    RecordingHudLink hud;
};

TEST_F(BossTest, TheSetUpReadsTheBossRowInOrderAndAnOddListChangesNothing) {
    // The cells are converted on the way in: "10%" becomes 0.1, the attack speed 250 is in
    // hundredths and becomes 2.5, and the 20 seconds between time skills become ticks.
    BossChar* b = boss();
    EXPECT_EQ(b->stats.hp, 1000);
    EXPECT_EQ(b->stats.curHp, 1000);
    EXPECT_EQ(b->stats.endDef, 30);
    EXPECT_EQ(b->stats.endAtt, 40);
    EXPECT_EQ(b->stats.endMag, 5);
    EXPECT_EQ(b->stats.endMdef, 12);
    EXPECT_FLOAT_EQ(b->stats.endDodge, 0.02f);
    EXPECT_FLOAT_EQ(b->stats.endRes, 0.25f);
    EXPECT_FLOAT_EQ(b->stats.endCri, 0.1f);
    EXPECT_FLOAT_EQ(b->stats.attspeed, 2.5f);
    EXPECT_FLOAT_EQ(b->stats.endAttSpeed, 2.5f);
    EXPECT_FLOAT_EQ(*param(b, "attCoolTime").get<float>(), 2.5f);
    EXPECT_FLOAT_EQ(*param(b, "AttackRange").get<float>(), 1.0f);  // no shot: range 1
    EXPECT_EQ(b->timeSkilluseTime, 20 * BossChar::kTicksPerSecond);
    EXPECT_EQ(b->hpskillUseHp, 500);
    EXPECT_EQ(b->moveSkillType, "1");
    // Three arguments leave "att" without a value. The whole list is refused, so even the complete
    // pair "hp", "5" leaves the HP at 1000.
    b->setParameters({"hp", "5", "att"});
    EXPECT_EQ(engine::log::capturedCount("setParameters Error: requires an even number of arguments!"), 1u);
    EXPECT_EQ(b->stats.hp, 1000);
    b->setParameters({"AttSpeed", "120", "Def", "7", "speed", "3"});
    EXPECT_FLOAT_EQ(*param(b, "attCoolTime").get<float>(), 1.2f);
    EXPECT_EQ(b->stats.endDef, 7);
}

// Every hit message on the boss, a damage field and a damage point, as (path, message, amount,
// defence) and the HP lost, lowest and highest over many draws.
TEST_F(BossTest, TheBossDamageRulesAsOneTable) {
    // The amount is a double because getEffectDamage takes a share of the boss's full HP, while
    // the other messages take whole points.
    struct Case {
        std::string via, message;
        double amount;
        int def;
        bool skillRunning;
        int low, high;
    };
    // Every hit is spread by -2 to 2. A plain hit of 100 against defence 30 gives 70, so 68 to 72;
    // a critical doubles the attack first, 200 - 30 = 170. getDefAttDamage skips the defence. An
    // effect of 0.1 takes 100 of 1000 HP. With defence 120 the base is held at 0, leaving 0 to 2.
    // A damage point passes criticals and magic on as plain hits, whereas a field keeps the
    // critical.
    const std::vector<Case> cases{
        {"boss", "getDamage", 100, 30, false, 68, 72},
        {"boss", "getDamageCri", 100, 30, false, 168, 172},
        {"point", "getDamageCri", 100, 30, false, 68, 72},
        {"point", "getMagicAttDamage", 100, 30, false, 68, 72},
        {"boss", "getDamage", 100, 120, false, 0, 2},  // never a heal
        {"boss", "getDiaDamage", 100, 30, false, 68, 72},
        {"boss", "getDiaDamageCri", 100, 30, false, 168, 172},
        {"boss", "getDefAttDamage", 50, 30, false, 48, 52},
        {"boss", "getDefAttDamageCri", 50, 30, false, 98, 102},
        {"boss", "getEffectDamage", 0.1, 30, false, 98, 102},
        {"boss", "skillGetDamage", 100, 30, false, 0, 0},
        {"boss", "getDamage", 100, 30, true, 0, 0},
        {"field", "getDamage", 100, 30, false, 68, 72},
        {"field", "getDamageCri", 100, 30, false, 168, 172},
        {"field", "getDefAttDamage", 50, 30, false, 48, 52},
        {"field", "getDiaDamage", 100, 30, false, 68, 72},
        {"field", "getEffectDamage", 0.1, 30, false, 98, 102},
    };
    BossChar* b = boss();
    engine::GameObject* point = b->transform()->find("DP/P1")->gameObject();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.via + " " + c.message + " " + std::to_string(c.amount));
        // Field 1 is the one switched on, as boss() leaves the boss on position 1.
        engine::GameObject* to = c.via == "boss" ? b->gameObject() : c.via == "point" ? point : field(1);
        b->stats.endDef = c.def;
        b->isSkillUesing = c.skillRunning;
        int low = INT_MAX, high = INT_MIN;
        for (int i = 0; i < 200; ++i) {
            // Refilled before every draw, so the boss cannot die in the loop; the largest loss in
            // the table is 172. With five equally likely offsets, 200 draws practically never miss
            // the lowest or the highest, which is why both ends can be checked exactly.
            b->stats.curHp = b->stats.hp;
            // The boxed type has to fit the handler's parameter: a float for the effect, a struct
            // for the skill hit and an int for the rest.
            if (c.message == "getEffectDamage") to->sendMessage(c.message, engine::Value(static_cast<float>(c.amount)), true);
            else if (c.message == "skillGetDamage") to->sendMessage(c.message, engine::Value::ofStruct(battle::SkillDamage(100, 100)), true);
            else to->sendMessage(c.message, engine::Value(static_cast<int>(c.amount)), true);
            const int lost = b->stats.hp - b->stats.curHp;
            low = std::min(low, lost);
            high = std::max(high, lost);
        }
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
    b->isSkillUesing = false;
    // 990 + 50 would be 1040; healing stops at the full 1000.
    b->stats.curHp = 990;
    b->sendHeal(50);
    EXPECT_EQ(b->stats.curHp, 1000);
}

TEST_F(BossTest, WithOneHpLeftSmallHitsKillByTheJittersChance) {
    struct Case {
        int amount;
        double share;
    };
    BossChar* b = boss();
    // With 1 HP left a hit kills when amount plus offset is at least 1. For amount 0 that takes an
    // offset of 1 or 2, two of the five, so 0.4. Amount 1 adds offset 0 for 0.6, amount 2 adds -1
    // for 0.8, and from 3 on even -2 kills.
    for (const Case c : {Case{0, 0.4}, Case{1, 0.6}, Case{2, 0.8}, Case{3, 1.0}, Case{10, 1.0}}) {
        SCOPED_TRACE(c.amount);
        int kills = 0;
        const int trials = 2000;
        for (int i = 0; i < trials; ++i) {
            // A kill takes the tag away, and a dead boss ignores further hits. Without setting it
            // again, the trials after the first kill would count nothing.
            b->gameObject()->setTag("Boss");
            b->stats.curHp = 1;
            b->getDefAttDamage(c.amount);
            if (b->stats.curHp <= 0) ++kills;
        }
        // Over 2000 trials the share's standard deviation is at most about 0.011, so 0.04 leaves
        // room for chance while keeping neighbouring shares, 0.2 apart, distinct.
        EXPECT_NEAR(static_cast<double>(kills) / trials, c.share, 0.04);
    }
}

TEST_F(BossTest, DeathTurnsTheFieldOffAndOnlyTheClipsEventEndsTheStage) {
    BossChar* b = boss();
    b->startRoutine("skillChack");
    EXPECT_TRUE(field(1)->activeSelf());
    EXPECT_EQ(field(1)->tag(), "Enumy");
    b->getDefAttDamage(5000);
    EXPECT_LE(b->stats.curHp, 0);
    EXPECT_EQ(b->gameObject()->tag(), "Untagged");
    EXPECT_EQ(b->bossPos, 0);
    EXPECT_FALSE(field(1)->activeSelf());
    EXPECT_EQ(field(1)->tag(), "Untagged");
    EXPECT_TRUE(playing(b, "Dead01"));
    EXPECT_FALSE(*param(b, "isBattle").get<bool>());
    const int hp = b->stats.curHp;
    b->getDefAttDamage(10);
    b->getDamage(100);
    EXPECT_EQ(b->stats.curHp, hp);
    // The queue no longer fills.
    b->skillIndexList.clear();
    // Makes the time skill overdue as soon as the clock reads more than 20 seconds, so the list
    // staying empty shows that the queue has stopped.
    b->lastSkilluseTime = 0;
    run(0.5);
    EXPECT_TRUE(b->skillIndexList.empty());
    // Longer than the 2 second death clip: its running out alone must not end the stage.
    run(3);
    EXPECT_EQ(engine::log::capturedCount("battle end: stageEnd"), 0u);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    // Stands in for the event on the death clip. Its value is a delay in seconds: nothing has
    // happened after 1.4, and after 1.6 the stage has ended once and the boss is off.
    b->gameObject()->sendMessage("bossDieMessage", engine::Value(1.5f), true);
    run(1.4);
    EXPECT_EQ(engine::log::capturedCount("battle end: stageEnd"), 0u);
    run(0.2);
    EXPECT_EQ(engine::log::capturedCount("battle end: stageEnd"), 1u);
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(BossTest, DisableAndEndDestroyTearTheBossDown) {
    BossChar* b = boss();
    // A pending despawn that disable() has to cancel. Otherwise it would fire on the boss once it
    // is switched on again, as it would be in a later use from the pool.
    b->invoke("GOdespawn", 1.0);
    b->disable();
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->gameObject()->tag(), "Untagged");
    EXPECT_EQ(b->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->unitDic["15991001"].size(), 1u);
    b->gameObject()->setActive(true);
    run(1.5);  // the cancelled despawn does not come
    EXPECT_TRUE(b->gameObject()->activeSelf());
    // The reference turns empty when the object is destroyed, whereas b would dangle, so the last
    // check goes through ref.
    const auto ref = engine::Ref<engine::GameObject>(b->gameObject());
    // endDestoryEnumy destroys only a boss marked as an enemy. The step after each call gives a
    // destruction time to take effect, so surviving the first one means something.
    b->gameObject()->getComponent<models::bremto::OvrinChar>()->isEnumy = false;
    b->endDestoryEnumy();
    loop.step();
    EXPECT_TRUE(ref);
    b->gameObject()->getComponent<models::bremto::OvrinChar>()->isEnumy = true;
    b->endDestoryEnumy();
    loop.step();
    EXPECT_FALSE(ref);
}

TEST_F(BossTest, TheTimerQueuesEveryTwentyWallClockSecondsAndHpDropsQueueOnce) {
    BossChar* b = boss();
    b->init();
    b->startRoutine("skillChack");
    // The marks at 20, 40 and 60 seconds fall within 65, hence three entries.
    run(65);  // no idle event: nothing is used
    EXPECT_FALSE(b->isSkillUesing);
    EXPECT_EQ(b->skillIndexList, (std::vector<std::string>{"99069101", "99069101", "99069101"}));
    // Runs parallel to skillIndexList, one entry per queued skill: true for a time skill, false
    // for an HP skill. Whoever changes one list must change the other.
    EXPECT_EQ(b->skillTypeList, (std::vector<bool>{true, true, true}));
    b->skillIndexList.clear();
    b->skillTypeList.clear();
    // The drop of 700 is past the 500 step, yet it queues a single skill, and the HP mark moves to
    // the current 300 instead of down by one step to 500.
    b->stats.curHp = 300;  // several steps at once
    run(0.3);
    EXPECT_EQ(b->skillIndexList, (std::vector<std::string>{"99069102"}));
    EXPECT_EQ(b->skillTypeList, (std::vector<bool>{false}));
    EXPECT_EQ(b->lastSkillUseHp, 300);
}

TEST_F(BossTest, TriggersDrawingNoSkillQueueNothing) {
    BossChar* b = boss("10019102");
    b->init();
    // The time is passed in by hand, each one past the due moment. Both time skills of this row
    // are "-1", so even a due timer adds nothing.
    for (int i = 1; i <= 50; ++i) b->queuePass(b->lastSkilluseTime + b->timeSkilluseTime + i);
    EXPECT_TRUE(b->skillIndexList.empty());
    EXPECT_TRUE(b->skillTypeList.empty());
    int queued = 0;
    for (int i = 0; i < 200; ++i) {
        // Puts the timer out of reach so that only the HP trigger is tested. Half of the maximum
        // leaves room to add the interval without overflow.
        b->lastSkilluseTime = INT64_MAX / 2;
        // One point more than the 500 step below the last mark, so every pass is a trigger.
        b->stats.curHp = b->lastSkillUseHp - 501;
        b->queuePass(0);
        queued = static_cast<int>(b->skillIndexList.size());
    }
    // "ihpskillindex2" is "-1": about half the drops queue the first key.
    EXPECT_NEAR(queued / 200.0, 0.5, 0.1);
    EXPECT_EQ(std::count(b->skillIndexList.begin(), b->skillIndexList.end(), "-1"), 0);
    EXPECT_EQ(b->skillTypeList.size(), b->skillIndexList.size());
}

TEST_F(BossTest, AQueuedSkillWaitsForAnIdleEventAndMovementSkillsAlternatePositions) {
    BossChar* b = boss();
    b->skillIndexList = {"99069101", "99069101", "99069102"};
    b->skillTypeList = {true, true, false};
    // Clears the cooldown, so that the missing idle event is the only thing holding the skill back
    // for the next 3 seconds.
    b->nextSkillCoolTime = 0;
    run(3);
    EXPECT_FALSE(b->isSkillUesing);
    EXPECT_EQ(b->skillIndexList.size(), 3u);
    struct Step {
        std::string clip;
        int position;
        int camera;
    };
    // The boss starts on position 1. The first movement skill takes it to 2, the second back to 1,
    // and the third, 99069102, leaves it and the camera where they are.
    for (const Step& s : {Step{"15", 2, 2}, Step{"15", 1, 1}, Step{"16", 1, 1}}) {
        SCOPED_TRACE(s.clip + " to " + std::to_string(s.position));
        b->nextSkillCoolTime = 0;
        b->aniPlayIdel();
        EXPECT_TRUE(b->isSkillUesing);
        EXPECT_TRUE(runner(b)->isPaused);
        EXPECT_TRUE(playing(b, s.clip));
        // Still inside the shorter clip of 1 second, so the hit below meets a running skill. The
        // 1.5 seconds after it make 2.4 in all, past the end of both clips.
        run(0.9);
        b->getDamage(500);  // hits while the skill runs are ignored
        EXPECT_EQ(b->stats.curHp, 1000);
        run(1.5);
        EXPECT_FALSE(b->isSkillUesing);
        EXPECT_FALSE(runner(b)->isPaused);
        EXPECT_EQ(b->bossPos, s.position);
        EXPECT_EQ(b->transform()->parent()->gameObject()->name(), std::to_string(s.position));
        EXPECT_TRUE(field(s.position)->activeSelf());
        // 3 minus the position gives the other one: 2 for 1, and 1 for 2.
        EXPECT_FALSE(field(3 - s.position)->activeSelf());
        EXPECT_EQ(stage->cameraPosIndex, s.camera);
    }
    EXPECT_TRUE(b->skillIndexList.empty());
    EXPECT_TRUE(b->skillTypeList.empty());
}

TEST_F(BossTest, ACooldownKeepsTheNextSkillBackUntilClipAndPauseArePast) {
    BossChar* b = boss();
    b->listskillCoolTime = 2 * BossChar::kTicksPerSecond;
    b->skillIndexList = {"99069102", "99069102"};
    b->skillTypeList = {false, false};
    b->nextSkillCoolTime = 0;
    b->aniPlayIdel();
    const int64_t started = loop.world().clock().nowTicks();
    // The pause counts from the end of the clip: 1.5 seconds of "16" plus 2 seconds of cooldown
    // make 3.5. The idle event at 3.0 seconds is therefore refused and the one at 3.6 uses the
    // second skill.
    EXPECT_EQ(b->nextSkillCoolTime, started + 15'000'000 + 2 * BossChar::kTicksPerSecond);
    run(3.0);
    b->aniPlayIdel();
    EXPECT_FALSE(b->isSkillUesing);
    run(0.6);
    b->aniPlayIdel();
    EXPECT_TRUE(b->isSkillUesing);
}

TEST_F(BossTest, TheAttackReachesSeventeenHeroesOverThreeFrames) {
    std::vector<BossHitProbe*> heroes;
    // Made before the boss so that they fill places 0 to 16 of the participant list, which the
    // assertion below confirms.
    for (int i = 0; i < 17; ++i) heroes.push_back(hero());
    BossChar* b = boss();
    ASSERT_EQ(battle::OvrinBehaviourScript::OvrinScriptList()[16]->gameObject(), heroes[16]->gameObject());
    for (bool ignoresDefence : {false, true}) {
        SCOPED_TRACE(ignoresDefence);
        for (auto* h : heroes) h->hits.clear();
        b->stats.isDefAttState = ignoresDefence;
        const int64_t first = loop.world().clock().frameCount();
        b->sendDamage();
        loop.step(4);
        for (size_t i = 0; i < heroes.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(heroes[i]->hits.size(), 1u);
            EXPECT_EQ(heroes[i]->hits[0].message, ignoresDefence ? "getDefAttDamage" : "getDamage");
            EXPECT_EQ(heroes[i]->hits[0].amount, 40);
            // The first hero is hit in the frame of the call, the next eight one frame later and
            // the last eight the frame after that: 1 + 8 + 8 = 17.
            const int64_t frame = i == 0 ? 0 : i <= 8 ? 1 : 2;
            EXPECT_EQ(heroes[i]->hits[0].frame - first, frame);
        }
    }
}

TEST_F(BossTest, TheSkillHitReachesOtherTagsStrictlyWithinFive) {
    // The target is x = 10, so this hero is 4.9 away and is hit, while the next stands at exactly
    // 5 and is not. Of the two at distance 1, only the one sharing the boss's tag is spared.
    BossHitProbe* inside = hero({14.9f, 0, 0});
    BossHitProbe* edge = hero({15, 0, 0});
    BossHitProbe* enemy = hero({11, 0, 0}, "Enumy");
    BossHitProbe* sameTag = hero({11, 0, 0}, "Boss");
    BossChar* b = boss();
    // Turns sendDamage from the normal attack into the skill hit around skillTargetPos.
    b->isSkillUesing = true;
    b->skillTargetPos = {10, 0, 0};
    b->sendDamage();
    ASSERT_EQ(inside->hits.size(), 1u);
    EXPECT_EQ(inside->hits[0].message, "skillGetDamage");
    EXPECT_EQ(inside->hits[0].amount, 100000 * 1000);  // the whole hit on top of the defence
    EXPECT_TRUE(edge->hits.empty());
    EXPECT_EQ(enemy->hits.size(), 1u);
    EXPECT_TRUE(sameTag->hits.empty());
}

TEST_F(BossTest, ADamageFieldIsAnEnemyParticipantExactlyWhileOn) {
    BossChar* b = boss();
    auto* f1 = field(1)->getComponent<battle::BossDamageField>();
    auto registered = [](const engine::GameObject* g) {
        const auto& list = battle::OvrinBehaviourScript::OvrinScriptList();
        // An entry of the list can be empty, so it is tested before its object is read.
        return std::any_of(list.begin(), list.end(), [g](const auto& p) { return p && p->gameObject() == g; });
    };
    EXPECT_EQ(f1->bossGO.get(), b->gameObject());
    EXPECT_FALSE(f1->hasBuffStorage());
    EXPECT_TRUE(registered(field(1)));
    EXPECT_FALSE(registered(field(2)));
    b->bossPosMove(2);
    EXPECT_FALSE(registered(field(1)));
    EXPECT_EQ(field(1)->tag(), "Untagged");
    EXPECT_TRUE(registered(field(2)));
    EXPECT_EQ(field(2)->tag(), "Enumy");
    // A boss switched off takes nothing through its field.
    b->gameObject()->setActive(false);
    field(2)->sendMessage("getDamage", engine::Value(500), true);
    EXPECT_EQ(b->stats.curHp, 1000);
}

TEST_F(BossTest, TheBossRoundPlacesTheBossAndHandsItTheHudsBar) {
    engine::GameObject* bar = loop.create("bossGageBar");
    auto* barProbe = bar->addComponent<BossHitProbe>();
    // Set before the spawn, because the round set-up fetches the bar from the HUD and hands it to
    // the boss.
    hud.bossBar = bar;
    ASSERT_TRUE(battle::EnemySpawner(*stage).spawn(1, "10019101", 0, false));
    loop.step(2);
    auto group = battle::CharUnit::getCharUnit("E1");
    ASSERT_TRUE(group);
    auto* b = dynamic_cast<BossChar*>(group->Char());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gameObject()->tag(), "Boss");
    EXPECT_TRUE(b->gameObject()->getComponent<models::bremto::OvrinChar>()->isEnumy);
    EXPECT_EQ(b->bossPos, 1);
    EXPECT_EQ(b->transform()->parent()->gameObject()->name(), "1");
    EXPECT_TRUE(field(1)->activeSelf());
    EXPECT_NE(std::find(hud.calls.begin(), hud.calls.end(), "showBossGageBar Warden"), hud.calls.end());
    EXPECT_EQ(b->HpBar(), bar);
    ASSERT_FALSE(barProbe->hits.empty());
    EXPECT_EQ(barProbe->hits[0].message, "init");
    EXPECT_EQ(barProbe->hits[0].amount, 1000);
    // Sent to the field, not the boss, to cover the whole path: field to boss to bar. The defence
    // is skipped, so 100 to 104 HP are lost, and the bar's last call must carry exactly what is
    // left.
    field(1)->sendMessage("getDefAttDamage", engine::Value(102), true);
    EXPECT_LT(b->stats.curHp, 1000);
    EXPECT_EQ(barProbe->hits.back().message, "curHpSet");
    EXPECT_EQ(barProbe->hits.back().amount, b->stats.curHp);
}

}  // namespace

}  // namespace tests

ENGINE_DESCRIBED(tests::BossHitProbe)
