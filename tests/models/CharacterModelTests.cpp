// The library's character model: weapons by index, the hero clip set-up, play by category, weapon
// removal and the camera owner rule of its animation events.
#include "ModelFixture.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "bremto/WeaponType.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "support/RecordingUnit.h"

#include <gtest/gtest.h>

using engine::GameObject;
using models::bremto::OvrinChar;
using models::bremto::WeaponType;
using model_testing::ModelWorld;
using tests::RecordingUnit;

namespace {

// Both objects live in the `ModelWorld` that made them, so the pointers are good only as long as
// it is. Tests unpack them in this order, model first.
struct Dressed {
    OvrinChar* model;
    GameObject* object;
};

Dressed makeModel(ModelWorld& w, const std::string& name = "13011004", int slots = 2) {
    GameObject* g = w.model(name, slots);
    auto* m = g->addComponent<OvrinChar>();
    // The anchors are rebuilt from the model's first children, so entry 0 is the main hand and
    // entry 1 the off-hand; with `slots` at 1 there is no off-hand.
    m->weaponParent.clear();
    for (int i = 0; i < slots; ++i) m->weaponParent.emplace_back(g->transform()->child(i));
    return {m, g};
}

int childrenOf(GameObject* g, int slot) { return g->transform()->child(slot)->childCount(); }

// Counts from the last clearCaptured on, so a test that expects an exact number clears the log
// shortly before the call it checks.
int errorLines() {
    int n = 0;
    for (auto& l : engine::log::captured())
        if (l.find("[error]") != std::string::npos) ++n;
    return n;
}

class CharacterModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The captured log and the camera owner are global, and a test may end with a model still
        // holding the camera; without the reset the next test would start with both.
        engine::log::clearCaptured();
        OvrinChar::curTweenObject.reset();
    }
};

}  // namespace

TEST_F(CharacterModelTest, WeaponSetAttachesTheOffHandOnlyForListedTwoWeaponKinds) {
    struct Case {
        WeaponType type;
        bool listed;
        int slot1;
    };
    // The off-hand needs both a two-weapon kind and its listing: the last case is a two-dagger
    // kind that is not listed, and its slot 1 stays empty.
    for (Case c : {Case{WeaponType::LongSword_1, true, 0}, Case{WeaponType::TwoDagger_5, true, 1},
                   Case{WeaponType::TwoSword_4, true, 1}, Case{WeaponType::TwoDagger_5, false, 0}}) {
        ModelWorld w(static_cast<int>(c.type), c.listed);
        auto [m, g] = makeModel(w);
        m->weaponSet("12011001");
        ASSERT_EQ(childrenOf(g, 0), 1) << static_cast<int>(c.type);
        GameObject* main = g->transform()->child(0)->child(0)->gameObject();
        EXPECT_EQ(main->name(), "12011001(Clone)");
        EXPECT_EQ(main->transform()->localPosition(), engine::Vec3());
        EXPECT_EQ(childrenOf(g, 1), c.slot1) << static_cast<int>(c.type) << " listed " << c.listed;
        if (c.slot1) {
            // The off-hand is a template of its own, whose index differs from the main one by a 1
            // in the sixth place: 12011001 goes with 12011101.
            EXPECT_EQ(g->transform()->child(1)->child(0)->gameObject()->name(), "12011101(Clone)");
        }
    }
}

