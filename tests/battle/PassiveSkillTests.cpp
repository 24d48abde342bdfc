// Passive skills at the battle start: the stat raises of "buffextrardinary" codes 91 to 98 on
// base and end values, who receives a passive by its target code, on-hit effects for every other
// code (an instant-kill chance on normal hits), and later rounds without passive lists.
#include "SkillFixture.h"
#include "battle/AttackEffect.h"
#include "battle/CharBattle.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "models/MorvaneCharacters.h"
#include "shell/AutoXmlParser.h"
#include "shell/StatMap.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using battle::CharBattle;

namespace tests {

// Counts the normal hits and instant kills that reach a unit.
class HitCounter : public engine::Behaviour {
public:
    // The tests call neither counting method themselves, so the counts depend on hits being
    // delivered under the names registered here.
    static void describe(engine::TypeInfo<HitCounter>& t);
    void getDamage(int) { ++normal; }
    void getDiaDamage(int) { ++kills; }
    int normal = 0;
    int kills = 0;
};

void HitCounter::describe(engine::TypeInfo<HitCounter>& t) {
    t.base<engine::Behaviour>();
    t.method("getDamage", &HitCounter::getDamage);
    t.method("getDiaDamage", &HitCounter::getDiaDamage);
}

}  // namespace tests

// Stands at global scope, which is why the type name is qualified and the namespace is closed
// before it and opened again after it.
ENGINE_COMPONENT_NAMED(tests::HitCounter, "HitCounter")

