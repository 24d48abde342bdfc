// A hero skill's hit frame: the damage and heal records a row makes of the caster's stats, who
// is reached around the skill point, what the boss's hit proxies and the own side get, the hit
// effect, one buff per target code, rows whose lists differ in length, and the rally.
#include "SkillFixture.h"
#include "TestParticipant.h"
#include "battle/BattleStats.h"
#include "battle/CharBattle.h"
#include "battle/SkillDamage.h"
#include "battle/SkillHit.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "shell/Char.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using battle::CharBattle;
using battle::SkillDamage;
using battle::SkillHit;

namespace tests {

// A participant that is not an ordinary unit (the boss, its hit proxies): notes the skill hits.
class SkillProbe : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<SkillProbe>& t);
    // Both receivers add the two parts of the damage and note the sum in one list, so a critical
    // hit is recorded like a plain one: SkillDamage(100, 20) becomes 120.
    void skillGetDamage(SkillDamage d) { hits.push_back(d.AbDamage() + d.Damage()); }
    void skillGetDamageCri(SkillDamage d) { hits.push_back(d.AbDamage() + d.Damage()); }
    std::vector<int> hits;
};

void SkillProbe::describe(engine::TypeInfo<SkillProbe>& t) {
    t.base<engine::Behaviour>();
    t.method("skillGetDamage", &SkillProbe::skillGetDamage);
    t.method("skillGetDamageCri", &SkillProbe::skillGetDamageCri);
}

}  // namespace tests

ENGINE_COMPONENT_NAMED(tests::SkillProbe, "SkillProbe")

