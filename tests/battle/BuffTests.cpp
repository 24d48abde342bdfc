// Buffs and debuffs on participants of the tests' own: the recompute of end stats, texts and
// effect objects, the manager's wall-clock timing, the state codes, and the faults of ending,
// effect ids and rows that cannot be read.
#include "BuffFixture.h"
#include "battle/Buff.h"
#include "battle/BuffEffect.h"
#include "battle/BuffInfo.h"
#include "battle/BuffManager.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/StateMachineBehaviour.h"

#include <memory>

using battle::Buff;
using battle::BuffManager;
using battle::OvrinBehaviourScript;

namespace tests {

namespace {

// Does both halves of casting a buff: create reads the row and picks the targets, newBuffAdd puts
// the buff under the manager's care and applies it. A null result means that the row gave no buff,
// and nothing was added.
std::shared_ptr<Buff> applyBuff(const std::string& index, std::vector<OvrinBehaviourScript*> targets) {
    auto buff = Buff::create(index, targets);
    if (buff) BuffManager::My()->newBuffAdd(buff);
    return buff;
}

// Compares pointers, not row indices, because several buffs of one row can be listed at once.
bool listed(const std::shared_ptr<Buff>& buff) {
    for (const auto& b : BuffManager::buffList)
        if (b == buff) return true;
    return false;
}

}  // namespace

TEST_F(BuffFixture, StatBuffsAddUpFromTheBaseAndClampAtZero) {
    struct Case {
        std::vector<std::string> rows;
        int endAtt;
    };
    // Rates are summed before they act on the base of 100: 0.2 + 0.2 - 0.5 = -0.1 gives 90, where
    // compounding would give 72. A rate of -1.5 would give -50 and is held at 0. Row 13 has rate 0
    // and still occupies a key.
    const Case cases[] = {{{"10", "10", "11"}, 90}, {{"12"}, 0}, {{"10", "10"}, 140}, {{"13"}, 100}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        TestParticipant* p = participant("Unit" + std::to_string(n++));
        for (const auto& row : c.rows) ASSERT_TRUE(applyBuff(row, {p}));
        EXPECT_EQ(p->stats.endAtt, c.endAtt);
        EXPECT_EQ(p->buffKeyList->size(), c.rows.size());
    }
}

TEST_F(BuffFixture, EveryEndStatIsClampedAtZero) {
    TestParticipant* p = participant("Unit");
    // These need values above zero. participant sets only attack and HP, and an end stat that was
    // zero from the start would pass without any clamp.
    p->stats.mag = 80;
    p->stats.def = 60;
    p->stats.mdef = 40;
    p->stats.attspeed = 1.2f;
    p->stats.dodge = 0.3f;
    p->stats.cri = 0.2f;
    p->stats.res = 0.1f;
    // One row for each code from 91 to 98, all with rate -1.5, so every stat is pushed below zero.
    // The clamp yields exactly 0, which is why the floats can be compared without a tolerance.
    for (const char* row : {"6091", "6092", "6093", "6094", "6095", "6096", "6097", "6098"}) ASSERT_TRUE(applyBuff(row, {p}));
    const auto& s = p->stats;
    EXPECT_EQ(s.endAtt, 0);
    EXPECT_EQ(s.endMag, 0);
    EXPECT_EQ(s.endDef, 0);
    EXPECT_EQ(s.endMdef, 0);
    EXPECT_EQ(s.endAttSpeed, 0.0f);
    EXPECT_EQ(s.endDodge, 0.0f);
    EXPECT_EQ(s.endCri, 0.0f);
    EXPECT_EQ(s.endRes, 0.0f);
    EXPECT_EQ(p->getRes(), 0.0f);
}

// Two buffs of one row made in the same tick are two buffs: ending one leaves the other's effect.
TEST_F(BuffFixture, TheSameRowTwiceInOneTickIsTwoBuffs) {
    TestParticipant* p = participant("Unit");
    auto first = applyBuff("10", {p});
    auto second = applyBuff("10", {p});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getBuffInfo()->StartTime(), second->getBuffInfo()->StartTime());
    // The id is built from the index and the start time, which are equal here, so the second buff
    // needs a different id. With a shared id it would look like an effect the unit already holds
    // and would be skipped.
    EXPECT_NE(first->getBuffInfo()->EffectID(), second->getBuffInfo()->EffectID());
    EXPECT_EQ(first->getBuffInfo()->EffectID(), "10_" + std::to_string(first->getBuffInfo()->StartTime()));
    EXPECT_EQ(second->BuffEffectTarget().size(), 1u);
    EXPECT_EQ(p->stats.endAtt, 140);
    const std::string secondId = second->getBuffInfo()->EffectID();
    // Attack goes from 100 + 20 + 20 = 140 to 120, and the key left over must be the second
    // buff's, not just any one.
    first->buffEnd();
    EXPECT_EQ(p->stats.endAtt, 120);
    ASSERT_EQ(p->buffKeyList->size(), 1u);
    EXPECT_EQ(p->buffKeyList->front(), secondId);
}

