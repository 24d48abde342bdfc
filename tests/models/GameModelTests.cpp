// The game's character model: clips on every child of the animation group, play and queue by
// category, events forwarded by the children's relays, the battle unit reached once per hit.
#include "ModelFixture.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "models/CAnimationCallBack.h"
#include "models/CDummyCallback.h"
#include "models/MorvaneCharacters.h"
#include "support/RecordingUnit.h"

#include <gtest/gtest.h>

#include <vector>

using engine::GameObject;
using models::CAnimationCallBack;
using models::CDummyCallback;
using models::MorvaneCharacters;
using model_testing::ModelWorld;
using tests::RecordingUnit;

namespace {

// Index order is shared: relayOn(i), anim(i) and child i of "Group" all mean kParts[i], because
// SetUp creates the children in this order.
const char* kParts[] = {"Body", "Head", "Cape"};

// Counts from the last clearCaptured(). SetUp clears first, so a test that doesn't clear again
// also counts errors from building its model.
int errorLines() {
    int n = 0;
    for (auto& l : engine::log::captured())
        if (l.find("[error]") != std::string::npos) ++n;
    return n;
}

// Builds one character whose animation group has three bare children. They carry no Animation
// until a test calls weaponSet, so anim(i) is null before that, and relays or dummies are added by
// the tests that need them.
class GameModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        // Both holders are static and outlive a test's world. Without the reset, an object left by
        // an earlier test could decide the curTweenObject checks.
        MorvaneCharacters::curTweenObject.reset();
        models::bremto::OvrinChar::curTweenObject.reset();
        object = w.model("13011004", 1);
        model = object->addComponent<MorvaneCharacters>();
        // Taken before "Group" is created, so child 0 is the one the fixture's model came with,
        // and the weapon hangs there rather than among the animated parts.
        model->weaponParent = {engine::Ref<engine::Transform>(object->transform()->child(0))};
        auto* group = w.loop.create("Group", object->transform());
        model->animationgroup = engine::Ref<engine::Transform>(group->transform());
        for (const char* p : kParts) parts.push_back(w.loop.create(p, group->transform()));
    }
    // With withRoot false the relay has no character to forward to, which is the case the
    // do-nothing test needs.
    CAnimationCallBack* relayOn(int part, bool withRoot = true) {
        auto* r = parts[part]->addComponent<CAnimationCallBack>();
        if (withRoot) r->root = engine::Ref<MorvaneCharacters>(model);
        return r;
    }
    engine::Animation* anim(int part) { return parts[part]->getComponent<engine::Animation>(); }

    // Owns the objects behind the raw pointers below; they are valid while this world lives.
    ModelWorld w;
    GameObject* object = nullptr;
    MorvaneCharacters* model = nullptr;
    std::vector<GameObject*> parts;
};

}  // namespace

TEST_F(GameModelTest, EveryGroupChildGetsTheClipsAndNoneWhenOneIsDressedAlready) {
    model->weaponSet("12011001");
    // The clips go to the group's children, so the character's own object must stay without an
    // Animation.
    EXPECT_EQ(object->getComponent<engine::Animation>(), nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(anim(i), nullptr) << kParts[i];
        EXPECT_EQ(anim(i)->clipCount(), 7) << kParts[i];
        EXPECT_FALSE(anim(i)->hasClip("07"));
    }
    EXPECT_EQ(object->transform()->child(0)->childCount(), 1);

    ModelWorld other;
    auto* g = other.model("13011004", 1);
    auto* m = g->addComponent<MorvaneCharacters>();
    auto* group = other.loop.create("Group", g->transform());
    m->animationgroup = engine::Ref<engine::Transform>(group->transform());
    other.loop.create("Body", group->transform());
    auto* head = other.loop.create("Head", group->transform());
    // Head is second in the group and already has an Animation. Body comes before it and must
    // still end up bare, so the group has to be checked as a whole before the first child is
    // dressed; a test made child by child would have given Body its clips already.
    auto* own = head->addComponent<engine::Animation>();
    m->charType = models::bremto::OvrinChar::Type::Monster;  // no test of the kind here
    m->weaponSet("12011001");
    EXPECT_EQ(group->transform()->child(0)->gameObject()->getComponent<engine::Animation>(), nullptr);
    EXPECT_EQ(own->clipCount(), 0);
}

