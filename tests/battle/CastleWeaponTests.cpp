// Castle weapons: the set-up keys, the rotating part handed to the graph, the two auras (who
// they reach, when they pulse, a dead tower's silence) and the range display a tap calls up,
// outside and inside the tutorial battle.
#include "BuffFixture.h"
#include "battle/BattleStage.h"
#include "battle/BuffManager.h"
#include "battle/CastleWeapon.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "shell/SheetFixture.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/State.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "tutorials/BattleTutorialControll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tests {

// The tutorial's side of a tap on a tower: counts the touches it is told of.
class TowerTouchProbe : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TowerTouchProbe>& t);
    void touchTower() { ++touches; }
    int touches = 0;
};

// The method is registered under a string, so a message sent by name can reach it on a type its
// sender does not know.
void TowerTouchProbe::describe(engine::TypeInfo<TowerTouchProbe>& t) {
    t.base<engine::Behaviour>();
    t.method("touchTower", &TowerTouchProbe::touchTower);
}

}  // namespace tests

ENGINE_COMPONENT_NAMED(tests::TowerTouchProbe, "TowerTouchProbe")

namespace tests {

namespace {

namespace sm = StateMachine;
using battle::CastleWeapon;

// Rows passed to sheetOf list their values in this order: in row "60", itime is 3, iextrardinary
// is 91 and pincrease is 0.2.
const std::vector<std::string> kBuffColumns{"iindex", "ilv", "prate", "itime", "iextrardinary", "pincrease", "prateincrease", "ibeneficial"};

// Builds on BuffFixture, which supplies the loop, the buff manager and the participants, and adds
// a bare stage, the tags and a state graph for the towers. Units start with an attack of 100, so
// the expected values below read as percentages.
class CastleWeaponTest : public BuffFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, as the lines below already use its loop and manager.
        BuffFixture::SetUp();
        engine::log::clearCaptured();
        // The tags are added before any tower or unit is given one with setTag.
        for (const char* tag : {"My", "Enumy", "Boss"}) loop.world().tags().addTag(tag);
        // "60" attack + 20 % for 3 s, "61" attack - 50 % for 3 s; "62" has no duration.
        shelltest::tableStore(loop).xmlData["buffextrardinary"] = shelltest::sheetOf(
            kBuffColumns, {{"60", "1", "1", "3", "91", "0.2", "0", "1"},
                           {"61", "1", "1", "3", "91", "-0.5", "0", "0"},
                           {"62", "1", "1", "", "91", "0.2", "0", "1"}});
        engine::GameObject* map = loop.create("BattleMapRoot");
        stage = map->addComponent<battle::BattleStage>();
        stage->isPlunderMap = true;  // no round set-up
        loop.create("Mapinfo", map->transform());
        graph->name = "Tower";
        graph->AddState<sm::State>("Idle", "idle");
        // setRot stores the rotating part under this parameter name, and the graph test reads it
        // back.
        graph->AddParameter<sm::ObjectParameter>("rotTra");
        manager->buffTimeStart();
        // The stage needs a frame to start its routine before the next line can stop it.
        loop.step();
        stage->stopRoutine("PillageSetUp");  // a bare map: no plunder set-up either
    }
    void TearDown() override {
        // The flag is static, so leaving it set would put the tests that follow into tutorial
        // mode.
        tutorials::BattleTutorialControll::isBattleTutorial = false;
        BuffFixture::TearDown();
    }