TEST_F(BuffFixture, TextsAndEffectObjectsFollowTheCode) {
    struct Case {
        std::string index, code;
        float increase;
        std::string text, object;
    };
    // The object name is "1670", then the code, then a suffix: for 91 and 98 it is "02" for a
    // positive rate and "01" otherwise, so a rate of 0 counts as down. The state codes take "03",
    // and the unknown code 77 gets neither suffix nor text. Index 99580001 has no text but keeps
    // its object. Texts without a row in the fixture's sheet come out in Korean, as in "저항력 up".
    const Case cases[] = {{"10", "91", 0.2f, "Attack up", "16709102"},
                          {"11", "91", -0.5f, "Attack down", "16709101"},
                          {"13", "91", 0, "Attack down", "16709101"},
                          {"14", "98", 0.1f, "저항력 up", "16709802"},
                          {"20", "11", 0, "Stun", "16701103"},
                          {"24", "12", 0, "혼란", "16701203"},
                          {"21", "14", 0, "방어무시", "16701403"},
                          {"31", "21", 0, "출혈", "16702103"},
                          {"30", "22", 0, "자동회복", "16702203"},
                          {"22", "23", 0, "즉사공격", "16702303"},
                          {"50", "77", 0.2f, "", "167077"},
                          {"99580001", "91", 0.2f, "", "16709102"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index + " " + c.code);
        // Built directly from values, so an index such as 14 needs no row in the table.
        battle::BuffEffect e(c.index, c.code, c.increase, 0, false);
        EXPECT_EQ(e.EffectText(), c.text);
        EXPECT_EQ(e.EffectObjectName(), c.object);
        EXPECT_EQ(e.EffectStateIndex(), c.code);
    }
}

TEST_F(BuffFixture, EveryAddOrEndFloatsAllCurrentTextsInOrderAtTheGauge) {
    TestParticipant* p = participant("Unit", {"16709102", "16701103"});
    p->transform()->setPosition({3, 0, 4});
    auto attack = applyBuff("10", {p});
    applyBuff("99580001", {p});
    auto stun = applyBuff("20", {p});
    // Each add floats the texts of all effects held at that moment: one for the first add, "Attack
    // up" again when the nameless row joins, then "Attack up" and "Stun", four in total. Ending
    // the attack buff floats only "Stun", the fifth.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Attack up", "Attack up", "Attack up", "Stun"}));
    EXPECT_EQ(shownObjects(*p), (std::vector<std::string>{"16709102", "16701103"}));
    attack->buffEnd();
    EXPECT_EQ(shownTexts().back(), "Stun");
    EXPECT_EQ(shownTexts().size(), 5u);
    EXPECT_EQ(shownObjects(*p), (std::vector<std::string>{"16709102", "16701103"}));  // the nameless row's
    const auto& last = LabelRecorder::shown().back();
    // The label aims at the gauge's world position: the unit at (3, 0, 4) plus the gauge offset
    // (0, 2, 0).
    EXPECT_FLOAT_EQ(last.targetPos.x, 3);
    EXPECT_FLOAT_EQ(last.targetPos.y, 2);
    EXPECT_FLOAT_EQ(last.targetPos.z, 4);
    stun->buffEnd();
    EXPECT_EQ(shownObjects(*p), (std::vector<std::string>{"16709102"}));
}

