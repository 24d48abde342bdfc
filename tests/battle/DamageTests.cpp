// Dealing and taking damage: the amounts of every damage message, the intake (dodge, casting,
// variance, labels), heals, the attack hit's on-hit effects and splash, death and the round-end
// rules. Units are made by hand with a library model, a graph and the shared label pool.
#include "battle/AttackEffect.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle/CharUnitTimeGenData.h"
#include "battle/DamageFormula.h"
#include "battle/DamageMessage.h"
#include "battle/LabelMessage.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/SkillDamage.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "bremto/WeaponSupport.h"
#include "models/MorvaneCharacters.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/State.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/StringParameter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using battle::CharBattle;
using battle::DamageFormula;
namespace sm = StateMachine;

namespace tests {

// The floating label: writes down what it is told to show.
class LabelProbe : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<LabelProbe>& t);
    // Labels are spawned by the pool, so a test holds no pointer to them; the static list collects
    // what they were told, whichever label it was.
    static std::vector<std::string>& seen() {
        static std::vector<std::string> s;
        return s;
    }
    // Only damageMessage adds to this list. After a clear, its size is the number of damage labels
    // shown since, without heals and texts.
    static std::vector<float>& factors() {
        static std::vector<float> f;
        return f;
    }
    void damageMessage(battle::DamageMessage m) {
        seen().push_back("damage " + std::to_string(m.damage));
        factors().push_back(m.r);
    }
    void healMessage(battle::DamageMessage m) { seen().push_back("heal " + std::to_string(m.damage)); }
    void labelSetMessage(battle::LabelMessage m) { seen().push_back("text " + m.text); }
};

// The three names are those the battle code sends to a label. A text, a heal and a damage number
// arrive under different names, which is how the tests tell them apart.
void LabelProbe::describe(engine::TypeInfo<LabelProbe>& t) {
    t.base<engine::Behaviour>();
    t.method("damageMessage", &LabelProbe::damageMessage);
    t.method("healMessage", &LabelProbe::healMessage);
    t.method("labelSetMessage", &LabelProbe::labelSetMessage);
}

// A shot's target without a battle unit: writes down which message reached it.
class ShotProbe : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ShotProbe>& t);
    void note(const std::string& m, int d) { seen.push_back(m + " " + std::to_string(d)); }
    void getDamage(int d) { note("getDamage", d); }
    void getDamageCri(int d) { note("getDamageCri", d); }
    void getMagicAttDamage(int d) { note("getMagicAttDamage", d); }
    void getDefAttDamage(int d) { note("getDefAttDamage", d); }
    void getDiaDamage(int d) { note("getDiaDamage", d); }
    void getDiaDamageCri(int d) { note("getDiaDamageCri", d); }
    // Belongs to the one probe, unlike the label's static list, because the test keeps a pointer
    // to its target.
    std::vector<std::string> seen;
};

// Has an entry for each kind of hit the ranged test expects, so that a shot with the wrong message
// shows up as a wrong text and not as silence.
void ShotProbe::describe(engine::TypeInfo<ShotProbe>& t) {
    t.base<engine::Behaviour>();
    t.method("getDamage", &ShotProbe::getDamage);
    t.method("getDamageCri", &ShotProbe::getDamageCri);
    t.method("getMagicAttDamage", &ShotProbe::getMagicAttDamage);
    t.method("getDefAttDamage", &ShotProbe::getDefAttDamage);
    t.method("getDiaDamage", &ShotProbe::getDiaDamage);
    t.method("getDiaDamageCri", &ShotProbe::getDiaDamageCri);
}

}  // namespace tests

ENGINE_COMPONENT_NAMED(tests::LabelProbe, "LabelProbe")
ENGINE_COMPONENT_NAMED(tests::ShotProbe, "ShotProbe")

