// The battle HUD's tap input: one table of what a tap on the map does with a skill aimed, a hero
// selected or nothing selected, the tutorial's first move, and the gate and ray of a real touch.
#include "HudFixture.h"
#include "HudWidgets.h"
#include "TestParticipant.h"
#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle_hud/BattleCharIcon.h"
#include "battle_hud/BattleSkillIcon.h"
#include "battle_hud/BattleTap.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "shell/Char.h"
#include "shell/UserSaveData.h"
#include "tutorials/BattleTutorialControll.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace tests {

// A castle weapon that writes down when it shows its range.
class RangeProbe : public TestParticipant {
public:
    static void describe(engine::TypeInfo<RangeProbe>& t) {
        t.base<TestParticipant>();
        t.method("castleWeaponRangeView", &RangeProbe::castleWeaponRangeView);
    }
    // Stores the object's name and keeps repeats, so a case can tell which weapon answered, in
    // what order and how often.
    void castleWeaponRangeView() { shown().push_back(gameObject()->name()); }
    // One list serves the whole process and outlives the world of a test, so build() has to empty
    // it before the next case compares it.
    static std::vector<std::string>& shown() {
        static std::vector<std::string> names;
        return names;
    }
};

}  // namespace tests

ENGINE_COMPONENT_NAMED(tests::RangeProbe, "RangeProbe")

namespace {

using battle_hud::BattleCharIcon;
using battle_hud::BattleSkillIcon;
using tests::RangeProbe;

// A map with its stage controller (started, no set-up), the game camera, the "Raid" ground and
// the boss point; one hero with its icon and its aiming skill button on the shown HUD.
class TapWorld : public tests::HudFixture {
public:
    // Order matters here: the hero joins its group before the icon and button are bound to them,
    // the HUD is shown before that binding, and the battle flags are raised after the first step.
    void build() {
        RangeProbe::shown().clear();
        tests::addSkillRows(*this);
        map = loop.create("BattleMapRoot");
        stage = map->addComponent<battle::BattleStage>();
        stage->isPlunderMap = true;  // no round set-up
        engine::GameObject* info = loop.create("Mapinfo", map->transform());
        engine::GameObject* rig = loop.create("Camera", info->transform());
        engine::GameObject* eye = loop.create("Game Camera", rig->transform());
        eye->transform()->setPosition({0, 16, -28});
        eye->transform()->setLocalEulerAngles({28, 0, 0});
        // With a pitch of 28 degrees from height 16, the middle ray drops 15.95 to the ground's
        // top over 15.95 / tan 28, about 30 forward, so it lands near z 2. The touch test relies
        // on this.
        eye->addComponent<engine::Camera>()->fieldOfView = 40;
        ground = loop.create("Raid", map->transform());
        // The slab is 0.1 thick around its origin, which puts its top at y 0.05, and it reaches 20
        // to either side in x and 8 in z.
        ground->addComponent<engine::BoxCollider>()->setSize({40, 0.1f, 16});
        engine::GameObject* at = map;
        // Nests each name under the one before, so `at` ends on "Bullet2" at the bottom of the
        // chain. That object alone gets the position (9, 1, 4) which the boss ground case expects
        // in its cast.
        for (const char* name : {"BattlePos", "BossPos", "1", "15991001", "Bullet2"}) at = loop.create(name, at->transform());
        at->transform()->setPosition({9, 1, 4});
        // A bare object is enough, because tapAt() hands it over as the thing hit and no ray has
        // to find it.
        enemy = loop.create("Enemy");
        loop.world().screen() = {1136, 640};

        hero = tests::addUnit(*this, "Hero0", "My", {}, 1000);
        group = std::make_shared<battle::CharUnit>();
        group->setChar(hero);
        battle::CharUnit::charUnitAdd(group);
        icon = tests::addCharIcon(*this, 1);
        button = tests::addSkillButton(*this, 1);
        shell::Char heroRecord;
        heroRecord.charIndex = 1;
        heroRecord.skillSet = {101, -1, -1, -1, -1};
        hud->setRoundList({"1001"});
        record->setGameSpeed(1.0f);  // the HUD's speed when shown
        show();
        icon->setCharUnit(*group, heroRecord, 1, 0);
        button->setSkillUnit(hero, heroRecord, 1, 1, 0);
        hud->timeReset(600);
        hud->timerStart();
        loop.step();
        stage->isStart = stage->isBattleStart = true;
        // Comes last, so messages logged during set-up can't count towards a case's casts.
        engine::log::clearCaptured();
    }
    // The two selections and the tutorial flag are static. Left set, they would carry an aimed
    // skill, a selected hero or tutorial mode into the next test.
    void clear() {
        BattleSkillIcon::curSelectSkill.reset();
        BattleCharIcon::curSelectChar.reset();
        tutorials::BattleTutorialControll::isBattleTutorial = false;
    }
    // Reads a unit parameter by name. A value that holds no bool reads as false.
    bool flag(const std::string& name) const {
        engine::Value v = tests::unitParameter(hero, name);
        const bool* b = v.get<bool>();
        return b && *b;
    }
    // The fallback of -99 lies far outside the ground, so an unset target can't be mistaken for a
    // tapped point.
    engine::Vec3 moveTarget() const {
        engine::Value v = tests::unitParameter(hero, "MoveV3");
        const engine::Vec3* p = v.get<engine::Vec3>();
        return p ? *p : engine::Vec3{-99, -99, -99};
    }
    // The weapon gets no collider: a case places it by name and position and then taps something
    // else near it.
    void castleWeapon(const std::string& name, engine::Vec3 at) {
        engine::GameObject* g = loop.create(name);
        g->transform()->setPosition(at);
        g->addComponent<RangeProbe>();
        loop.step();
    }
    // Skips the touch gate and the camera's ray, so a case can choose the exact object and point.
    // The held touch test below covers the way through the input.
    void tapAt(engine::GameObject& hit, engine::Vec3 point) { battle_hud::BattleTap(*hud).act(hit, point); }