TEST_F(GameModelTest, PlayAndQueueReachEveryChild) {
    model->weaponSet("12011001");
    model->animationPlay("Idle01");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(anim(i)->isPlaying("01")) << kParts[i];
    model->animationPlay("Victory01");
    model->AnimationPlayQueued("Idle01");
    // At 0.25 s "06" must still run: queueing "Idle01" waits for it instead of cutting it off.
    // After another 0.3 s it has ended, and the extra step gives the queued "01" a frame to start.
    w.loop.stepSeconds(0.25);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(anim(i)->isPlaying("06")) << kParts[i];
        EXPECT_FALSE(anim(i)->isPlaying("01")) << kParts[i];
    }
    w.loop.stepSeconds(0.3);
    w.loop.step();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(anim(i)->isPlaying("06")) << kParts[i];
        EXPECT_TRUE(anim(i)->isPlaying("01")) << kParts[i];
    }
}

TEST_F(GameModelTest, AMissingCategoryLogsOneLineForAllChildren) {
    model->weaponSet("12011001");
    // Cleared after weaponSet, so the counts below belong to the two calls alone. With three
    // children and two calls, a report per child would give 6 lines instead of 2.
    engine::log::clearCaptured();
    model->animationPlay("Dance01");
    model->AnimationPlayQueued("Dance01");
    EXPECT_EQ(errorLines(), 2);
    EXPECT_EQ(engine::log::capturedCount("13011004  / Dance01    "), 2u);
}

TEST_F(GameModelTest, OneAttackEventHitsTheUnitOnceThroughTheRelay) {
    // The clip plays on three children, so its event fires on each. The one relay forwards it and
    // the two dummies swallow theirs: the unit gets one sendDamage, and no child leaves an event
    // unanswered in the error log.
    relayOn(0);
    parts[1]->addComponent<CDummyCallback>();
    parts[2]->addComponent<CDummyCallback>();
    auto* unit = object->addComponent<RecordingUnit>();
    model->weaponSet("12011001");
    model->animationPlay("Attack01");
    w.loop.stepSeconds(0.5);
    EXPECT_EQ(unit->count("sendDamage"), 1);
    EXPECT_EQ(errorLines(), 0);
    model->ovrinCharEvent("victoryPose");  // other names still go by message
    EXPECT_EQ(unit->count("victoryPose"), 1);
}

TEST_F(GameModelTest, RelaysForwardWithTheirOwnValuesUnderTheGameModelsOwnHolder) {
    auto* relay = relayOn(0);
    relay->shakeValue = 0.3f;
    relay->shakeTime = 0.7f;
    relay->moveTime = 1.5f;
    relay->moveTargetLocalPos = {0, 2, -5};
    model->shakeValue = 9;  // the root's values are not used
    auto* unit = object->addComponent<RecordingUnit>();
    relay->cameraShake();
    EXPECT_FLOAT_EQ(unit->shake.shakeValue, 0.3f);
    EXPECT_FLOAT_EQ(unit->shake.shakeTime, 0.7f);
    relay->cameraMove();
    EXPECT_FLOAT_EQ(unit->move.time, 1.5f);
    EXPECT_EQ(unit->move.pos, engine::Vec3(0, 2, -5));
    // cameraMove leaves the character's object in the game model's holder, and cameraReset further
    // down empties it again.
    EXPECT_EQ(MorvaneCharacters::curTweenObject.get(), object);
    EXPECT_FALSE(models::bremto::OvrinChar::curTweenObject) << "the library's holder is another";
    relay->rangeSkillObjectMove();
    EXPECT_EQ(unit->count("rangeSkillObjectMoveEvent"), 1);
    relay->gameSpeedControl(0.5f);
    EXPECT_FLOAT_EQ(unit->speed, 0.5f);
    relay->rangeSkillObjectFireAdd();
    EXPECT_EQ(unit->count("rangeSkillObjectFire_Add"), 1);
    relay->cameraReset();
    EXPECT_EQ(unit->count("messageCameraReset"), 1);
    EXPECT_FALSE(MorvaneCharacters::curTweenObject);
    relay->ovrinCharEvent("victoryPose");
    EXPECT_EQ(unit->count("victoryPose"), 1);
}