namespace tests {

namespace {

// The label, the hit effect and the battle units live in one world per test. The registry, the log
// capture and the label lists are static and are cleared in SetUp.
class DamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        LabelProbe::seen().clear();
        LabelProbe::factors().clear();
        battle::CharUnit::charUnitClear();
        loop.world().tags().addTag("My");
        loop.world().tags().addTag("Enumy");
        engine::GameObject* poolObject = loop.create("PoolManager");
        engine::GameObject* templates = loop.create("Templates", poolObject->transform());
        // Keeps the templates out of the scene; only objects spawned from them are active.
        templates->setActive(false);
        loop.create("DamageLabel", templates->transform())->addComponent<LabelProbe>();
        loop.create("Damage01", templates->transform());
        auto* pool = poolObject->addComponent<engine::pool::Pool>();
        pool->setPoolName("PoolManager");
        pool->addTemplate(templates->transform()->find("DamageLabel")->gameObject());
        // A hit takes two things from the pool: the label with its number and this effect object.
        pool->addTemplate(templates->transform()->find("Damage01")->gameObject());
        graph->name = "Unit";
        graph->AddState<sm::State>("Idle", "idle");
        graph->AddParameter<sm::BoolParameter>("isBattle");
        graph->AddParameter<sm::StringParameter>("TargetTag");
        graph->AddParameter<sm::FloatParameter>("AttackRange");
        graph->AddParameter<sm::ObjectParameter>("Target");
        // The pool has to be running before the first unit is made.
        loop.step();
    }
    void TearDown() override {
        battle::CharUnit::charUnitClear();
        loop.world().clock().setTimeScale(1);
    }

    // A started unit of a side with 1000 HP, no defence, no dodge and attack 100.
    CharBattle* unit(const std::string& name, const std::string& tag, engine::Vec3 at = {}) {
        engine::GameObject* g = loop.create(name);
        g->transform()->setPosition(at);
        auto* model = g->addComponent<models::bremto::OvrinChar>();
        model->charType = models::bremto::OvrinChar::Type::Monster;
        // The model's side is taken from the tag, so both agree when the unit starts.
        model->isEnumy = tag == "Enumy";
        g->addComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
        auto* u = g->addComponent<CharBattle>();
        g->setTag(tag);
        loop.step();
        // Set after the start, so these values stand. With defence 0 a hit of 100 arrives as 100,
        // and the intake's variance turns it into 90 to 110, the bounds used in many tests below.
        u->setParameters({"hp", "1000", "att", "100", "def", "0", "mdef", "0"});
        return u;
    }
    // Sets the graph parameter from which the attack reads its target. The cast to engine::Object*
    // picks the object form of Value.
    static void aim(CharBattle* attacker, CharBattle* target) {
        attacker->setParameter("Target", engine::Value(static_cast<engine::Object*>(target->gameObject())));
    }
    // A live stage controller on "BattleMapRoot" that sets nothing up (a plunder map).
    battle::BattleStage* stageWithoutSetUp() {
        auto* stage = loop.create("BattleMapRoot")->addComponent<battle::BattleStage>();
        // Has to be set before the step, because the stage chooses its set-up when it starts.
        stage->isPlunderMap = true;
        loop.step();
        stage->stopRoutine("PillageSetUp");  // a bare map: no plunder set-up either
        return stage;
    }
    // HP missing from the maximum; above the maximum for a unit that is below zero.
    static int lost(CharBattle* u) { return u->getMaxHp() - u->getCurHp(); }
    // Writes the HP directly instead of calling sendHeal, so that no heal label gets into the
    // lists.
    static void heal(CharBattle* u) { u->stats.curHp = u->stats.hp; }

    engine::TestLoop loop;
    std::shared_ptr<sm::StateMachine> graph = std::make_shared<sm::StateMachine>();
};