    engine::GameObject* map = nullptr;
    engine::GameObject* ground = nullptr;
    engine::GameObject* enemy = nullptr;
    battle::BattleStage* stage = nullptr;
    battle::CharBattle* hero = nullptr;
    std::shared_ptr<battle::CharUnit> group;
    BattleCharIcon* icon = nullptr;
    BattleSkillIcon* button = nullptr;
};

struct TapCase {
    const char* name;
    // Runs on the finished world just before the tap, so it can undo part of what build() set up,
    // such as the end of the banner.
    std::function<void(TapWorld&)> arrange;
    bool onGround;  // the tap hits the ground, else the enemy's collider
    engine::Vec3 point;
    bool heroWalks;
    // Holds the full log text with the landing point, so a cast at the wrong place fails the case
    // as well.
    const char* cast;  // the logged cast, "" for none
    std::vector<std::string> ranges;
};

// GoogleTest finds this overload through the namespace of TapCase and prints the case's name on a
// failure instead of the struct's raw bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapTable : public ::testing::TestWithParam<TapCase>, public TapWorld {
protected:
    void SetUp() override { build(); }
    void TearDown() override { clear(); }
};

TEST_P(TapTable, ATapOnTheMap) {
    const TapCase& c = GetParam();
    c.arrange(*this);
    tapAt(c.onGround ? *ground : *enemy, c.point);
    EXPECT_EQ(flag("isPlayerMove"), c.heroWalks);
    EXPECT_EQ(flag("AnyState"), c.heroWalks);
    // Walking on the player's order and acting on its own exclude each other, so the expected
    // value is the reverse of the two flags above.
    EXPECT_EQ(flag("isAI"), !c.heroWalks);
    // Compares x and z and leaves the height out. Without a walk there is no target to compare.
    if (c.heroWalks) {
        EXPECT_FLOAT_EQ(moveTarget().x, c.point.x);
        EXPECT_FLOAT_EQ(moveTarget().z, c.point.z);
    }
    // Tests the first character: an empty string starts with its terminator and takes the other
    // branch. A cast must be logged exactly once and must also drop the aimed skill.
    if (*c.cast) {
        EXPECT_EQ(engine::log::capturedCount(c.cast), 1u);
        EXPECT_EQ(BattleSkillIcon::CurSelectSkill(), nullptr);
    } else {
        // Searches for the bare words without skill or place, so a cast at some other point is
        // caught too.
        EXPECT_EQ(engine::log::capturedCount("casts skill"), 0u);
    }
    // Compared in every case, so the walking and casting cases also prove that they show no weapon
    // range.
    EXPECT_EQ(RangeProbe::shown(), c.ranges);
}