    // A tower tagged "Enumy" at `at` with a graph and, when asked, a rotating part "Top".
    CastleWeapon* tower(const std::string& name, engine::Vec3 at = {}, bool withTop = true) {
        engine::GameObject* g = loop.create(name);
        g->setTag("Enumy");
        g->transform()->setPosition(at);
        // The graph runner is on the object before the weapon, since setRot later works on it to
        // hand over the part or to pause.
        g->addComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
        auto* weapon = g->addComponent<CastleWeapon>();
        if (withTop) weapon->rotTra = engine::Ref<engine::Transform>(loop.create("Top", g->transform())->transform());
        // Gives the new components a frame before a test calls into them.
        loop.step();
        return weapon;
    }
    TestParticipant* unit(const std::string& name, const std::string& tag, engine::Vec3 at, const std::string& kind = "CharBattle") {
        TestParticipant* p = participant(name);
        p->kind = kind;
        p->gameObject()->setTag(tag);
        p->transform()->setPosition(at);
        p->buffEffectUpdate(nullptr);  // end stats from the base ones
        return p;
    }
    // Not the gtest hook, which is SetUp. It prepares a tower's weapon in a fixed order, setRot
    // and then the keys. An index of "-1" leaves that aura off, and the reach is 5 unless a test
    // passes another.
    static void setUp(CastleWeapon* w, const std::string& buff, const std::string& buffTarget, const std::string& nerf,
                      const std::string& nerfTarget, const std::string& range = "5") {
        w->setRot();
        w->setparam({"angle", "90", "range", range, "buffindex", buff, "bufftarget", buffTarget, "nerfindex", nerf,
                     "nerftarget", nerfTarget, "isenumy", "1"});
    }
    // Turns seconds into frames at 60 a second. The 0.5 rounds to the nearest frame: 5.2 - 4.9
    // comes out slightly under 0.3 in floating point and would be cut to 17 frames instead of 18.
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }
    engine::GameObject* view(CastleWeapon* w) const { return w->rangeViewImgGO.get(); }
    // False both for a display never made and for a hidden one; tests that need to tell them apart
    // use view().
    bool shown(CastleWeapon* w) const { return view(w) && view(w)->activeSelf(); }

    battle::BattleStage* stage = nullptr;
    std::shared_ptr<sm::StateMachine> graph = std::make_shared<sm::StateMachine>();
};

TEST_F(CastleWeaponTest, SetparamSetsEachKeyAndIgnoresOthers) {
    struct Case {
        std::vector<std::string> pairs;
        float angle, range;
        std::string buff;
        int buffTarget;
        std::string nerf;
        int nerfTarget;
        bool enemy;
        size_t errors;
    };
    // The third case shows that "true" does not count as "1" and logs nothing, while "far" and "x"
    // each log one error and leave their fields at 0. Keys that are not given keep the defaults,
    // "-1" for the two indices.
    const std::vector<Case> cases{
        {{"angle", "45", "range", "7.5", "buffindex", "60", "bufftarget", "1", "nerfindex", "61", "nerftarget", "2", "isenumy", "1"},
         45, 7.5f, "60", 1, "61", 2, true, 0},
        {{"isenumy", "0", "colour", "red", "range", "3"}, 0, 3, "-1", 0, "-1", 0, false, 0},
        {{"isenumy", "true"}, 0, 0, "-1", 0, "-1", 0, false, 0},
        {{"range", "far", "bufftarget", "x"}, 0, 0, "-1", 0, "-1", 0, false, 2},
        {{"angle", "30", "range"}, 30, 0, "-1", 0, "-1", 0, false, 0},  // a key without its value is left out
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The log is emptied per case, so the error count belongs to this row alone.
        engine::log::clearCaptured();
        CastleWeapon* w = tower("castleweapon" + std::to_string(i + 1));
        w->setparam(cases[i].pairs);
        EXPECT_FLOAT_EQ(w->rotAngle, cases[i].angle);
        EXPECT_FLOAT_EQ(w->range, cases[i].range);
        EXPECT_EQ(w->buffindex, cases[i].buff);
        EXPECT_EQ(w->buffTargetType, cases[i].buffTarget);
        EXPECT_EQ(w->nerfindex, cases[i].nerf);
        EXPECT_EQ(w->nerfTargetType, cases[i].nerfTarget);
        EXPECT_EQ(w->isEnumy, cases[i].enemy);
        EXPECT_EQ(engine::log::capturedCount("is not a number"), cases[i].errors);
    }
}