// A hit of 100 on defence 50 splits into 10 that pass and 90 - 50 = 40, together 50. The last
// argument is the roll between the two ends of the minimum and has no effect here.
TEST(DamageFormula, AmountsBeforeTheIntake) {
    // A tenth always goes through; the armoured rest never falls below 5 % to 10 % of the hit.
    EXPECT_EQ(DamageFormula::mitigated(100, 50, 0.0f), 50);
    EXPECT_EQ(DamageFormula::mitigated(100, 50, 1.0f), 50);
    // The armoured part would be 90 - 90 = 0, so the minimum takes over: 10 + 5 = 15 with roll 0
    // and 10 + 10 = 20 with roll 1.
    EXPECT_EQ(DamageFormula::mitigated(100, 90, 0.0f), 15);
    EXPECT_EQ(DamageFormula::mitigated(100, 90, 1.0f), 20);
    // A hit of 1 is lost to rounding and comes out as 0; it is the variance that turns it into 1
    // later.
    EXPECT_EQ(DamageFormula::mitigated(1, 0, 1.0f), 0);
    // A critical hit is one and a half times the amount left after defence: 50 becomes 75.
    EXPECT_EQ(DamageFormula::critical(DamageFormula::mitigated(100, 50, 0.5f)), 75);
    // The first part of a skill ignores the defence and the second is reduced by it, but not below
    // 0: 30 + 0 = 30, and with 80 in the second part 30 + 30 = 60.
    EXPECT_EQ(DamageFormula::skill({30, 20}, 50), 30);
    EXPECT_EQ(DamageFormula::skill({30, 80}, 50), 60);
    // A critical skill doubles the sum, where a normal critical hit adds half: (0 + 50) × 2 = 100.
    EXPECT_EQ(DamageFormula::skillCritical({0, 100}, 50), 100);
    // The variance spares instant kills and negative amounts, and takes at least 1.
    EXPECT_EQ(DamageFormula::varied(DamageFormula::kInstantKill, 0.9f), DamageFormula::kInstantKill);
    EXPECT_EQ(DamageFormula::varied(-5, 1.1f), -5);
    EXPECT_EQ(DamageFormula::varied(0, 0.9f), 1);
    EXPECT_EQ(DamageFormula::varied(50, 0.9f), 45);
    EXPECT_EQ(DamageFormula::varied(50, 1.1f), 55);
}

TEST_F(DamageTest, EachMessageTakesItsAmountWithinTheVarianceAndItsLabelFactor) {
    struct Case {
        std::string message;
        engine::Value arg;
        int def, mdef;
        int low, high;
        bool doubled;
    };
    // The bounds are the formula's amount times 0.9 and 1.1, cut to whole numbers. Defence 50
    // leaves 50, so 45 to 55; defence 90 leaves 15 to 20, so 13 to 22; the critical 75 gives 67 to
    // 82. getDefAttDamage ignores both defences of 500. The effect damage of 0.1 is a tenth of the
    // 1000 maximum HP. The critical skill is the one case whose label factor is doubled as well.
    const std::vector<Case> cases{
        {"getDamage", engine::Value(100), 50, 0, 45, 55, false},
        {"getDamage", engine::Value(100), 90, 0, 13, 22, false},
        {"getDamageCri", engine::Value(100), 50, 0, 67, 82, false},
        {"getMagicAttDamage", engine::Value(100), 0, 50, 45, 55, false},
        {"getDefAttDamage", engine::Value(100), 500, 500, 90, 110, false},
        {"getDefAttDamageCri", engine::Value(100), 500, 500, 135, 165, false},
        {"skillGetDamage", engine::Value::ofStruct(battle::SkillDamage(30, 20)), 0, 50, 27, 33, false},
        {"skillGetDamageCri", engine::Value::ofStruct(battle::SkillDamage(0, 100)), 0, 50, 90, 110, true},
        {"getEffectDamage", engine::Value(0.1f), 0, 0, 90, 110, false},
        {"getDamage", engine::Value(1), 0, 0, 1, 1, false},
    };
    CharBattle* u = unit("Mob", "Enumy");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message + " def " + std::to_string(c.def));
        // The effective values are set, because those are what the intake uses, not the base def
        // and mdef.
        u->stats.endDef = c.def;
        u->stats.endMdef = c.mdef;
        // The variance is random, so each case is repeated. Healing first keeps the unit alive, as
        // 60 hits of up to 165 would use up its 1000 HP many times over.
        for (int i = 0; i < 60; ++i) {
            heal(u);
            // Cleared per hit, so that the size check below proves one damage label for one hit.
            LabelProbe::factors().clear();
            u->gameObject()->sendMessage(c.message, c.arg, true);
            ASSERT_GE(lost(u), c.low);
            ASSERT_LE(lost(u), c.high);
            ASSERT_EQ(LabelProbe::factors().size(), 1u);
            const float f = LabelProbe::factors()[0];
            if (c.doubled) EXPECT_TRUE(f >= 1.8f && f <= 2.2f) << f;
            else EXPECT_TRUE(f >= 0.9f && f <= 1.1f) << f;
        }
    }
}