TEST_F(BuffFixture, AMissingEffectObjectIsSkipped) {
    TestParticipant* bare = participant("Bare");
    TestParticipant* other = participant("Other", {"16709101"});
    // Row 10 asks for "16709102". One unit has no effect objects and the other only "16709101", so
    // nothing may be switched on, while the stat change still applies.
    ASSERT_TRUE(applyBuff("10", {bare, other}));
    EXPECT_EQ(bare->stats.endAtt, 120);
    EXPECT_TRUE(shownObjects(*other).empty());
    engine::log::clearCaptured();
    // Renaming the container makes the search for "Buff" itself fail. The stats must still follow,
    // 100 + 20 - 50 = 70, and no error may be logged.
    bare->transform()->find("Buff")->gameObject()->setName("Elsewhere");
    ASSERT_TRUE(applyBuff("11", {bare}));
    EXPECT_EQ(bare->stats.endAtt, 70);
    EXPECT_EQ(engine::log::capturedCount("[error]"), 0u);
}

TEST_F(BuffFixture, ZeroSecondsEndsAtTheNextTick) {
    TestParticipant* p = participant("Unit");
    // The timer runs from here and its phase matters: five steps after the start the buff is still
    // listed, and by the seventh a tick has passed and ended it. A duration of zero therefore does
    // not end a buff inside the add.
    manager->buffTimeStart();
    loop.step(3);
    auto buff = applyBuff("40", {p});
    loop.step(2);
    EXPECT_TRUE(listed(buff));
    EXPECT_EQ(p->buffKeyList->size(), 1u);
    loop.step(2);
    EXPECT_FALSE(listed(buff));
    EXPECT_TRUE(p->buffKeyList->empty());
    // An ended buff drops its info, so callers that keep the pointer must expect null here.
    EXPECT_EQ(buff->getBuffInfo(), nullptr);
}

TEST_F(BuffFixture, TheChanceDecidesWhoIsReachedAndAnEmptyBuffStillWaits) {
    TestParticipant* a = participant("A");
    TestParticipant* b = participant("B");
    TestParticipant* c = participant("C");
    manager->buffTimeStart();
    auto all = applyBuff("10", {a, b, c});
    EXPECT_EQ(all->BuffEffectTarget().size(), 3u);
    // Row 41 has chance 0 and lasts one second. It reaches nobody, yet the manager lists it until
    // its time is up, still present at 0.8 s and gone by 1.3 s.
    auto none = applyBuff("41", {a, b, c});
    EXPECT_TRUE(none->BuffEffectTarget().empty());
    EXPECT_EQ(a->buffKeyList->size(), 1u);
    // The condition is never true, so this simply runs the given number of frames.
    loop.stepUntil([] { return false; }, 48);  // 0.8 s
    EXPECT_TRUE(listed(none));
    loop.stepUntil([] { return false; }, 30);  // 1.3 s
    EXPECT_FALSE(listed(none));
    EXPECT_TRUE(listed(all));
}

TEST_F(BuffFixture, RegenerationHealsAboutOncePerWallClockSecond) {
    TestParticipant* p = participant("Unit");
    manager->buffTimeStart();
    applyBuff("30", {p});
    loop.step(300);  // 5 s
    // Five seconds allow about five pulses, and the margin of one either way absorbs how ticks
    // fall against whole seconds. A pulse heals 0.1 of 1000 HP, so 100, and is counted although
    // the unit is already at full HP.
    EXPECT_GE(p->healCount, 4);
    EXPECT_LE(p->healCount, 6);
    EXPECT_EQ(p->healed, 100 * p->healCount);
    EXPECT_EQ(p->damageCount, 0);
}