TEST_F(CastleWeaponTest, SetRotHandsTheRotatingPartToTheGraphOrPausesIt) {
    for (bool withTop : {true, false}) {
        SCOPED_TRACE(withTop);
        CastleWeapon* w = tower(withTop ? "castleweapon1" : "castleweapon2", {}, withTop);
        auto* runner = w->gameObject()->getComponent<sm::StateMachineBehaviour>();
        // Cleared by hand so that the state checked below is the work of setRot.
        runner->isPaused = false;
        w->setRot();
        EXPECT_EQ(w->mTra.get(), w->transform());
        EXPECT_EQ(runner->isPaused, !withTop);
        // The parameter holds the part's game object, not its transform, and is null when the
        // tower has no rotating part.
        engine::GameObject* aimed = runner->executingStateMachine->GetPrameter("rotTra")->Boxed().object<engine::GameObject>();
        EXPECT_EQ(aimed, withTop ? w->rotTra->gameObject() : nullptr);
    }
}

// Who a pulse reaches: tower at the origin with a reach of 5.
TEST_F(CastleWeaponTest, AnAuraReachesOnlyItsSideStrictlyWithinRangeAndNeverTowersOrTheBoss) {
    // The near units stand inside the reach of 5 and the two at range exactly on it: {0, 0, 5}
    // directly, {-3, 0, 4} by the 3-4-5 triangle. An inclusive comparison would wrongly reach
    // both.
    TestParticipant* enemyNear = unit("15000001", "Enumy", {4.9f, 0, 0});
    TestParticipant* enemyAtRange = unit("15000002", "Enumy", {0, 0, 5});
    TestParticipant* heroNear = unit("13010001", "My", {-1, 0, 1});
    TestParticipant* heroAtRange = unit("13010002", "My", {-3, 0, 4});
    TestParticipant* boss = unit("15991001", "Boss", {1, 0, 0}, "BossChar");
    TestParticipant* dead = unit("15000003", "Untagged", {1, 0, 0});
    // Tag and kind match those of enemyNear and it stands closer, so its name is all that marks it
    // as a tower.
    TestParticipant* otherTower = unit("castleweapon2", "Enumy", {1, 0, 0});
    const std::vector<TestParticipant*> all{enemyNear, enemyAtRange, heroNear, heroAtRange, boss, dead, otherTower};
    struct Case {
        std::string type;
        std::set<TestParticipant*> reached;
    };
    // For this tower type 1 reaches units tagged "Enumy" and type 2 those tagged "My"; 0 and 3
    // reach nobody.
    const std::vector<Case> cases{{"1", {enemyNear}}, {"2", {heroNear}}, {"0", {}}, {"3", {}}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("target type " + cases[i].type);
        CastleWeapon* w = tower("castleweapon1");
        w->gameObject()->setTag("Enumy");
        setUp(w, "60", cases[i].type, "-1", "0");
        w->buffStart();
        // Just past the first pulse at 2 s.
        run(2.1);
        for (TestParticipant* p : all) {
            SCOPED_TRACE(p->gameObject()->name());
            // Row "60" adds 20 %, so 100 becomes 120 for those reached and stays 100 for the
            // others.
            EXPECT_EQ(p->stats.endAtt, cases[i].reached.count(p) ? 120 : 100);
        }
        // Without this the tower would pulse again at 5.4 s and renew the buff during the wait
        // below.
        loop.world().destroy(w->gameObject());
        run(3.5);  // the buff ends before the next case
    }
}

// "60" lasts 3 s: pulses at 2, 5.4 and 8.8 s; each buff ends 3 s after its pulse.
TEST_F(CastleWeaponTest, PulsesComeTwoSecondsAfterTheStartThenEveryDurationAndFourTenths) {
    TestParticipant* hero = unit("13010001", "My", {1, 0, 0});
    CastleWeapon* w = tower("castleweapon1");
    setUp(w, "-1", "0", "61", "2");
    w->buffStart();
    struct Step {
        double at;
        int endAtt;
    };
    // Row "61" halves 100 to 50. The effect from 2 s ends at 5 and the one from 5.4 s ends at 8.4,
    // so 5.2 and 8.6 fall into the gaps of 0.4 s before the next pulse. The samples keep at least
    // 0.1 s from each change, so a frame of drift does not matter.
    const std::vector<Step> steps{{1.9, 100}, {2.1, 50}, {4.9, 50}, {5.2, 100}, {5.5, 50}, {8.6, 100}, {8.9, 50}};
    double now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        // The times in the table count from the start, so just the difference to the previous
        // sample is run.
        run(s.at - now);
        now = s.at;
        EXPECT_EQ(hero->stats.endAtt, s.endAtt);
    }
    // The nerf routine goes on for as long as the tower stands, while the buff routine never
    // started because its index is "-1".
    EXPECT_EQ(w->runningRoutines("nerfEffect"), 1u);
    EXPECT_EQ(w->runningRoutines("buffEffect"), 0u);
}