TEST_F(DamageTest, AnInstantKillSkipsTheVarianceShowsItsTextAndCanBeDodged) {
    CharBattle* u = unit("Mob", "Enumy");
    unit("Hero", "My");
    // With a dodge chance of 1 even an instant kill misses: no HP lost and just the "Miss!" text.
    u->stats.endDodge = 1.0f;
    u->getDiaDamage(5);
    EXPECT_EQ(u->getCurHp(), 1000);
    EXPECT_EQ(LabelProbe::seen(), (std::vector<std::string>{"text Miss!"}));
    u->stats.endDodge = 0;
    LabelProbe::seen().clear();
    // The argument 5 plays no part in the amount. The exact result shows that no variance was
    // applied, and the label is a text instead of a damage number.
    u->getDiaDamage(5);
    EXPECT_EQ(u->getCurHp(), 1000 - DamageFormula::kInstantKill);
    EXPECT_EQ(u->gameObject()->tag(), "Untagged");
    EXPECT_EQ(LabelProbe::seen(), (std::vector<std::string>{"text 즉사"}));
}

TEST_F(DamageTest, DodgesCastingAndHeals) {
    CharBattle* u = unit("Mob", "Enumy");
    // Dodge 1: every hit of 1 or more is dodged; a hit of 0 is not and still takes 1 HP.
    u->stats.endDodge = 1.0f;
    // The dodge is tested on the amount before the variance. That is why the 0 below passes
    // although the variance then makes it 1.
    u->getDefAttDamage(50);
    EXPECT_EQ(lost(u), 0);
    u->getDefAttDamage(0);
    EXPECT_EQ(lost(u), 1);
    EXPECT_EQ(LabelProbe::seen(), (std::vector<std::string>{"text Miss!", "damage 1"}));
    // Casting: no HP lost, a dodge still shows.
    u->isSkillUesing = true;
    LabelProbe::seen().clear();
    u->getDefAttDamage(50);
    // Without a dodge the second hit during the cast leaves no trace at all: no HP lost and no
    // label, so "Miss!" appears once.
    u->stats.endDodge = 0;
    u->getDefAttDamage(50);
    EXPECT_EQ(lost(u), 1);
    EXPECT_EQ(LabelProbe::seen(), (std::vector<std::string>{"text Miss!"}));
    // Heals cap at the maximum and are never blocked.
    LabelProbe::seen().clear();
    // Only 1 HP is missing, yet the label shows the full 500 that was sent. The unit is still
    // casting here, which stops hits but not heals.
    u->sendHeal(500);
    EXPECT_EQ(u->getCurHp(), 1000);
    EXPECT_FLOAT_EQ(u->iconHp, 1.0f);
    EXPECT_EQ(LabelProbe::seen(), (std::vector<std::string>{"heal 500"}));
}

TEST_F(DamageTest, AFailedInstantKillRollLetsTheHitAndTheOtherEffectsThrough) {
    CharBattle* hero = unit("Hero", "My");
    CharBattle* mob = unit("Mob", "Enumy", {1, 0, 0});
    aim(hero, mob);
    // Kill chance 0, then defence-ignoring for sure: the hit lands at full strength.
    mob->stats.endDef = 1000;
    // The last number is the chance. The effects are rolled one by one, and a failed kill must not
    // end the rolls before the second effect.
    hero->attackEffectList = {battle::AttackEffect("10023001", 23, 0.0f), battle::AttackEffect("10014001", 14, 1.0f)};
    hero->sendDamage();
    EXPECT_GE(lost(mob), 90);
    EXPECT_LE(lost(mob), 110);
    EXPECT_EQ(mob->gameObject()->tag(), "Enumy");
    // A kill chance of 1 kills and sends nothing else.
    hero->attackEffectList = {battle::AttackEffect("10023001", 23, 1.0f)};
    hero->sendDamage();
    EXPECT_EQ(mob->gameObject()->tag(), "Untagged");
    // The bound leaves room for the HP the mob had already lost to the first hit.
    EXPECT_LT(mob->getCurHp(), -99'000'000);
}