TEST_F(BuffFixture, BleedingDamagesThroughTheIntakeButNotTheBoss) {
    TestParticipant* unit = participant("Unit");
    TestParticipant* boss = participant("Boss");
    boss->kind = "BossChar";
    boss->className = "BossChar";
    manager->buffTimeStart();
    applyBuff("31", {unit, boss});
    // A little over two seconds, enough for two pulses of 0.05 * 1000 = 50 damage each.
    loop.step(130);
    EXPECT_GE(unit->damageCount, 2);
    EXPECT_EQ(unit->damageTaken, 50 * unit->damageCount);
    EXPECT_EQ(boss->damageCount, 0);
}

// Each pulse passes two rolls of the pulse chance: at 0.5 a quarter of the chances heal.
TEST_F(BuffFixture, APulseChanceIsTheRateSquared) {
    std::vector<OvrinBehaviourScript*> targets;
    std::vector<TestParticipant*> units;
    for (int i = 0; i < 20; ++i) {
        units.push_back(participant("Unit" + std::to_string(i)));
        targets.push_back(units.back());
    }
    // The timer is not started here; the loop below drives the checks by hand. Row 32 lasts 1000
    // seconds, so it outlives the 101 seconds the passes take.
    applyBuff("32", targets);
    const int passes = 100;
    for (int i = 0; i < passes; ++i) {
        // Slightly more than a second, so that a pulse is due for every unit on each pass.
        loop.clock().advanceUnscaled(1.01);
        manager->checkBuffs();
    }
    int heals = 0;
    for (auto* u : units) heals += u->healCount;
    double share = static_cast<double>(heals) / (passes * 20);
    // 2000 chances at 0.5 * 0.5 = 0.25 give about 500 heals. The standard deviation of the share
    // is near 0.01, so the band is about four of them wide on each side and a chance failure is
    // rare.
    EXPECT_GT(share, 0.21);
    EXPECT_LT(share, 0.29);
}

TEST_F(BuffFixture, DurationsFollowTheWallClockWhateverTheTimeScale) {
    TestParticipant* p = participant("Unit");
    loop.clock().setTimeScale(2.4);
    manager->buffTimeStart();
    auto buff = applyBuff("10", {p});
    const double began = loop.clock().unscaledTime();
    ASSERT_TRUE(loop.stepUntil([&] { return !listed(buff); }, 2000));
    const double lasted = loop.clock().unscaledTime() - began;
    // Ten seconds of unscaled time although game time runs 2.4 times as fast. The small excess
    // allowed is the wait for the next manager tick.
    EXPECT_GE(lasted, 10.0);
    EXPECT_LT(lasted, 10.07);

    loop.clock().setTimeScale(0.05);
    // The duration is measured on the wall clock, but the manager's ticks follow scaled time. At
    // 0.05, 90 frames are only 0.075 s of game time, so even a buff of zero seconds has to wait.
    auto quick = applyBuff("40", {p});
    loop.step(90);  // 1.5 s of wall clock, less than one tick at this scale
    EXPECT_TRUE(listed(quick));
    ASSERT_TRUE(loop.stepUntil([&] { return !listed(quick); }, 200));
    EXPECT_EQ(p->stats.endAtt, 100);
}