namespace tests {

namespace {

class SkillHitTest : public SkillFixture {
protected:
    // A registered participant of the given class with a probe for skill hits.
    SkillProbe* other(const std::string& name, const std::string& className, engine::Vec3 at) {
        engine::GameObject* g = loop.create(name);
        g->transform()->setPosition(at);
        auto* p = g->addComponent<TestParticipant>();
        p->kind = className;
        auto* probe = g->addComponent<SkillProbe>();
        g->setTag("Enumy");
        loop.step();
        if (className != "BossChar") p->scriptListAdd();
        return probe;
    }
};

// The stats, and the missing HP of 400, all have different values, so taking the wrong one shows
// in the result.
TEST(SkillHitRecords, TheRatePartBySelector) {
    battle::BattleStats s;
    s.endAtt = 200;
    s.endMag = 300;
    s.endDef = 40;
    s.endMdef = 50;
    s.hp = 1000;
    s.curHp = 600;
    struct Case {
        int selector;
        float rate;
        bool heal;
        int expected;
    };
    // Selectors 1 to 4 multiply endAtt, endMag, endDef and endMdef; 5 takes the current HP (0.1 ×
    // 600 = 60) and 6 the missing HP (0.5 × (1000 − 600) = 200). For 7 the rate is a chance, so 1
    // must kill and 0 must not. As a heal, 5 to 7 give 0, and the unknown selectors 0 and 8 give 0
    // despite their high rate.
    const std::vector<Case> cases{
        {1, 1.5f, false, 300}, {2, 0.5f, false, 150}, {3, 2.0f, false, 80},     {4, 0.3f, false, 15},
        {5, 0.1f, false, 60},  {6, 0.5f, false, 200}, {7, 1.0f, false, 999'999'999}, {7, 0.0f, false, 0},
        {0, 9.0f, false, 0},   {8, 9.0f, false, 0},   {1, 0.5f, true, 100},    {4, 2.0f, true, 100},
        {5, 1.0f, true, 0},    {6, 1.0f, true, 0},    {7, 1.0f, true, 0},      {1, 0.33f, false, 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("selector " + std::to_string(c.selector) + (c.heal ? " heal" : " damage"));
        EXPECT_EQ(SkillHit::ratePart(c.selector, c.rate, s, c.heal), c.expected);
    }
}

// At a chance of 0.2, 2000 casts give 400 kills on average with a standard deviation of about 18.
// The bounds lie 80 away on both sides, more than four deviations, so random failures are very
// rare while a clearly wrong rate still shows.
TEST(SkillHitRecords, TheInstantKillStrikesOnAboutOneCastInFive) {
    battle::BattleStats s;
    int kills = 0;
    for (int i = 0; i < 2000; ++i) {
        const int d = SkillHit::ratePart(7, 0.2f, s, false);
        ASSERT_TRUE(d == 0 || d == 999'999'999) << d;
        if (d) ++kills;
    }
    EXPECT_GT(kills, 320);
    EXPECT_LT(kills, 480);
}

// The row's rate part is 1.5 × 200 = 300, and only this part is lowered by the target's magic
// defence; the absolute 100 arrives whole. endAtt is written after hero(), which sets the stats
// itself.
TEST_F(SkillHitTest, TheRowsDamageOnAnOpponentWithMagicDefence) {
    CharBattle* caster = hero("13010001", 101);
    caster->stats.endAtt = 200;
    CharBattle* mob = unit("15000001", "Enumy", {1, 0, 0});
    mob->stats.endMdef = 50;
    caster->skillEffect();
    // 100 + (300 − 50) = 350 before the intake's ±10 %.
    EXPECT_GE(lost(mob), 315);
    EXPECT_LE(lost(mob), 385);
    EXPECT_EQ(lost(caster), 0);
    EXPECT_TRUE(engine::log::capturedContains("row 0 of \"activeskill\""));
}

TEST_F(SkillHitTest, AnInstantKillSkillHitPassesTheIntakeUnvaried) {
    CharBattle* caster = hero("13010001", 108);
    CharBattle* mob = unit("15000001", "Enumy", {1, 0, 0});
    mob->stats.endMdef = 50;
    caster->skillEffect();
    // The kill value loses the magic defence but gets no ±10 % variation, so the result is exact:
    // 1000 − 999,999,949 = −999,998,949. HP is not held at zero, and the killed unit gives up its
    // side's tag.
    EXPECT_EQ(mob->getCurHp(), 1000 - (999'999'999 - 50));
    EXPECT_EQ(mob->gameObject()->tag(), "Untagged");
}

TEST_F(SkillHitTest, NothingWithoutAGameModelOrASkillBeingCast) {
    struct Case {
        std::string name;
        bool gameModel;
        int slot;
        int key;
    };
    const std::vector<Case> cases{
        {"no game model", false, 0, 101},
        {"no skill cast", true, -1, 101},
        {"a key without a row", true, 0, 999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharBattle* caster = c.gameModel ? hero("13010001", c.key) : unit("15000009", "My", {}, Kind::Monster, "U0");
        caster->skillIndex = c.slot;
        CharBattle* mob = unit("15000001", "Enumy", {1, 0, 0});
        const size_t buffs = buffCount();
        caster->skillEffect();
        EXPECT_EQ(lost(mob), 0);
        EXPECT_EQ(buffCount(), buffs);
        // The scene lasts for the whole test, so both units are put out of play before the next
        // case creates its own pair at the same places.
        caster->gameObject()->setActive(false);
        mob->gameObject()->setActive(false);
        mob->gameObject()->setTag("Untagged");
    }
    // The log is not cleared between cases, so one check after the loop finds the message; the key
    // 999 appears padded to eight digits.
    EXPECT_TRUE(engine::log::capturedContains("00000999"));
}

// Once the unit also has an OvrinChar, curUseSkillIndex wins over the hero's skill slot. It holds
// the full eight-digit key as text, where the slot holds a plain number.
TEST_F(SkillHitTest, AUnitWithBothModelsUsesTheRowOfItsMonsterSkillKey) {
    CharBattle* caster = hero("13010001", 101);
    caster->gameObject()->addComponent<models::bremto::OvrinChar>();
    caster->curUseSkillIndex = "00000107";  // 7 absolute damage instead of the slot's 350
    CharBattle* mob = unit("15000001", "Enumy", {1, 0, 0});
    caster->skillEffect();
    EXPECT_GE(lost(mob), 6);
    EXPECT_LE(lost(mob), 8);
}

TEST_F(SkillHitTest, TheRadiusReachesTaggedParticipantsStrictlyInsideIt) {
    struct Case {
        int radius;
        std::vector<bool> hit;  // at 0, 2.9, exactly 3, 40, untagged at 1
    };
    // The distance must be less than the radius, so the unit at exactly 3 is spared and radius 0
    // misses even the one standing on the point. −1 means no limit, yet the untagged unit stays
    // out.
    const std::vector<Case> cases{{3, {true, true, false, false, false}}, {-1, {true, true, true, true, false}},
                                  {0, {false, false, false, false, false}}};
    CharBattle* caster = hero("13010001", 101, {0, 0, 0});
    // The point lies 10 away from the caster, so measuring from the caster instead would miss A
    // and B at radius 3.
    caster->skillTargetPos = {10, 0, 0};
    std::vector<CharBattle*> mobs{unit("A", "Enumy", {10, 0, 0}), unit("B", "Enumy", {10, 0, 2.9f}),
                                  unit("C", "Enumy", {10, 0, 3}), unit("D", "Enumy", {50, 0, 0}),
                                  unit("E", "Untagged", {11, 0, 0})};
    for (const auto& c : cases) {
        SCOPED_TRACE("radius " + std::to_string(c.radius));
        // One hit takes about 100 of 1000 HP, so no mob dies and loses its tag; refilling the HP
        // is enough to reuse them.
        for (CharBattle* m : mobs) m->stats.curHp = m->stats.hp;
        caster->skillSendDamage(nullptr, c.radius, SkillDamage(100, 0), SkillDamage(), {});
        for (size_t i = 0; i < mobs.size(); ++i) EXPECT_EQ(lost(mobs[i]) > 0, c.hit[i]) << mobs[i]->gameObject()->name();
    }
}

TEST_F(SkillHitTest, TheBossTakesSkillDamageItsHitProxiesNever) {
    CharBattle* caster = hero("13010001", 101);
    SkillProbe* boss = other("15991001", "BossChar", {1, 0, 0});
    SkillProbe* proxy = other("DP", "BossDamageField", {1, 0, 1});
    // Radius −1 rules out distance as the reason why the proxy gets nothing. The probe notes the
    // damage as sent, so 120 is exact.
    caster->skillSendDamage(nullptr, -1, SkillDamage(100, 20), SkillDamage(), {});
    EXPECT_EQ(boss->hits, (std::vector<int>{120}));
    EXPECT_TRUE(proxy->hits.empty());
}

TEST_F(SkillHitTest, TheOwnSideIsHealedOnlyByANonEmptyHealRecordAndNeverDamaged) {
    struct Case {
        std::string name;
        SkillDamage damage, heal;
        int ownGain;  // HP the wounded ally gets back
        bool enemyHurt;
    };
    // A record counts as filled when either part is non-zero, as the rate heal of 1 shows. Heals
    // add both parts without variation, 50 + 100 = 150, so the gain can be compared exactly.
    const std::vector<Case> cases{
        {"heal and damage", SkillDamage(100, 0), SkillDamage(50, 100), 150, true},
        {"damage only", SkillDamage(100, 0), SkillDamage(), 0, true},
        {"heal only", SkillDamage(), SkillDamage(30, 0), 30, false},
        {"rate heal of 1", SkillDamage(), SkillDamage(0, 1), 1, false},
        {"both empty", SkillDamage(0, 0), SkillDamage(0, 0), 0, false},
    };
    CharBattle* caster = hero("13010001", 101);
    CharBattle* ally = unit("11000001", "My", {1, 0, 0}, Kind::Monster, "U0");
    CharBattle* mob = unit("15000001", "Enumy", {0, 0, 1});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ally->stats.curHp = 500;
        mob->stats.curHp = mob->stats.hp;
        caster->skillSendDamage(nullptr, 5, c.damage, c.heal, {});
        EXPECT_EQ(ally->getCurHp(), 500 + c.ownGain);
        EXPECT_EQ(lost(mob) > 0, c.enemyHurt);
        EXPECT_EQ(mob->getCurHp() > mob->getMaxHp(), false);
    }
}

// Row 105 has selectors but yields nothing: selector 7 with rate 0 deals no damage, and selector 5
// gives 0 for a heal. The buff list is handled regardless.
TEST_F(SkillHitTest, BothRecordsEmptyStillHandOutTheBuffs) {
    CharBattle* caster = hero("13010001", 105);
    CharBattle* ally = unit("11000001", "My", {1, 0, 0}, Kind::Monster, "U0");
    CharBattle* mob = unit("15000001", "Enumy", {0, 0, 1});
    ally->stats.curHp = 500;
    caster->skillEffect();
    EXPECT_EQ(ally->getCurHp(), 500);
    EXPECT_EQ(lost(mob), 0);
    ASSERT_EQ(buffCount(), 1u);
    EXPECT_EQ(lastBuffTargets(), (std::vector<std::string>{"13010001", "11000001"}));
    EXPECT_EQ(ally->stats.endDef, 0);  // "900" raises defence by a tenth of 0
    // The defence stays 0 with or without the buff, so this key list is what proves that it
    // arrived.
    EXPECT_EQ(ally->buffKeyList->size(), 1u);
}

TEST_F(SkillHitTest, TheHitEffectBecomesEachDamagedUnitsChild) {
    loop.writeContent("Resources/QD/Prefab/SkillHitFx.prefab", R"({"name": "SkillHitFx"})");
    loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
    loop.step();
    CharBattle* caster = hero("13010001", 106);
    CharBattle* ally = unit("11000001", "My", {1, 0, 0}, Kind::Monster, "U0");
    CharBattle* mob = unit("15000001", "Enumy", {3, 0, 4});
    // With the parent doubled, a child that kept its world scale would end at 0.5, so the
    // localScale of 1 below shows that it is set in the parent's space.
    mob->transform()->setLocalScale({2, 2, 2});
    caster->skillEffect();
    engine::Transform* fx = nullptr;
    for (int i = 0; i < mob->transform()->childCount(); ++i)
        if (mob->transform()->child(i)->gameObject()->name().rfind("SkillHitFx", 0) == 0) fx = mob->transform()->child(i);
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR((fx->position() - mob->transform()->position()).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(fx->localScale().x, 1.0f);
    EXPECT_NEAR(fx->localRotation().w, 1.0f, 1e-6f);
    // The ally is reached by the same cast but healed, and a heal brings no hit effect.
    for (int i = 0; i < ally->transform()->childCount(); ++i)
        EXPECT_NE(ally->transform()->child(i)->gameObject()->name().rfind("SkillHitFx", 0), 0u);
    EXPECT_EQ(ally->getCurHp(), 1000);  // healed 50 + int(0.5 × 100), capped
    EXPECT_GT(lost(mob), 0);
}

// No prefab is written for row 107's effect, so the lookup fails while the row's 7 damage must
// still be dealt.
TEST_F(SkillHitTest, AMissingHitEffectTemplateIsLoggedAndTheHitStillLands) {
    loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
    loop.step();
    CharBattle* caster = hero("13010001", 107);
    CharBattle* mob = unit("15000001", "Enumy", {1, 0, 0});
    caster->skillEffect();
    EXPECT_GT(lost(mob), 0);
    EXPECT_TRUE(engine::log::capturedContains("NoSuchFx"));
}

// Own side: the caster (hero, group U0), another hero (U1), a follower of the caster's group, an
// own monster (U1), an own castle weapon; the other side: a monster (the caster's graph target)
// and a castle weapon. All inside the radius.
TEST_F(SkillHitTest, EachBuffTargetCodeSelectsItsCandidates) {
    struct Case {
        std::string code;
        std::vector<std::string> receivers;
    };
    // Receivers are compared in order, which is the order the units are created in below, so
    // moving a unit() call changes what codes 5 and 9 must list. Code 5 covers the own side
    // without its castle weapon, 7 the enemies without theirs, 8 just the own castle weapon, and 9
    // everyone. Codes −1 and 0 choose nobody.
    const std::vector<Case> cases{
        {"1", {"13010001"}},
        {"2", {"13010001", "13020001"}},
        {"3", {"11000001"}},
        {"4", {"15000001"}},
        {"5", {"13010001", "13020001", "11000001", "15000001"}},
        {"6", {"15000002"}},
        {"7", {"15000002"}},
        {"8", {"15090001"}},
        {"9", {"13010001", "13020001", "11000001", "15000001", "15090001", "15000002", "15090002"}},
        {"-1", {}},
        {"0", {}},
    };
    CharBattle* caster = hero("13010001", 101);
    unit("13020001", "My", {1, 0, 0}, Kind::Hero, "U1");
    unit("11000001", "My", {0, 0, 1}, Kind::Monster, "U0");
    unit("15000001", "My", {-1, 0, 0}, Kind::Monster, "U1");
    unit("15090001", "My", {0, 0, -1}, Kind::Monster, "")->isCastleWeapon = true;
    CharBattle* enemy = unit("15000002", "Enumy", {1, 0, 1}, Kind::Monster, "E1");
    unit("15090002", "Enumy", {-1, 0, -1}, Kind::Monster, "")->isCastleWeapon = true;
    // Code 6 picks its receiver through this parameter; the next test leaves it unset and gets
    // nobody.
    caster->setParameter("Target", engine::Value(static_cast<engine::Object*>(enemy->gameObject())));
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + c.code);
        const size_t before = buffCount();
        caster->skillSendDamage(nullptr, 5, SkillDamage(), SkillDamage(), {{c.code, "900"}});
        ASSERT_EQ(buffCount(), before + 1);  // a buff even when nobody is selected
        EXPECT_EQ(lastBuffTargets(), c.receivers);
    }
}

TEST_F(SkillHitTest, BuffPairsWithoutIndexOrCandidates) {
    CharBattle* caster = hero("13010001", 101);
    unit("15000002", "Enumy", {1, 0, 0});
    // Index "-1" makes no buff; a code "6" without a graph target and a caster outside the
    // radius still make theirs, with nobody in them.
    caster->skillSendDamage(nullptr, 5, SkillDamage(), SkillDamage(), {{"7", "-1"}, {"6", "900"}});
    ASSERT_EQ(buffCount(), 1u);
    EXPECT_TRUE(lastBuffTargets().empty());
    // The caster, at the origin, is now 20 away from the point with a radius of 5, so even code 1
    // leaves it out.
    caster->skillTargetPos = {20, 0, 0};
    caster->skillSendDamage(nullptr, 5, SkillDamage(), SkillDamage(), {{"1", "901"}});
    ASSERT_EQ(buffCount(), 2u);
    EXPECT_TRUE(lastBuffTargets().empty());
}

TEST_F(SkillHitTest, BuffListsOfDifferentLengthsUseTheShorterAndAreLogged) {
    struct Case {
        std::string targets, indices;
        std::vector<std::pair<std::string, std::string>> pairs;
        bool logged;
    };
    // Entries pair up by position and the longer list loses its tail. An index of "-1" still makes
    // a pair here and is passed over only when the buffs are made. Lists of equal length log
    // nothing.
    const std::vector<Case> cases{
        {"1/5/7", "900/901", {{"1", "900"}, {"5", "901"}}, true},
        {"1", "900/901", {{"1", "900"}}, true},
        {"1/7", "900/-1", {{"1", "900"}, {"7", "-1"}}, false},
        {"-1", "-1", {{"-1", "-1"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targets + " | " + c.indices);
        engine::log::clearCaptured();
        EXPECT_EQ(SkillHit::pairs(c.targets, c.indices, "00000102"), c.pairs);
        EXPECT_EQ(engine::log::capturedContains("00000102"), c.logged);
    }
    // Through the hit frame: two buffs, the row named in the log.
    engine::log::clearCaptured();
    CharBattle* caster = hero("13010001", 102);
    unit("15000002", "Enumy", {1, 0, 0});
    caster->skillEffect();
    // Row 102 pairs 1 with 900 and 5 with 901; code 7 has no partner, so the enemy gets no buff.
    EXPECT_EQ(buffCount(), 2u);
    EXPECT_EQ(lastBuffTargets(), (std::vector<std::string>{"13010001"}));
    EXPECT_TRUE(engine::log::capturedContains("\"ibufftarget\" has 3 entries and \"irestoration\" 2"));
}

// Registry positions: 0 the hero, 1 and 2 followers, 3 an enemy, 4 to 6 followers, 7 another
// hero.
class RallyTest : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        caster = hero("13010001", 103, {5, 0, 5});
        // Creation order sets the registry positions, and the offsets in expectRallied() fit this
        // order, so a unit added in between can shift them.
        followers.push_back(unit("F1", "My", {1, 0, 0}, Kind::Monster, "U0"));
        followers.push_back(unit("F2", "My", {2, 0, 0}, Kind::Monster, "U1"));
        enemy = unit("M3", "Enumy", {3, 0, 0});
        followers.push_back(unit("F4", "My", {4, 0, 0}, Kind::Monster, "U0"));
        followers.push_back(unit("F5", "My", {5, 0, 0}, Kind::Monster, "U0"));
        followers.push_back(unit("F6", "My", {6, 0, 0}, Kind::Monster, "U0"));
        other = unit("13020001", "My", {7, 0, 0}, Kind::Hero, "U1");
    }
    engine::Vec3 moveTo(CharBattle* u) const { return *param(u, "MoveV3").get<engine::Vec3>(); }
    size_t rallyTexts() const {
        size_t n = 0;
        for (const auto& m : LabelRecorder::shown()) n += m.text == "Rally!";
        return n;
    }
    void expectRallied(engine::Vec3 p) {
        // One offset per follower, in list order. For the point (20, 0, 10), F1 is sent to (20, 0,
        // 11), F4 to (19, 0, 10) and F6 to the point itself.
        const std::vector<engine::Vec3> offsets{{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {-1, 0, 1}, {0, 0, 0}};
        for (size_t i = 0; i < followers.size(); ++i) {
            SCOPED_TRACE(followers[i]->gameObject()->name());
            EXPECT_FALSE(*param(followers[i], "isAI").get<bool>());
            EXPECT_TRUE(*param(followers[i], "isPlayerMove").get<bool>());
            EXPECT_TRUE(*param(followers[i], "AnyState").get<bool>());
            EXPECT_NEAR((moveTo(followers[i]) - (p + offsets[i])).magnitude(), 0.0f, 1e-5f);
        }
        for (CharBattle* u : {caster, enemy, other}) {
            SCOPED_TRACE(u->gameObject()->name());
            EXPECT_TRUE(*param(u, "isAI").get<bool>());
            EXPECT_FALSE(*param(u, "isPlayerMove").get<bool>());
        }
        EXPECT_EQ(rallyTexts(), followers.size());
    }
    CharBattle* caster = nullptr;
    CharBattle* enemy = nullptr;
    CharBattle* other = nullptr;
    std::vector<CharBattle*> followers;
};

TEST_F(RallyTest, ARallySkillGathersEveryOwnFollowerAroundThePoint) {
    // The point is farther from each follower than the row's radius of 5, and F2 is in group U1,
    // so neither distance nor group limits this rally.
    caster->skillTargetPos = {20, 0, 10};
    caster->skillEffect();
    expectRallied({20, 0, 10});
}

TEST_F(RallyTest, UseOneRalliesAtTheCaster) {
    caster->skillTargetPos = {20, 0, 10};
    // The key is swapped in the record after the hero is made, since skillEffect() looks it up at
    // the cast. Row 104 differs from 103 in its "iuse" of 1, which makes the caster's position (5,
    // 0, 5) count instead of skillTargetPos.
    shell::UserData::userInfo->charList[0].skillSet[0] = 104;
    caster->skillEffect();
    expectRallied({5, 0, 5});
}

TEST_F(RallyTest, WithTheFlagOnlyTheCastersGroupRallies) {
    caster->skillFollowerPosSet({0, 0, 0}, true);
    EXPECT_TRUE(*param(followers[1], "isAI").get<bool>());  // group U1
    EXPECT_FALSE(*param(followers[0], "isAI").get<bool>());
    // F2 is left out, so four of the five followers show the text.
    EXPECT_EQ(rallyTexts(), 4u);
}

}  // namespace

}  // namespace tests