TEST_F(DamageTest, TheSplashHitsAtMostTwoMoreEnemiesInRangeNeverTheTarget) {
    CharBattle* hero = unit("Hero", "My");
    CharBattle* target = unit("Target", "Enumy", {1, 0, 0});
    // All three stand within 3 of the hero, at distances 1, 2 and about 1.4, so there is one more
    // candidate than the splash may take.
    std::vector<CharBattle*> near{unit("A", "Enumy", {0, 0, 1}), unit("B", "Enumy", {0, 0, 2}), unit("C", "Enumy", {1, 0, 1})};
    CharBattle* far = unit("Far", "Enumy", {9, 0, 0});
    CharBattle* friendNear = unit("Friend", "My", {0, 0, -1});
    aim(hero, target);
    // A scale of 3 counts the target itself, which leaves two further enemies.
    hero->attackScale = 3;
    hero->attRange = 3;
    hero->sendDamage();
    // The target takes the full hit alone; a splash on top could push it above 110.
    EXPECT_GE(lost(target), 90);
    EXPECT_LE(lost(target), 110);
    int splashed = 0;
    // Which two are hit is left open, so the test counts them instead of naming them.
    for (CharBattle* u : near) {
        if (lost(u) == 0) continue;
        ++splashed;
        EXPECT_GE(lost(u), 1);  // int(100 × [0.1, 0.3]) through the intake
        EXPECT_LE(lost(u), 33);
    }
    // Exactly two, since more than two candidates are in range.
    EXPECT_EQ(splashed, 2);
    EXPECT_EQ(lost(far), 0);
    EXPECT_EQ(lost(friendNear), 0);
}