void selectHero(TapWorld& t) { t.icon->setSelectChar(); }
void aim(TapWorld& t) { t.button->setSelectSkill(); }

INSTANTIATE_TEST_SUITE_P(
    Cases, TapTable,
    ::testing::Values(
        TapCase{"a selected hero walks to the ground", selectHero, true, {3, 0, 2}, true, "", {}},
        TapCase{"a selected hero ignores an enemy's collider", selectHero, false, {3, 0, 2}, false, "", {}},
        TapCase{"a group without its leader stays",
                [](TapWorld& t) {
                    selectHero(t);
                    // Empties the group after the selection, so the icon is still selected but has
                    // nobody to send. The hero object itself remains, and its flags can still be
                    // read.
                    t.group->setChar(nullptr);
                },
                true, {3, 0, 2}, false, "", {}},
        TapCase{"no walk before the banner ends",
                [](TapWorld& t) {
                    selectHero(t);
                    t.stage->isBattleStart = false;
                },
                true, {3, 0, 2}, false, "", {}},
        TapCase{"an aimed skill lands on the tapped ground", aim, true, {3, 0, 2}, false,
                "casts skill 00000101 at (3.00, 0.00, 2.00)", {}},
        TapCase{"an aimed skill on the boss ground lands on the boss point",
                [](TapWorld& t) {
                    aim(t);
                    // The name of the ground decides the landing point: the tap at (-5, 0, -2) is
                    // dropped in favour of the "Bullet2" position (9, 1, 4).
                    t.ground->setName("Raid3");
                },
                true, {-5, 0, -2}, false, "casts skill 00000101 at (9.00, 1.00, 4.00)", {}},
        TapCase{"an aimed skill waits for the banner",
                [](TapWorld& t) {
                    aim(t);
                    t.stage->isBattleStart = false;
                },
                true, {3, 0, 2}, false, "", {}},
        TapCase{"nothing selected: the nearest castle weapon, the earlier one on a tie",
                [](TapWorld& t) {
                    // The tap is at the origin. "castleweapon_a" and "castleweapon_b" are both 1
                    // away, so the one created first wins. "castleweapon_far" is about 3.04 away,
                    // and "tower" is nearest at 0.1 but lacks the weapon name.
                    t.castleWeapon("castleweapon_far", {3, 0, 0.5f});
                    t.castleWeapon("castleweapon_a", {0, 0, 1});
                    t.castleWeapon("castleweapon_b", {0, 0, -1});
                    t.castleWeapon("tower", {0, 0, 0.1f});
                },
                false, {0, 0, 0}, false, "", {"castleweapon_a"}},
        TapCase{"nothing selected: also during the banner",
                [](TapWorld& t) {
                    t.stage->isBattleStart = false;
                    // About 1.41 from the tap, inside the reach of 1.8 that the last case shows to
                    // be exclusive.
                    t.castleWeapon("castleweapon_a", {1, 0, 1});
                },
                true, {0, 0, 0}, false, "", {"castleweapon_a"}},
        TapCase{"nothing selected: none at exactly 1.8", [](TapWorld& t) { t.castleWeapon("castleweapon_a", {1.8f, 0, 0}); },
                true, {0, 0, 0}, false, "", {}}));

class TapInput : public ::testing::Test, public TapWorld {
protected:
    void SetUp() override { build(); }
    void TearDown() override { clear(); }
};