TEST_F(CastleWeaponTest, OnlyAurasWithARowStart) {
    struct Case {
        std::string buff, nerf;
        size_t buffRuns, nerfRuns;
        int endAtt;  // an enemy in range, after the first pulse: 60 raises, 61 lowers
    };
    // With both auras the percentages are added before they are applied: 100 * (1 + 0.2 - 0.5) =
    // 70. Applied one after the other they would give 60.
    const std::vector<Case> cases{{"-1", "-1", 0, 0, 100}, {"60", "-1", 1, 0, 120}, {"-1", "61", 0, 1, 50}, {"60", "61", 1, 1, 70}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].buff + " " + cases[i].nerf);
        TestParticipant* enemy = unit("15000001", "Enumy", {1, 0, 0});
        CastleWeapon* w = tower("castleweapon1");
        setUp(w, cases[i].buff, "1", cases[i].nerf, "1");
        w->buffStart();
        // Counted before any frame runs, so buffStart itself decides which routines exist.
        EXPECT_EQ(w->runningRoutines("buffEffect"), cases[i].buffRuns);
        EXPECT_EQ(w->runningRoutines("nerfEffect"), cases[i].nerfRuns);
        run(2.1);
        EXPECT_EQ(enemy->stats.endAtt, cases[i].endAtt);
        loop.world().destroy(w->gameObject());
        loop.world().destroy(enemy->gameObject());
        // Tower and unit are replaced for each case, and this wait outlasts the 3 s of the
        // effects, so nothing carries over.
        run(3.5);
    }
}

TEST_F(CastleWeaponTest, ADeadTowerKeepsPulsingButAppliesNothing) {
    TestParticipant* hero = unit("13010001", "My", {1, 0, 0});
    CastleWeapon* w = tower("castleweapon1");
    setUp(w, "-1", "0", "61", "2");
    w->buffStart();
    run(2.1);
    ASSERT_EQ(hero->stats.endAtt, 50);
    // Losing its side's tag is what marks the tower as dead; its object and its routine stay.
    w->gameObject()->setTag("Untagged");
    // Now at 5.5 s: the first effect ended at 5 and the pulse at 5.4 has passed, so 100 means that
    // this pulse applied nothing.
    run(3.4);  // past the second pulse
    EXPECT_EQ(hero->stats.endAtt, 100);
    EXPECT_EQ(w->runningRoutines("nerfEffect"), 1u);
    // Alive again (a test-only turn), the next pulse applies once more.
    w->gameObject()->setTag("Enumy");
    // Now at 8.9 s, just after the pulse at 8.8. The rhythm was kept through the silent one.
    run(3.4);
    EXPECT_EQ(hero->stats.endAtt, 50);
}

TEST_F(CastleWeaponTest, ARowWithoutADurationPulsesOnceAndIsLogged) {
    TestParticipant* enemy = unit("15000001", "Enumy", {1, 0, 0});
    CastleWeapon* w = tower("castleweapon1");
    setUp(w, "62", "1", "-1", "0");
    w->buffStart();
    run(2.1);
    // The wait between pulses is worked out from itime, so an empty cell leaves nothing to wait
    // for and the routine ends after its first pulse.
    EXPECT_EQ(w->runningRoutines("buffEffect"), 0u);
    EXPECT_GE(engine::log::capturedCount("itime"), 1u);
    EXPECT_EQ(enemy->stats.endAtt, 100);  // the row cannot make a buff either
}