TEST_F(CharacterModelTest, WeaponsPileUpWithoutRemovalAndMissingPartsAttachNothingMoreSilently) {
    ModelWorld w(static_cast<int>(WeaponType::TwoDagger_5));
    auto [m, g] = makeModel(w, "13011004", 1);  // no off-hand anchor
    m->weaponSet("12011001");
    m->weaponSet("12011001");
    EXPECT_EQ(childrenOf(g, 0), 2);
    m->weaponSet("12019001");  // no such template
    EXPECT_EQ(childrenOf(g, 0), 2);
    // A lacking anchor or template is passed over without an error line, unlike a malformed index.
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(CharacterModelTest, AShortOrMalformedWeaponIndexIsLoggedAndAttachesNothing) {
    // Two are too short, one has the full eight characters but a letter among them, and one is
    // empty.
    for (const char* bad : {"12011", "120", "120x1001", ""}) {
        ModelWorld w;
        auto [m, g] = makeModel(w);
        engine::log::clearCaptured();
        m->weaponSet(bad);
        EXPECT_EQ(childrenOf(g, 0), 0) << bad;
        // A rejected index also stops the clip set-up, so not even an empty Animation component is
        // added.
        EXPECT_EQ(g->getComponent<engine::Animation>(), nullptr) << bad;
        ASSERT_EQ(errorLines(), 1) << bad;
        EXPECT_TRUE(engine::log::capturedContains("13011004")) << bad;
        EXPECT_TRUE(engine::log::capturedContains(std::string("'") + bad + "'")) << bad;
    }
}

TEST_F(CharacterModelTest, HeroClipSetUpCopiesTheNumberedClipsItFindsOnce) {
    ModelWorld w;
    auto [m, g] = makeModel(w);
    m->weaponSet("12011001");
    auto* anim = g->getComponent<engine::Animation>();
    ASSERT_NE(anim, nullptr);
    for (const char* clip : {"01", "02", "03", "04", "05", "06", "08"}) EXPECT_TRUE(anim->hasClip(clip)) << clip;
    // 07 is not found, yet 08 is copied: a gap in the numbers does not end the search.
    EXPECT_FALSE(anim->hasClip("07"));
    EXPECT_FALSE(anim->hasClip("41"));  // past the default count of 40
    EXPECT_EQ(anim->clipCount(), 7);
    // Dressed once: a later set-up copies nothing more.
    anim->removeClip("01");
    m->weaponSet("12011001");
    EXPECT_FALSE(anim->hasClip("01"));
    // The copy made to read the template is gone again.
    EXPECT_EQ(w.loop.world().find("1301100401(Clone)"), nullptr);
}

TEST_F(CharacterModelTest, MonstersAndModelsWithAnimationGetNoClips) {
    ModelWorld w;
    auto [monster, mg] = makeModel(w, "15011001");
    // Has to be set before weaponSet, which decides by it whether to copy clips; the weapon itself
    // goes on either way.
    monster->charType = OvrinChar::Type::Monster;
    monster->weaponSet("12011001");
    EXPECT_EQ(mg->getComponent<engine::Animation>(), nullptr);
    EXPECT_EQ(childrenOf(mg, 0), 1);

    auto [hero, hg] = makeModel(w);
    // An Animation component that is already there is enough to skip the set-up, even with no
    // clips in it.
    auto* own = hg->addComponent<engine::Animation>();
    hero->weaponSet("12011001");
    EXPECT_EQ(own->clipCount(), 0);
}

TEST_F(CharacterModelTest, AMissingOrEmptyAnimationTemplateIsLoggedAndCopiesNothing) {
    ModelWorld w;
    w.loop.writeContent("Resources/QD/Prefab/Player/1301100402.prefab", R"({"name": "1301100402"})");  // no clips
    w.loop.writeContent("Resources/QD/Prefab/Violet/12021001.prefab", R"({"name": "12021001"})");
    struct Case {
        const char* model;
        const char* weapon;
    };
    // The first pair leads to template 1301100402, which has no clips; the second finds no
    // template. Both end alike: an empty Animation component, one error line and the weapon in
    // place.
    for (Case c : {Case{"13011004", "12021001"}, Case{"13011009", "12011001"}}) {
        engine::log::clearCaptured();
        auto [m, g] = makeModel(w, c.model);
        m->weaponSet(c.weapon);
        auto* anim = g->getComponent<engine::Animation>();
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->clipCount(), 0) << c.model;
        EXPECT_EQ(errorLines(), 1) << c.model << " " << c.weapon;
        EXPECT_EQ(childrenOf(g, 0), 1) << "the weapon still goes on";
    }
}

TEST_F(CharacterModelTest, AnimationPlayByCategoryAndTheLineOfAMissingOne) {
    ModelWorld w;
    auto [m, g] = makeModel(w);
    m->weaponSet("12011001");
    m->animationPlay("Attack01");
    // The category is translated before playing: Attack01 stands for clip 04.
    EXPECT_TRUE(g->getComponent<engine::Animation>()->isPlaying("04"));
    engine::log::clearCaptured();
    m->animationPlay("Dance01");
    ASSERT_EQ(errorLines(), 1);
    EXPECT_TRUE(engine::log::capturedContains("13011004  / Dance01    "));
}

TEST_F(CharacterModelTest, WeaponRemoveTakesOnlyTheFirstCopyOfEachSlot) {
    ModelWorld w(static_cast<int>(WeaponType::TwoDagger_5));
    auto [m, g] = makeModel(w);
    m->weaponSet("12011001");
    m->weaponSet("12011001");
    // Slot 1 now holds "Hand" and two copies. Removal looks at the first child only and takes it
    // if it is a clone, so "Hand" shields both copies and the count stays at 3.
    w.loop.create("Hand", g->transform()->child(1))->transform()->setAsFirstSibling();
    m->weaponRemove();
    w.loop.step();
    EXPECT_EQ(childrenOf(g, 0), 1);  // the first of two copies
    EXPECT_EQ(childrenOf(g, 1), 3);  // "Hand" is first and has no "Clone"
}