TEST_F(BuffFixture, AStunPausesTheRunnerUntilTheLastOneEnds) {
    TestParticipant* p = participant("Unit");
    auto* runner = p->gameObject()->addComponent<StateMachine::StateMachineBehaviour>();
    runner->isPaused = false;
    auto first = applyBuff("20", {p});
    auto second = applyBuff("20", {p});
    EXPECT_TRUE(runner->isPaused);
    EXPECT_TRUE(p->stats.isStun);
    first->buffEnd();
    // The other stun is still held, so the pause is worked out from the remaining effects and not
    // simply lifted by whichever ends first.
    EXPECT_TRUE(runner->isPaused);
    second->buffEnd();
    EXPECT_FALSE(runner->isPaused);
    EXPECT_FALSE(p->stats.isStun);
}

TEST_F(BuffFixture, TheBossTakesNoStunAndWhenDeadOnlyHidesItsEffectObjects) {
    TestParticipant* boss = participant("Boss", {"16701103", "16709102"});
    boss->className = "BossChar";
    auto* runner = boss->gameObject()->addComponent<StateMachine::StateMachineBehaviour>();
    runner->isPaused = false;
    applyBuff("20", {boss});
    applyBuff("10", {boss});
    // The boss refuses only the stun itself: its effect object is shown, and the attack buff
    // counts as on any unit.
    EXPECT_FALSE(runner->isPaused);
    EXPECT_FALSE(boss->stats.isStun);
    EXPECT_EQ(boss->stats.endAtt, 120);
    EXPECT_EQ(shownObjects(*boss), (std::vector<std::string>{"16701103", "16709102"}));

    boss->stats.curHp = 0;
    const size_t textsBefore = LabelRecorder::shown().size();
    // With curHp at 0 an add hides every effect object and floats no text, and the end stats stay
    // as they were.
    auto regen = applyBuff("30", {boss});
    EXPECT_TRUE(shownObjects(*boss).empty());
    EXPECT_EQ(LabelRecorder::shown().size(), textsBefore);
    EXPECT_EQ(boss->stats.endAtt, 120);
    // Calls the pulse directly, without the manager's timing or chance rolls, to show that a dead
    // boss is not healed.
    boss->buffEffectUpdate(regen->getBuffInfo()->Effect().get());
    EXPECT_EQ(boss->healCount, 0);
}

TEST_F(BuffFixture, StateCodesSetTheirFlags) {
    TestParticipant* p = participant("Unit", {"16701203", "16701303"});
    auto ignore = applyBuff("21", {p});
    EXPECT_TRUE(p->stats.isDefAttState);
    EXPECT_EQ(p->stats.pdieAtt, 0.0f);
    auto low = applyBuff("22", {p});
    auto high = applyBuff("23", {p});
    // Code 23 takes its value from the pulse chance column. The two rates are not added, which
    // would give 0.9, and when the higher buff ends the value falls back to the remaining 0.3.
    EXPECT_FLOAT_EQ(p->stats.pdieAtt, 0.6f);
    high->buffEnd();
    EXPECT_FLOAT_EQ(p->stats.pdieAtt, 0.3f);
    low->buffEnd();
    ignore->buffEnd();
    EXPECT_EQ(p->stats.pdieAtt, 0.0f);
    EXPECT_FALSE(p->stats.isDefAttState);

    applyBuff("24", {p});
    applyBuff("25", {p});
    // Codes 12 and 13 show their objects but leave the attack stat and the other state flags
    // alone.
    EXPECT_EQ(shownObjects(*p), (std::vector<std::string>{"16701203", "16701303"}));
    EXPECT_EQ(p->stats.endAtt, 100);
    EXPECT_FALSE(p->stats.isStun);
    EXPECT_FALSE(p->stats.isDefAttState);
    EXPECT_EQ(p->stats.pdieAtt, 0.0f);
    EXPECT_EQ(p->lastTargetTag, "Enumy");
}

TEST_F(BuffFixture, AnEnemyModelsDefaultTargetIsMy) {
    TestParticipant* p = participant("Unit");
    // isEnumy on the model flips the tag: a unit without it gets "Enumy" in the test above.
    p->model()->isEnumy = true;
    applyBuff("24", {p});
    EXPECT_EQ(p->lastTargetTag, "My");
}