TEST_F(CastleWeaponTest, TheRangeDisplayIsAQuarterArcScaledToTheReach) {
    struct Case {
        std::string angle, range;
        float fill, scale;
    };
    // The fill is the angle over 360, so 90 gives 0.25. The scale is 0.4 times the range: 10 gives
    // 4, 5 gives 2 and 2.5 gives 1.
    const std::vector<Case> cases{{"90", "10", 0.25f, 4.0f}, {"360", "5", 1.0f, 2.0f}, {"45", "2.5", 0.125f, 1.0f}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        CastleWeapon* w = tower("castleweapon" + std::to_string(i + 1), {3, 0, -2});
        w->setRot();
        w->setparam({"angle", cases[i].angle, "range", cases[i].range});
        w->castleWeaponRangeView();
        engine::GameObject* v = view(w);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->name(), "Tower_Range");
        // The display hangs under the stage's UI parent and not under the tower, so its position
        // has to be matched to the tower separately, as the last check of this loop confirms.
        EXPECT_EQ(v->transform()->parent(), stage->TempUIParent());
        auto* sprite = v->getComponent<engine::ui::Sprite>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->spriteName(), "Tower_Range");
        EXPECT_EQ(sprite->type(), engine::ui::SpriteType::Filled);
        EXPECT_EQ(sprite->fillDirection(), engine::ui::FillDirection::Radial360);
        EXPECT_FLOAT_EQ(sprite->fillAmount(), cases[i].fill);
        EXPECT_FLOAT_EQ(sprite->color().r, 1.0f);
        EXPECT_FLOAT_EQ(sprite->color().g, 0.0f);
        EXPECT_FLOAT_EQ(sprite->color().b, 0.0f);
        EXPECT_FLOAT_EQ(sprite->alpha(), 0.5f);
        EXPECT_EQ(v->layer(), loop.world().tags().nameToLayer("Default"));
        EXPECT_FLOAT_EQ(v->transform()->localScale().y, cases[i].scale);
        const engine::Vec3 e = v->transform()->localEulerAngles();
        // A pitch of 90 lays the sprite flat on the ground.
        EXPECT_NEAR(e.x, 90, 1e-3);
        // The engine may report the same yaw as -90 or 270; adding 360 and taking the remainder
        // turns both into 270.
        EXPECT_NEAR(std::fmod(e.y + 360.0f, 360.0f), 270, 1e-3);
        EXPECT_NEAR((v->transform()->position() - engine::Vec3{3, 0, -2}).magnitude(), 0, 1e-4);
    }
}