namespace tests {

namespace {

using PassiveSkillTest = SkillFixture;

// Whole-number stats drop the fraction after the raise: 155 × 1.1 = 170.5 gives 170, 155 × 0.5 =
// 77.5 gives 77 and 10 × 1.25 = 12.5 gives 12. Attack speed has a floor instead: 200 × 0.8 = 160
// stands, but 110 × 0.8 = 88 is lifted to 100.
TEST_F(PassiveSkillTest, StatCodesRaiseBaseAndEndValues) {
    struct Case {
        std::string effect;
        float before;
        float after;  // the stat's base and end value afterwards
        float attackCool;  // 0: not checked
    };
    // 5091 +10 % attack, 5092 −50 % magic, 5093 +25 % defence, 5094 +100 % magic defence,
    // 5095 20 % faster attacks (never below 100), 5096 +0.05 dodge, 5097 +0.3 critical, 5098 +0.2
    // resistance.
    const std::vector<Case> cases{
        {"5091", 155, 170, 0}, {"5092", 155, 77, 0},   {"5093", 10, 12, 0},    {"5094", 33, 66, 0},
        {"5095", 200, 160, 2.4f}, {"5095", 110, 100, 1.8f}, {"5096", 0.1f, 0.15f, 0}, {"5097", 0.1f, 0.4f, 0},
        {"5098", 0, 0.2f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect + " on " + std::to_string(c.before));
        CharBattle* u = unit("15000001", "My");
        battle::BattleStats& s = u->stats;
        // Drops the leading "50", so "5095" becomes "95". This merely picks the fields to check;
        // the unit itself is given the full index.
        const std::string code = c.effect.substr(2);
        // One pair is filled per case, the whole-number one for 91 to 94 or the float one for 95
        // to 98. The checks below branch on ibase and then use its partner, so a new code must set
        // both pointers of a pair.
        float* base = nullptr;
        float* end = nullptr;
        int* ibase = nullptr;
        int* iend = nullptr;
        if (code == "91") ibase = &s.att, iend = &s.endAtt;
        if (code == "92") ibase = &s.mag, iend = &s.endMag;
        if (code == "93") ibase = &s.def, iend = &s.endDef;
        if (code == "94") ibase = &s.mdef, iend = &s.endMdef;
        if (code == "95") base = &s.attspeed, end = &s.endAttSpeed;
        if (code == "96") base = &s.dodge, end = &s.endDodge;
        if (code == "97") base = &s.cri, end = &s.endCri;
        if (code == "98") base = &s.res, end = &s.endRes;
        // Just the base value is prepared. The end value has to be brought up to date by
        // addPassiveBuffEffect, with no separate recompute called here.
        if (ibase) *ibase = static_cast<int>(c.before);
        if (base) *base = c.before;
        u->addPassiveBuffEffect(c.effect);
        if (ibase) {
            EXPECT_EQ(*ibase, static_cast<int>(c.after));
            EXPECT_EQ(*iend, static_cast<int>(c.after));
        } else {
            EXPECT_FLOAT_EQ(*base, c.after);
            EXPECT_FLOAT_EQ(*end, c.after);
        }
        if (c.attackCool > 0) {
            EXPECT_FLOAT_EQ(*param(u, "attackCool").get<float>(), c.attackCool);
        }
        // A stat code is used up by the raise and must not also be kept as an on-hit effect.
        EXPECT_TRUE(u->attackEffectList.empty());
        u->gameObject()->setActive(false);
    }
}

// Raises build on the already raised and truncated base: 155 becomes 170, then 170 × 1.1 = 187.
// Adding both percentages to the first base would give 155 × 1.2 = 186, so the figure tells the
// two ways apart.
TEST_F(PassiveSkillTest, TwoUnitsCodeFivePassivesBothRaiseEveryOwnUnit) {
    CharBattle* a = unit("13010001", "My", {}, Kind::Hero, "U0");
    CharBattle* b = unit("11000001", "My", {}, Kind::Monster, "U1");
    CharBattle* enemy = unit("15000001", "Enumy");
    for (CharBattle* u : {a, b, enemy}) u->stats.att = 155;
    a->passiveEffectList = {"5091"};
    a->passiveEffectTargetIndexList = {5};
    b->passiveEffectList = {"5091"};
    b->passiveEffectTargetIndexList = {5};
    // One call from one unit has to reach the other group too; b has not applied its own passive
    // at this point.
    a->passiveEffect();
    EXPECT_EQ(a->stats.att, 170);
    EXPECT_EQ(b->stats.att, 170);
    b->passiveEffect();
    EXPECT_EQ(a->stats.att, 187);
    EXPECT_EQ(b->stats.endAtt, 187);
    EXPECT_EQ(enemy->stats.att, 155);
    // The raise lasts through the next recompute from base values.
    a->buffEffectUpdate(nullptr);
    EXPECT_EQ(a->stats.endAtt, 187);
}

// Read from the table: 1 is the owner, 2 the heroes of the own side, 3 the followers of the
// owner's group, 4 the followers of the whole own side and 5 everyone on that side. Codes 6 and 0
// reach nobody.
TEST_F(PassiveSkillTest, EachTargetCodeReachesItsReceivers) {
    struct Case {
        int code;
        std::vector<bool> raised;  // hero, its follower, another group's hero, another's follower, enemy
    };
    const std::vector<Case> cases{
        {1, {true, false, false, false, false}}, {2, {true, false, true, false, false}},
        {3, {false, true, false, false, false}}, {4, {false, true, false, true, false}},
        {5, {true, true, true, true, false}},    {6, {false, false, false, false, false}},
        {0, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        // The order must match the columns of raised. The enemy shares group key "U0" with the
        // owner, so a receiver search that went by the key and ignored the tag would fail for
        // codes 3 and 5.
        std::vector<CharBattle*> units{unit("13010001", "My", {}, Kind::Hero, "U0"),
                                       unit("11000001", "My", {}, Kind::Monster, "U0"),
                                       unit("13020001", "My", {}, Kind::Hero, "U1"),
                                       unit("11000002", "My", {}, Kind::Monster, "U1"),
                                       unit("15000001", "Enumy", {}, Kind::Monster, "U0")};
        for (CharBattle* u : units) u->stats.att = 100;
        // The first unit alone carries a passive, so each raise seen below comes from its single
        // call.
        units[0]->passiveEffectList = {"5091"};
        units[0]->passiveEffectTargetIndexList = {c.code};
        units[0]->passiveEffect();
        for (size_t i = 0; i < units.size(); ++i)
            EXPECT_EQ(units[i]->stats.att, c.raised[i] ? 110 : 100) << units[i]->gameObject()->name();
        // Takes these five out of play, since the next case makes five more in the same world with
        // the same ids, tags and group keys.
        for (CharBattle* u : units) {
            u->gameObject()->setActive(false);
            u->gameObject()->setTag("Untagged");
        }
    }
}

TEST_F(PassiveSkillTest, OtherCodesBecomeOnHitEffectsAndBadRowsGiveNothing) {
    CharBattle* u = unit("13010001", "My", {}, Kind::Hero, "U0");
    u->passiveEffectList = {"5023", "5011", "5091", "nosuch", "50xx"};
    // Runs parallel to the effect list: the code at a position belongs to the effect at that
    // position.
    u->passiveEffectTargetIndexList = {1, 1, 1, 1, 1};
    u->stats.att = 100;
    u->passiveEffect();
    // Five entries leave two effects, in list order. 5091 is spent on the attack value, 100 to
    // 110, and the last two entries add nothing but log text, without stopping the ones before
    // them.
    ASSERT_EQ(u->attackEffectList.size(), 2u);
    EXPECT_EQ(u->attackEffectList[0].Index(), "5023");
    EXPECT_EQ(u->attackEffectList[0].EffectCode(), 23);
    EXPECT_FLOAT_EQ(u->attackEffectList[0].Prate(), 0.1f);
    EXPECT_EQ(u->attackEffectList[1].EffectCode(), 11);
    EXPECT_FLOAT_EQ(u->attackEffectList[1].Prate(), 0.4f);
    EXPECT_EQ(u->stats.att, 110);
    EXPECT_TRUE(engine::log::capturedContains("nosuch"));
    EXPECT_TRUE(engine::log::capturedContains("\"x1\""));
}

TEST_F(PassiveSkillTest, AnInstantKillPassiveStrikesAboutOneNormalHitInTen) {
    CharBattle* u = unit("11000001", "My", {}, Kind::Monster, "U0");
    CharBattle* mob = unit("15000001", "Enumy", {1, 0, 0});
    auto* counter = mob->gameObject()->addComponent<HitCounter>();
    mob->isSkillUesing = true;  // it loses nothing, so every hit finds it alive
    // sendDamage takes no argument; the unit to strike is read from this parameter.
    u->setParameter("Target", engine::Value(static_cast<engine::Object*>(mob->gameObject())));
    u->passiveEffectList = {"5023"};
    u->passiveEffectTargetIndexList = {1};
    u->passiveEffect();
    for (int i = 0; i < 2000; ++i) u->sendDamage();
    // Each strike arrives as exactly one of the two calls, so a kill replaces the normal hit and
    // does not come on top of it.
    EXPECT_EQ(counter->kills + counter->normal, 2000);
    // With a chance of 0.1, 2000 hits give 200 kills on average with a standard deviation of about
    // 13.4. The bounds lie 60 away on either side, roughly 4.5 deviations, so chance alone very
    // rarely fails the test.
    EXPECT_GT(counter->kills, 140);
    EXPECT_LT(counter->kills, 260);
}

TEST_F(PassiveSkillTest, AUnitEnteringALaterRoundHasNoPassivesButKeepsItsRaise) {
    CharBattle* u = unit("13010001", "My", {}, Kind::Hero, "U0");
    u->stats.att = 155;
    u->passiveEffectList = {"5091", "5023"};
    u->passiveEffectTargetIndexList = {1, 1};
    u->passiveEffect();
    ASSERT_EQ(u->attackEffectList.size(), 1u);
    u->gameObject()->setActive(false);  // pooled between rounds, never set up again
    u->gameObject()->setActive(true);
    EXPECT_TRUE(u->passiveEffectList.empty());
    EXPECT_TRUE(u->attackEffectList.empty());
    // Both lists were emptied by the switch off and on, so this call has nothing to apply. Had the
    // passive list survived, the attack would go from 170 to 187 and the instant-kill effect would
    // be back.
    u->passiveEffect();
    EXPECT_EQ(u->stats.att, 170);
    EXPECT_TRUE(u->attackEffectList.empty());
}

// The demo's passive rows in a hero's slots 2 to 4: the attack raise and the instant-kill chance
// for the hero, the defence raise for its group's follower, and the row that needs element 2 and
// weapon kind 1 given only to such a hero.
TEST(DemoPassives, TheDemoRowsRaiseTheHeroAndItsFollower) {
    struct Case {
        std::string element;
        std::array<int, 5> slots;
        int heroAtt, followerDef, mdef;  // from 100; int((1 + 0.15) × 100) is 115 in single precision
        float heroDodge;
        size_t onHit;
    };
    // The second and third cases hold the same slots and differ in the element alone, so the
    // changed magic defence and dodge come from the element condition. A slot of -1 gives nothing,
    // and neither do the first two slots, which are the same in all three cases.
    const std::vector<Case> cases{
        {"1", {99060001, 99060002, 99560001, 99560003, 99560004}, 120, 115, 100, 0.0f, 1},
        {"1", {99060001, 99060002, 99560002, -1, -1}, 100, 100, 100, 0.0f, 0},
        {"2", {99060001, 99060002, 99560002, -1, -1}, 100, 100, 115, 0.1f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("element " + c.element + " slot 2 " + std::to_string(c.slots[2]));
        engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        // The parser may not exist during the first frames, so its instance is tested before its
        // flag. The passives are looked up in the sheets it loads, so reading them earlier would
        // find no rows.
        ASSERT_TRUE(loop.stepUntil([] { return shell::AutoXmlParser::Instance && shell::AutoXmlParser::Instance->isInit; }, 1000));
        engine::GameObject* h = loop.create("13011005");
        h->addComponent<models::MorvaneCharacters>()->charType = models::bremto::OvrinChar::Type::Character;
        auto* hero = h->addComponent<CharBattle>();
        engine::GameObject* f = loop.create("99050010");
        f->addComponent<models::bremto::OvrinChar>()->charType = models::bremto::OvrinChar::Type::Monster;
        auto* follower = f->addComponent<CharBattle>();
        h->setTag("My");
        f->setTag("My");
        loop.step();
        // Set after the step, so that nothing done at start can overwrite the round figures. The
        // shared group key makes the second unit this hero's follower.
        for (CharBattle* u : {hero, follower}) {
            u->charUnitKey = "U1";
            u->stats.att = u->stats.def = u->stats.mdef = 100;
        }
        shell::StatMap map;
        map.put("ElType", c.element);
        map.put("armsType", "1");
        // Reading fills the passive lists from the slots whose conditions the map meets; the stats
        // change in the passiveEffect call that follows, so the order matters.
        hero->readHeroPassives(map, c.slots);
        hero->passiveEffect();
        EXPECT_EQ(hero->stats.att, c.heroAtt);
        EXPECT_EQ(follower->stats.att, 100);
        EXPECT_EQ(hero->stats.def, 100);
        EXPECT_EQ(follower->stats.def, c.followerDef);
        EXPECT_FLOAT_EQ(hero->stats.dodge, c.heroDodge);
        EXPECT_FLOAT_EQ(follower->stats.dodge, 0.0f);
        EXPECT_EQ(hero->stats.mdef, c.mdef);
        // The same expected value as for the hero: the conditional row raises magic defence for
        // both units, while its dodge goes to the hero alone.
        EXPECT_EQ(follower->stats.mdef, c.mdef);
        // Stops the test on a wrong size, because the lines below index the first element.
        ASSERT_EQ(hero->attackEffectList.size(), c.onHit);
        if (c.onHit == 0) continue;
        // The effect carries its own index, which is none of the five slot numbers: a slot names a
        // passive row, and that row leads to the effect.
        EXPECT_EQ(hero->attackEffectList[0].Index(), "10023001");
        EXPECT_EQ(hero->attackEffectList[0].EffectCode(), 23);
        EXPECT_FLOAT_EQ(hero->attackEffectList[0].Prate(), 0.1f);
    }
}

}  // namespace

}  // namespace tests