TEST_F(CharacterModelTest, CameraOwnerRuleAcrossTwoModels) {
    ModelWorld w;
    auto [a, ag] = makeModel(w, "13011004");
    auto [b, bg] = makeModel(w, "13021004");
    auto* ua = ag->addComponent<RecordingUnit>();
    auto* ub = bg->addComponent<RecordingUnit>();

    b->gameSpeedControl(1);  // no owner: sent, nothing claimed
    EXPECT_EQ(ub->count("messageSpeedControl"), 1);
    EXPECT_FALSE(OvrinChar::curTweenObject);

    a->moveTime = 1;
    a->moveTargetLocalPos = {0, 2, -5};
    a->cameraMove();
    EXPECT_EQ(OvrinChar::curTweenObject.get(), ag);
    EXPECT_EQ(ua->count("messageCameraMove"), 1);
    EXPECT_EQ(ua->move.pos, engine::Vec3(0, 2, -5));
    b->cameraMove();
    b->gameSpeedControl(0.5f);
    b->cameraReset();
    // The one recorded call is the speed of 1 sent before the first model claimed the camera; the
    // move, the speed of 0.5 and the reset are all dropped.
    EXPECT_EQ(ub->calls.size(), 1u) << "a second model sends nothing while the first holds";
    b->cameraShake();
    EXPECT_EQ(ub->count("messageCameraShake"), 1) << "shakes need no claim";

    a->gameSpeedControl(1);  // the holder: sent, and a speed of 1 does not release
    EXPECT_EQ(OvrinChar::curTweenObject.get(), ag);
    a->cameraReset();
    EXPECT_EQ(ua->count("messageCameraReset"), 1);
    EXPECT_FALSE(OvrinChar::curTweenObject);

    // With the camera free, a speed of 0.5 claims it, where the speed of 1 at the start did not.
    b->gameSpeedControl(0.5f);
    EXPECT_EQ(OvrinChar::curTweenObject.get(), bg);
    a->setEnabled(false);  // not the holder: nothing
    EXPECT_EQ(OvrinChar::curTweenObject.get(), bg);
    // Disabling the holder has to release the claim, or a model switched off in mid-move would go
    // on blocking the others.
    b->setEnabled(false);  // the holder: released
    EXPECT_FALSE(OvrinChar::curTweenObject);
    a->setEnabled(true);
    a->cameraMove();
    EXPECT_EQ(OvrinChar::curTweenObject.get(), ag);
}

TEST_F(CharacterModelTest, EventsBecomeMessagesAndTheFireEventsRequireAReceiver) {
    ModelWorld w;
    auto [m, g] = makeModel(w);
    m->shakeValue = 0.4f;
    m->shakeTime = 0.5f;
    m->moveTime = 2;
    m->moveTargetLocalPos = {1, 0, 0};
    // With no receiver each of the two fire events logs one error. The same calls are repeated
    // below with a unit attached and then log none.
    m->rangeSkillObjectFireTarget();
    m->rangeSkillObjectFireAdd();
    EXPECT_EQ(errorLines(), 2) << "no component of the model takes the fire messages";
    auto* unit = g->addComponent<RecordingUnit>();
    engine::log::clearCaptured();
    // The event's text is itself the name of the message sent, while the fire events arrive under
    // names with an underscore.
    m->ovrinCharEvent("victoryPose");
    m->cameraShake();
    m->rangeSkillObjectMove();
    m->rangeSkillObjectFireTarget();
    m->rangeSkillObjectFireAdd();
    EXPECT_EQ(errorLines(), 0);
    EXPECT_EQ(unit->count("victoryPose"), 1);
    EXPECT_FLOAT_EQ(unit->shake.shakeValue, 0.4f);
    EXPECT_FLOAT_EQ(unit->shake.shakeTime, 0.5f);
    EXPECT_EQ(unit->count("rangeSkillObjectMoveEvent"), 1);
    EXPECT_FLOAT_EQ(unit->move.time, 2);
    EXPECT_EQ(unit->count("rangeSkillObjectFire_Target"), 1);
    EXPECT_EQ(unit->count("rangeSkillObjectFire_Add"), 1);
    EXPECT_FALSE(OvrinChar::curTweenObject) << "skill-object moves claim nothing";
}