// Taps at the given times, and whether the display shows just after.
TEST_F(CastleWeaponTest, TapsToggleTheDisplayWhichHidesItselfAfterTwoPointThreeSeconds) {
    CastleWeapon* w = tower("castleweapon1");
    setUp(w, "-1", "0", "-1", "0");
    struct Step {
        double wait;
        bool tap, shown;
    };
    // Waits count from the previous step. The third tap comes at 1.5 s and the display is still
    // there at 3.7 s, so the hide due 2.3 s after the first tap must have been cancelled. At 3.9
    // s, 2.4 s after the third tap, it is gone.
    const std::vector<Step> steps{
        {0, true, true},      // made and shown
        {1.0, true, false},   // second tap within 2.3 s: hidden at once
        {0.5, true, true},    // third: shown again, the 2.3 s start over
        {2.2, false, true},   // 2.2 s after it: still there
        {0.2, false, false},  // past 2.3 s: hidden
        {3.0, true, true},    // a tap after the hide shows it again
        {2.5, false, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // The wait comes before the tap and no frame runs after it, so a tap has to show or hide
        // the display immediately.
        run(steps[i].wait);
        if (steps[i].tap) w->castleWeaponRangeView();
        EXPECT_EQ(shown(w), steps[i].shown);
    }
    EXPECT_EQ(stage->TempUIParent()->childCount(), 1);  // one display, reused
}

TEST_F(CastleWeaponTest, InTheTutorialOnlyStepsTwelveAndFourteenShowItAndItStays) {
    tutorials::BattleTutorialControll::isBattleTutorial = true;
    engine::GameObject* tutorialObject = loop.create("BattleTutorial");
    auto* tutorial = tutorialObject->addComponent<tutorials::BattleTutorialControll>();
    // The probe sits on the tutorial's own object, where it can count the touches reported there.
    auto* probe = tutorialObject->addComponent<TowerTouchProbe>();
    loop.step();
    struct Case {
        int step;
        bool shown;
        int touches;
    };
    // A touch is reported exactly in the cases where the display appears; on the other steps the
    // tap has no effect.
    const std::vector<Case> cases{{11, false, 0}, {12, true, 1}, {13, false, 0}, {14, true, 1}, {0, false, 0}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].step);
        probe->touches = 0;
        tutorial->CurBattleTutorialStep = cases[i].step;
        CastleWeapon* w = tower("castleweapon" + std::to_string(i + 1));
        setUp(w, "-1", "0", "-1", "0");
        w->castleWeaponRangeView();
        EXPECT_EQ(shown(w), cases[i].shown);
        EXPECT_EQ(probe->touches, cases[i].touches);
        // Longer than the 2.3 s after which the display would hide itself in an ordinary battle.
        run(3.0);  // no hide in the tutorial
        EXPECT_EQ(shown(w), cases[i].shown);
        if (cases[i].shown) {
            // The tutorial's tower lesson moved the step on; at the lesson's step a second tap hides it.
            EXPECT_EQ(tutorial->CurBattleTutorialStep, cases[i].step + 1);
            tutorial->CurBattleTutorialStep = cases[i].step;
            w->castleWeaponRangeView();
            EXPECT_FALSE(shown(w));
        }
    }
}

TEST_F(CastleWeaponTest, OffViewDestroysTheDisplayForGood) {
    CastleWeapon* w = tower("castleweapon1");
    setUp(w, "-1", "0", "-1", "0");
    w->castleWeaponRangeView();
    ASSERT_TRUE(shown(w));
    // Sent by name, which also proves that offView is registered as a message; the second tower
    // below calls it directly.
    w->gameObject()->sendMessage("offView", {}, true);
    EXPECT_TRUE(w->isViewOff);
    EXPECT_FALSE(w->rotTra);
    EXPECT_EQ(view(w), nullptr);
    // The weapon forgets the display at once, but the object leaves its parent only when a frame
    // runs.
    loop.step();
    EXPECT_EQ(stage->TempUIParent()->childCount(), 0);
    // A tap after offView must not build a new display, so the weapon has to remember the state
    // beyond the lost object.
    w->castleWeaponRangeView();
    EXPECT_EQ(view(w), nullptr);
    EXPECT_EQ(stage->TempUIParent()->childCount(), 0);
    // Before any tap, offView leaves nothing to show either.
    CastleWeapon* other = tower("castleweapon2");
    other->offView();
    other->castleWeaponRangeView();
    EXPECT_EQ(view(other), nullptr);
}

// Both auras target the hero's side, so a routine that survived the disable would change his
// attack.
TEST_F(CastleWeaponTest, DisablingStopsTheAurasAndDropsTheDisplay) {
    TestParticipant* hero = unit("13010001", "My", {1, 0, 0});
    CastleWeapon* w = tower("castleweapon1");
    setUp(w, "60", "2", "61", "2");
    w->buffStart();
    w->castleWeaponRangeView();
    // Deactivated before the first pulse at 2 s. The checks that follow run without a frame, so
    // the clean-up has to happen within this call.
    w->gameObject()->setActive(false);
    EXPECT_EQ(w->runningRoutines("buffEffect"), 0u);
    EXPECT_EQ(w->runningRoutines("nerfEffect"), 0u);
    EXPECT_EQ(view(w), nullptr);
    EXPECT_FALSE(w->mTra);
    // Runs past the moment of the first pulse; an attack still at 100 shows that none came.
    run(2.5);
    EXPECT_EQ(hero->stats.endAtt, 100);
}

}  // namespace

}  // namespace tests