TEST_F(BuffFixture, AddSkipsTargetsWithoutStorageOrHoldingTheEffect) {
    TestParticipant* plain = participant("Plain");
    TestParticipant* proxy = participant("Proxy");
    // Stands for a unit that cannot hold buffs. It is still counted among the buff's targets, but
    // no effect is stored and no recompute runs, so endAtt keeps its initial 0.
    proxy->buffEffectDic.reset();
    proxy->buffKeyList.reset();
    auto buff = applyBuff("10", {plain, proxy});
    EXPECT_EQ(buff->BuffEffectTarget().size(), 2u);
    EXPECT_FALSE(proxy->hasBuffStorage());
    EXPECT_EQ(proxy->stats.endAtt, 0);
    // A second add of the same buff finds its id already held and changes nothing; otherwise
    // attack would be 140.
    buff->buffAdd(plain);
    EXPECT_EQ(plain->buffKeyList->size(), 1u);
    EXPECT_EQ(plain->stats.endAtt, 120);
    buff->buffEnd();
    EXPECT_EQ(plain->stats.endAtt, 100);
}

TEST_F(BuffFixture, EndSkipsTargetsThatAreGone) {
    TestParticipant* gone = participant("Gone");
    TestParticipant* kept = participant("Kept");
    auto buff = applyBuff("10", {gone, kept});
    // The buff still lists this unit as a target when it ends. The end has to pass over it and go
    // on to the next one.
    loop.world().destroy(gone->gameObject());
    buff->buffEnd();
    EXPECT_TRUE(kept->buffKeyList->empty());
    EXPECT_EQ(kept->stats.endAtt, 100);
    EXPECT_TRUE(buff->BuffEffectTarget().empty());
    loop.step();
}

TEST_F(BuffFixture, TheManagerIsFoundUnderTheRootOrNotAtAll) {
    // Clearing the cached pointer forces My() to search the scene again.
    BuffManager::my.reset();
    EXPECT_EQ(BuffManager::My(), manager);
    BuffManager::my.reset();
    loop.world().destroy(loop.world().find("GameScene"));
    // The step lets the destruction take effect before the search. The fixture's manager pointer
    // must not be used after this.
    loop.step();
    EXPECT_EQ(BuffManager::My(), nullptr);
}

// Units outlive the battle map in the pool: stopping the timer ends their buffs.
TEST_F(BuffFixture, StoppingTheTimerEndsEveryListedBuff) {
    TestParticipant* p = participant("Unit", {"16701103"});
    auto* runner = p->gameObject()->addComponent<StateMachine::StateMachineBehaviour>();
    runner->isPaused = false;
    manager->buffTimeStart();
    applyBuff("20", {p});
    applyBuff("10", {p});
    ASSERT_TRUE(runner->isPaused);
    // No loop step follows, so the stop itself has to end the buffs and undo stats, pause and
    // effect objects before it returns.
    manager->buffTimeStop();
    EXPECT_TRUE(BuffManager::buffList.empty());
    EXPECT_TRUE(p->buffKeyList->empty());
    EXPECT_EQ(p->stats.endAtt, 100);
    EXPECT_FALSE(p->stats.isStun);
    EXPECT_FALSE(runner->isPaused);
    EXPECT_TRUE(shownObjects(*p).empty());
}

TEST_F(BuffFixture, AnIndexWithoutARowMakesNoBuff) {
    TestParticipant* p = participant("Unit");
    // 4040 is missing from the table, while 70 is there with an unreadable level. Both must give
    // null and exactly one log message that names the index.
    for (const char* index : {"4040", "70"}) {
        engine::log::clearCaptured();
        EXPECT_EQ(Buff::create(index, {p}), nullptr);
        EXPECT_EQ(engine::log::capturedCount(std::string("buff ") + index + ":"), 1u) << index;
    }
    EXPECT_TRUE(p->buffKeyList->empty());
}

}  // namespace tests