TEST_F(GameModelTest, DummiesAndRelaysWithoutRootDoNothing) {
    auto* unit = object->addComponent<RecordingUnit>();
    auto* loose = relayOn(0, false);
    auto* dummy = parts[1]->addComponent<CDummyCallback>();
    // Gives the relay frames in which it could look for a unit. One exists on the character, yet
    // without a root it must not be reached.
    w.loop.step(3);
    for (auto* target : {static_cast<engine::Component*>(loose), static_cast<engine::Component*>(dummy)})
        for (const char* event : {"cameraShake", "cameraMove", "rangeSkillObjectMove", "rangeSkillObjectFireTarget",
                                  "rangeSkillObjectFireAdd", "cameraReset", "skillEffect"})
            target->gameObject()->sendMessage(event, {}, true);
    loose->ovrinCharEvent("sendDamage");
    loose->gameSpeedControl(0.5f);
    dummy->gameSpeedControl(0.5f);
    EXPECT_TRUE(unit->calls.empty());
    EXPECT_FALSE(MorvaneCharacters::curTweenObject);
    EXPECT_EQ(errorLines(), 0) << "both accept every event";
}

TEST_F(GameModelTest, TheRelayFindsTheUnitBelowTheRootAndDropsSkillEffectsBefore) {
    auto* relay = relayOn(0);
    w.loop.step(2);
    // The relay looks for a unit during a frame, not inside the call, so an effect sent before it
    // has found one is lost rather than kept for later.
    relay->skillEffect();  // no unit yet: dropped
    model->rangeSkillObjectFireTarget();  // nothing, and no line
    EXPECT_EQ(errorLines(), 0);
    auto* holder = w.loop.create("UnitHolder", object->transform());
    auto* unit = holder->addComponent<RecordingUnit>();
    relay->skillEffect();  // still not looked for since
    EXPECT_EQ(unit->count("skillEffect"), 0);
    // This step is what lets the relay find the unit under "UnitHolder" and keep it in battle; the
    // same call then gets through.
    w.loop.step();
    relay->skillEffect();
    EXPECT_EQ(unit->count("skillEffect"), 1);
    EXPECT_EQ(relay->battle.get(), unit);
    model->rangeSkillObjectFireTarget();
    EXPECT_EQ(unit->count("rangeSkillObjectFire_Target"), 1);
    // A unit on the root itself comes first.
    auto* own = object->addComponent<RecordingUnit>();
    // No step is needed after adding the unit: the model looks when called, and the root's unit
    // wins over the one found below it a moment ago.
    model->rangeSkillObjectFireTarget();
    EXPECT_EQ(own->count("rangeSkillObjectFire_Target"), 1);
    EXPECT_EQ(unit->count("rangeSkillObjectFire_Target"), 1);
}

// The relays' search is skipped while no battle unit exists, so the count must follow the units
// out as well as in.
TEST_F(GameModelTest, TheBattleUnitCountFollowsUnitsInAndOut) {
    // The count is static and shared by every world in the process, so the test compares against
    // this starting value instead of zero.
    const int before = models::BattleUnit::liveCount();
    auto* holder = w.loop.create("UnitHolder", object->transform());
    auto* unit = holder->addComponent<RecordingUnit>();
    EXPECT_EQ(models::BattleUnit::liveCount(), before + 1);
    model->rangeSkillObjectFireTarget();
    EXPECT_EQ(unit->count("rangeSkillObjectFire_Target"), 1);
    w.loop.world().destroy(holder);
    // The count is read after a frame has passed since destroy(). From here on unit points at a
    // dead object and must not be used.
    w.loop.step();
    EXPECT_EQ(models::BattleUnit::liveCount(), before);
    model->rangeSkillObjectFireTarget();  // nothing left to call, and no line
    EXPECT_EQ(errorLines(), 0);
}