TEST_F(DamageTest, ARangedShotCarriesTheMessageOfItsState) {
    // The shot is loaded by its name from this prefab, so the file and both managers have to be
    // there before the first attack.
    loop.writeContent("Resources/QD/Prefab/30000001.prefab", R"({"name": "30000001", "components": [{"type": "RangeObjectDespawn"}]})");
    loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
    loop.create("BattleUnitPool")->addComponent<battle::BattleUnitPoolManager>();
    loop.step();
    struct Case {
        std::string name;
        bool defAtt;
        float pdie, cri;
        CharBattle::CharActionType kind;
        std::string expected;
    };
    using K = CharBattle::CharActionType;
    // The cases show the order of precedence: ignored defence wins over a certain kill, a kill
    // over a critical hit, which only changes its message to the critical form, and a plain hit
    // comes last. The amount stays at the raw attack of 100, because the receiver applies the
    // defence.
    const std::vector<Case> cases{
        {"defence ignored", true, 1, 0, K::Attack, "getDefAttDamage 100"},
        {"instant kill", false, 1, 1, K::Attack, "getDiaDamageCri 100"},
        {"magic", false, 0, 0, K::MagicAttack, "getMagicAttDamage 100"},
        {"critical", false, 0, 1, K::Attack, "getDamageCri 100"},
        {"plain", false, 0, 0, K::Attack, "getDamage 100"},
    };
    CharBattle* archer = unit("Archer", "Enumy");
    // A weapon with an object name turns the attack into a shot; the other units of these tests
    // have no weapon component and hit directly.
    archer->gameObject()->addComponent<models::bremto::WeaponSupport>()->setObjectName("30000001");
    engine::GameObject* target = loop.create("Target");
    target->transform()->setPosition({1.2f, 0, 0});
    auto* probe = target->addComponent<ShotProbe>();
    archer->setParameter("Target", engine::Value(static_cast<engine::Object*>(target)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probe->seen.clear();
        archer->stats.isDefAttState = c.defAtt;
        archer->stats.pdieAtt = c.pdie;
        archer->stats.endCri = c.cri;
        archer->actionType = c.kind;
        archer->sendDamage();
        // 90 steps are 1.5 seconds. The shot has to be back before the next case changes the
        // archer's state and fires again.
        loop.step(90);  // the flight, the impact and the shot back in the pool
        EXPECT_EQ(probe->seen, (std::vector<std::string>{c.expected}));
    }
}

TEST_F(DamageTest, AHitRecordsAnOwnHerosHpAndPoolsItsEffectFor4Seconds) {
    // The table is static and may hold entries of an earlier test.
    battle::BattleStage::HeroHpSet().clear();
    engine::GameObject* g = loop.create("13021005");
    g->addComponent<models::MorvaneCharacters>()->charType = models::bremto::OvrinChar::Type::Character;
    g->addComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
    auto* hero = g->addComponent<CharBattle>();
    g->setTag("My");
    loop.step();
    hero->setParameters({"hp", "500", "def", "0"});
    hero->getDefAttDamage(100);
    // The entry is counted before it is read, because operator[] would add a missing key and hide
    // the failure.
    ASSERT_EQ(battle::BattleStage::HeroHpSet().count(2), 1u);
    EXPECT_EQ(battle::BattleStage::HeroHpSet()[2], hero->getCurHp());
    auto* pool = engine::pool::Pool::shared(loop.world());
    // Counts by name among the objects now out of the pool, as the label of the hit is spawned
    // from the same pool.
    auto effects = [&] {
        int n = 0;
        for (auto* t : pool->spawned()) n += t->gameObject()->name() == "Damage01";
        return n;
    };
    EXPECT_EQ(effects(), 1);
    // At 60 steps a second the 4 seconds are 240 steps: after 235 the effect is still there, after
    // 245 it is back in the pool.
    loop.step(60 * 4 - 5);
    EXPECT_EQ(effects(), 1);
    loop.step(10);
    EXPECT_EQ(effects(), 0);
}

TEST_F(DamageTest, AnEnemyMonsterTauntsOnAboutOneHitInSeventeen) {
    CharBattle* mob = unit("Mob", "Enumy");
    mob->monText = {"t0", "t1", "t2", "t3", "t4", "t5"};
    // The mob has no target, so the attacks do no damage; the taunt does not depend on a hit.
    for (int i = 0; i < 1000; ++i) mob->sendDamage();
    const auto taunts = std::count_if(LabelProbe::seen().begin(), LabelProbe::seen().end(),
                                      [](const std::string& s) { return s.rfind("text t", 0) == 0; });
    // One in seventeen gives about 59 of 1000. The tolerance of 25 is more than three times the
    // standard deviation of about 7, so chance alone rarely breaks the test.
    EXPECT_NEAR(static_cast<double>(taunts), 60.0, 25.0);
    // An own monster model does not taunt.
    LabelProbe::seen().clear();
    CharBattle* own = unit("Pet", "My");
    own->monText = mob->monText;
    // At the enemy's rate 300 attacks would bring about 18 taunts, so an empty list is no
    // accident.
    for (int i = 0; i < 300; ++i) own->sendDamage();
    EXPECT_TRUE(LabelProbe::seen().empty());
}

TEST_F(DamageTest, AHealingCastleWeaponHealsItsOwnSideInRangeButNotTowers) {
    CharBattle* tower = unit("castleweapon1", "Enumy");
    tower->isCastleWeapon = true;
    tower->actionType = CharBattle::CharActionType::heal;
    tower->attRange = 3;
    CharBattle* near = unit("Near", "Enumy", {2, 0, 0});
    CharBattle* far = unit("Far", "Enumy", {5, 0, 0});
    CharBattle* otherTower = unit("castleweapon2", "Enumy", {1, 0, 0});
    otherTower->isCastleWeapon = true;
    CharBattle* foe = unit("Foe", "My", {1, 0, 0});
    // Half of the maximum, so that a heal of 120 is not cut off and would show on any of the four.
    for (CharBattle* u : {near, far, otherTower, foe}) u->stats.curHp = 500;
    tower->stats.endAtt = 120;
    tower->sendDamage();
    // 500 + 120 exactly: heals have no variance. The amount comes from the healer's effective
    // attack.
    EXPECT_EQ(near->getCurHp(), 620);
    EXPECT_EQ(far->getCurHp(), 500);
    EXPECT_EQ(otherTower->getCurHp(), 500);
    EXPECT_EQ(foe->getCurHp(), 500);
}

TEST_F(DamageTest, CastleAttackDoublesOnlyOnCastleWeaponsAndACastIsOnlyLogged) {
    CharBattle* hero = unit("Hero", "My");
    CharBattle* tower = unit("castleweapon1", "Enumy", {1, 0, 0});
    tower->isCastleWeapon = true;
    hero->actionType = CharBattle::CharActionType::CastleWeaponAttack;
    aim(hero, tower);
    // An attack of 10 is doubled to 20 against a castle weapon, so 18 to 22 after the variance;
    // below, the same target without the flag takes 9 to 11.
    hero->stats.endAtt = 10;
    hero->sendDamage();
    EXPECT_GE(lost(tower), 18);
    EXPECT_LE(lost(tower), 22);
    tower->isCastleWeapon = false;
    heal(tower);
    hero->sendDamage();
    EXPECT_GE(lost(tower), 9);
    EXPECT_LE(lost(tower), 11);
    heal(tower);
    hero->isSkillUesing = true;
    // Emptied right before the attack, so that the logged line can only come from this call.
    engine::log::clearCaptured();
    hero->sendDamage();
    EXPECT_EQ(lost(tower), 0);
    EXPECT_TRUE(engine::log::capturedContains("A"));
}

TEST_F(DamageTest, DeathUntagsResetsLeavesTheGroupAndHappensOnce) {
    CharBattle* mob = unit("Mob", "Enumy");
    unit("Hero", "My");
    // A second living enemy keeps the round going, so the mob dies the ordinary way and its
    // despawn is scheduled.
    unit("Other", "Enumy", {3, 0, 0});
    auto group = std::make_shared<battle::CharUnit>();
    // Index and side have to be set before charUnitAdd, which files the group under "E4".
    group->setUnitIndex(4);
    group->setIsEnumy(true);
    ASSERT_TRUE(battle::CharUnit::charUnitAdd(group));
    group->patDic.push_back(engine::Ref<battle::StatParticipant>(mob));  // a monster leaves as a member
    mob->charUnitKey = "E4";
    // A leftover buff and a running battle flag, both of which the death has to clear.
    mob->buffKeyList->push_back("x_1");
    mob->setParameter("isBattle", true);
    mob->getDefAttDamage(5000);
    EXPECT_EQ(mob->gameObject()->tag(), "Untagged");
    EXPECT_TRUE(mob->buffKeyList->empty());
    EXPECT_FALSE(*mob->gameObject()->getComponent<sm::StateMachineBehaviour>()->executingStateMachine->GetPrameter("isBattle")->Boxed().get<bool>());
    // The mob was the only member and there is no leader, so the group goes with it.
    EXPECT_EQ(battle::CharUnit::getCharUnit("E4"), nullptr);
    // The removal of the object and of its HP display are both delayed calls, so right after the
    // death they are only pending.
    EXPECT_TRUE(mob->isInvoking("GOdespawn"));
    EXPECT_TRUE(mob->isInvoking("hpSetEnd"));
    // A dead unit keeps taking hits but shows nothing and does not die again.
    LabelProbe::seen().clear();
    const int hp = mob->getCurHp();
    mob->getDefAttDamage(50);
    EXPECT_LT(mob->getCurHp(), hp);
    EXPECT_TRUE(LabelProbe::seen().empty());
}

TEST_F(DamageTest, TheLastEnemysDeathFollowsThePendingWaves) {
    struct Case {
        std::string name;
        std::vector<int> waves;  // pending spawn times
        bool slowMotion, despawns;
        std::vector<int> after;
    };
    // If a wave is already due (time 0), the list stays as it is and the body does not despawn
    // yet. If all waves are still to come, the nearest ones are brought forward: of 7, 5 and 5
    // both fives become 0 and the 7 stays. Without a wave the round is won and the clock slows
    // down.
    const std::vector<Case> cases{
        {"a due wave", {0, 7}, false, false, {0, 7}},
        {"later waves", {7, 5, 5}, false, true, {7, 0, 0}},
        {"no wave", {}, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* map = loop.create("BattleMapRoot");
        auto* stage = map->addComponent<battle::BattleStage>();
        // Set before the step that starts the stage, as in stageWithoutSetUp.
        stage->isPlunderMap = true;  // no set-up
        loop.step();
        stage->stopRoutine("PillageSetUp");  // a bare map: no plunder set-up either
        for (size_t i = 0; i < c.waves.size(); ++i)
            stage->charUnitTimeGenDataList.emplace_back(static_cast<int>(i), "m", 1, c.waves[i]);
        CharBattle* hero = unit("Hero", "My");
        CharBattle* mob = unit("Mob", "Enumy");
        mob->getDefAttDamage(5000);
        EXPECT_EQ(mob->isInvoking("GOdespawn"), c.despawns);
        std::vector<int> times;
        for (const auto& w : stage->charUnitTimeGenDataList) times.push_back(w.MonGenTime());
        EXPECT_EQ(times, c.after);
        // Gives the slow motion a few steps to reach the clock before the time scale is read.
        loop.step(3);
        if (c.slowMotion) EXPECT_LT(loop.world().clock().timeScale(), 0.2);
        else EXPECT_DOUBLE_EQ(loop.world().clock().timeScale(), 1.0);
        // Undoes the slow motion, since the cases share one clock.
        loop.world().clock().setTimeScale(1);
        // Removed at once, so that the next case finds neither units of this one nor a second
        // BattleMapRoot.
        loop.world().destroyImmediate(mob->gameObject());
        loop.world().destroyImmediate(hero->gameObject());
        loop.world().destroyImmediate(map);
        loop.step();
    }
}

TEST_F(DamageTest, TheLastOwnUnitsDeathEndsTheStageAndAHeroAtZeroDiesQuietly) {
    engine::GameObject* map = loop.create("BattleMapRoot");
    auto* stage = map->addComponent<battle::BattleStage>();
    stage->isPlunderMap = true;
    loop.step();
    stage->stopRoutine("PillageSetUp");  // a bare map: no plunder set-up either
    CharBattle* hero = unit("Hero", "My");
    unit("Mob", "Enumy");
    engine::log::clearCaptured();
    // The hero is the only own unit, so this death leaves the side empty.
    hero->getDefAttDamage(5000);
    // The stage's end routine runs.
    EXPECT_EQ(stage->runningRoutines("endEvent"), 1u);

    // A hero starting a round at 0 HP dies by a hit of 1 without the round-end rules.
    CharBattle* late = unit("Late", "My");
    // The HP are put to 0 by hand, as after a round that left the hero with nothing; hpSet then
    // finds them at the start of the next.
    late->stats.curHp = 0;
    late->hpSet();
    EXPECT_EQ(late->gameObject()->tag(), "Untagged");
    // The HP set-up still counts as finished, although the unit died during it.
    EXPECT_TRUE(late->isHpSetEnd);
    EXPECT_TRUE(late->isInvoking("hpSetEnd"));
}

// The round-end check counts only active participants: "Boss" is an enemy like "Enumy", a dead
// ("Untagged") or inactive unit counts for nobody, and no own unit left ends the stage.
TEST_F(DamageTest, TheRoundEndCheckCountsActiveSidesAndEndsTheStageWithoutOwnUnits) {
    // SetUp registers only the tags of the two sides, so this one has to be added before a unit
    // can carry it.
    loop.world().tags().addTag("Boss");
    struct Member {
        const char* tag;
        bool active;
    };
    struct Case {
        std::string name;
        std::vector<Member> members;
        bool enemiesGone, stageEnds;
    };
    // With nobody left on either side the enemies count as gone and the stage does not end: the
    // missing own side matters only while an enemy is still active.
    const std::vector<Case> cases{
        {"both sides", {{"My", true}, {"Enumy", true}}, false, false},
        {"only own units", {{"My", true}, {"My", true}}, true, false},
        {"a boss is an enemy", {{"My", true}, {"Boss", true}}, false, false},
        {"an inactive enemy is gone", {{"My", true}, {"Enumy", false}}, true, false},
        {"no own unit", {{"Enumy", true}, {"My", false}}, false, true},
        {"a dead own unit is none", {{"Untagged", true}, {"Boss", true}}, false, true},
        {"nobody", {{"Untagged", true}}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        battle::BattleStage* stage = stageWithoutSetUp();
        engine::GameObject* map = stage->gameObject();
        std::vector<CharBattle*> units;
        for (const auto& m : c.members) {
            // Made as an own unit and given its tag afterwards. The model was set up for "My", so
            // the enemy cases show that the check goes by the tag.
            CharBattle* u = unit("Unit" + std::to_string(units.size()), "My");
            u->gameObject()->setTag(m.tag);
            // Switched off only after the start, so an inactive member is a complete unit that
            // merely does not count.
            u->gameObject()->setActive(m.active);
            units.push_back(u);
        }
        // Any unit can run the check for both sides; in the last case the caller itself is dead.
        EXPECT_EQ(units.front()->battleUnitChack(), c.enemiesGone);
        EXPECT_EQ(stage->runningRoutines("endEvent"), c.stageEnds ? 1u : 0u);
        // Units and stage go before the next case, because the check counts whatever is active in
        // the world.
        for (CharBattle* u : units) loop.world().destroyImmediate(u->gameObject());
        loop.world().destroyImmediate(map);
        loop.step();
    }
}

}  // namespace

}  // namespace tests