// Before the tutorial battle starts, the first hero move within 2.0 of its mark starts it.
TEST_F(TapInput, TheTutorialsFirstMoveCountsOnlyNearItsMarkAndStartsTheBattle) {
    tutorials::BattleTutorialControll::isBattleTutorial = true;
    stage->isStart = stage->isBattleStart = false;
    loop.create("TowerTG");
    icon->setSelectChar();
    // This tap and the next differ by 0.01 in z alone. 2.01 is refused and leaves everything as it
    // was, while 2.0 is accepted, so the limit itself counts as near.
    tapAt(*ground, {6.5f, 0, 2.01f});
    loop.step();
    EXPECT_FALSE(flag("isPlayerMove"));
    EXPECT_NE(engine::GameObject::find("TowerTG"), nullptr);
    EXPECT_FALSE(stage->isInvoking("battleStart"));

    tapAt(*ground, {6.5f, 0, 2.0f});
    loop.step();
    EXPECT_TRUE(flag("isPlayerMove"));
    EXPECT_EQ(engine::GameObject::find("TowerTG"), nullptr);
    EXPECT_TRUE(stage->isInvoking("battleStart"));
    EXPECT_TRUE(hud->isInvoking("tutorialPopupClose"));
    // The two delayed calls are told apart by time: after 1.1 s the popup's close has run while
    // the battle still waits, and 1.7 s later the battle has started.
    loop.stepSeconds(1.1);
    EXPECT_FALSE(hud->isInvoking("tutorialPopupClose"));
    EXPECT_FALSE(stage->isStart);
    loop.stepSeconds(1.7);
    EXPECT_TRUE(stage->isStart);
}

TEST_F(TapInput, TheTutorialsAimedSkillRemovesItsMarkBeforeTheStart) {
    tutorials::BattleTutorialControll::isBattleTutorial = true;
    // Outside the tutorial a battle that hasn't begun holds an aimed skill back, as the banner
    // case in the table shows. Here the cast must go through with both flags off.
    stage->isStart = stage->isBattleStart = false;
    loop.create("SkillTG");
    aim(*this);
    tapAt(*ground, {2, 0, 1});
    loop.step();
    EXPECT_EQ(engine::log::capturedCount("casts skill 00000101 at (2.00, 0.00, 1.00)"), 1u);
    EXPECT_EQ(engine::GameObject::find("SkillTG"), nullptr);
}

// A real touch through the gate and the game camera's ray: a held finger moves the target with it.
TEST_F(TapInput, AHeldTouchWalksTheHeroAfterTheFingerAndNoMapMeansNoTap) {
    icon->setSelectChar();
    engine::Input& input = loop.world().input();
    // The middle of the 1136 by 640 screen, where the camera's central ray meets the ground near
    // (0, 0.05, 2).
    input.pressPointer(0, {568, 320});
    loop.step();
    // Stops the test here if no walk began, since moveTarget() would then give its fallback and
    // the later comparison would mean nothing.
    ASSERT_TRUE(flag("isPlayerMove"));
    const engine::Vec3 first = moveTarget();
    EXPECT_NEAR(first.x, 0.0f, 0.01f);
    EXPECT_NEAR(first.y, 0.05f, 0.01f);
    EXPECT_NEAR(first.z, 2.0f, 0.1f);
    // The finger moves without a new press, so a larger target x can only come from the touch
    // still being held.
    input.movePointer(0, {800, 320});
    loop.step();
    EXPECT_GT(moveTarget().x, first.x + 1);
    input.releasePointer(0, {800, 320});
    loop.step();

    // Cleared by hand, because the first walk left it true and the last check would otherwise read
    // that old value.
    hero->setParameter("isPlayerMove", engine::Value(false));
    // Ground, camera and selection stay as they were. The missing "Mapinfo" name is the one
    // difference from the press that worked above.
    map->transform()->find("Mapinfo")->gameObject()->setName("Elsewhere");
    input.pressPointer(0, {568, 320});
    loop.step();
    EXPECT_FALSE(flag("isPlayerMove"));
    input.releasePointer(0, {568, 320});
    loop.step();
}

}  // namespace
