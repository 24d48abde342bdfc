// The library's battle components: the skill cut-in controller and its backdrop, the skill
// projectile, the battle character, the boss entrance and the screen captures.
#include "bremto/AnimationNameManager.h"
#include "bremto/BRBattle_charManager.h"
#include "bremto/BRCaptureScreenshot_Camara.h"
#include "bremto/BROneCapture_Camara.h"
#include "bremto/BR_CameraZoomMover.h"
#include "bremto/BossAppear.h"
#include "bremto/GameFilter.h"
#include "bremto/GameSkillcComponent.h"
#include "bremto/ItemGOManager.h"
#include "bremto/SkillFireSupport.h"
#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screenshot.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::Vec3;
using models::bremto::BR_CameraZoomMover;
using models::bremto::GameSkillcComponent;
using models::bremto::SkillFireSupport;

namespace {

// Records the messages the library components send.
class LibraryListener : public engine::Behaviour {
public:
    // Messages arrive by these strings, so a name must match the sender's text exactly. A recorder
    // method missing from this list would not be found by name.
    static void describe(engine::TypeInfo<LibraryListener>& t) {
        t.base<engine::Behaviour>();
        t.method("getSkillDamage", &LibraryListener::getSkillDamage);
        t.method("skillTimeSet", &LibraryListener::skillTimeSet);
        t.method("speedSet", &LibraryListener::speedSet);
    }
    void getSkillDamage(int amount) { damage.push_back(amount); }
    void skillTimeSet(float seconds) { skillTimes.push_back(seconds); }
    void speedSet() { ++speedSets; }
    std::vector<int> damage;
    std::vector<float> skillTimes;
    int speedSets = 0;
};

// These statics outlive a world. Left alone, a skill still marked as started would block the next
// test's start, and deadIndex would begin the death clips somewhere other than "11".
void resetLibraryStatics() {
    BR_CameraZoomMover::shakeCamera = {};
    BR_CameraZoomMover::cameraAnchorX = BR_CameraZoomMover::cameraAnchorY = 0;
    GameSkillcComponent::isSkillStart = false;
    GameSkillcComponent::skillFoucsGO = {};
    models::bremto::GameFilter::filter = {};
    models::bremto::BRBattle_charManager::effectSet = {};
    models::bremto::BRBattle_charManager::deadIndex = 0;
}

// A world with a shake camera, a backdrop and "GameManage".
struct CutInWorld {
    engine::TestLoop loop;
    engine::Camera* camera = nullptr;
    BR_CameraZoomMover* cam = nullptr;
    GameObject* filter = nullptr;
    LibraryListener* manage = nullptr;

    // The reset comes before the components, because GameFilter puts itself into a static that a
    // later reset would empty. "Back Filter" is created before GameFilter is added, since that
    // component flattens the child. The closing step gives the components their first frame before
    // a test looks at them.
    CutInWorld() {
        resetLibraryStatics();
        loop.world().screen() = {1600, 1000};
        GameObject* c = loop.create("Main Camera_d");
        camera = c->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10;
        cam = c->addComponent<BR_CameraZoomMover>();
        cam->isShake = true;
        filter = loop.create("Filter");
        loop.create("Back Filter", filter->transform());
        filter->addComponent<models::bremto::GameFilter>();
        // The cut-in's speedSet message lands on this object, where the tests count it.
        manage = loop.create("GameManage")->addComponent<LibraryListener>();
        loop.step();
    }
    GameSkillcComponent* skill(const std::string& name = "Skill") {
        return loop.create(name)->addComponent<GameSkillcComponent>();
    }
    double timeScale() { return loop.clock().timeScale(); }
};

TEST(SkillCutIn, TheBackdropStartsHiddenAndFlat) {
    CutInWorld w;
    EXPECT_FALSE(w.filter->activeSelf());
    // A height of 0 makes the backdrop flat while it keeps its width and depth.
    EXPECT_EQ(w.filter->transform()->find("Back Filter")->localScale(), (Vec3{200, 0, 100}));
    EXPECT_EQ(models::bremto::GameFilter::filter->gameObject(), w.filter);
}

TEST(SkillCutIn, TheZoomIsClampedAndSixEndsItExactly) {
    CutInWorld w;
    GameSkillcComponent* s = w.skill();
    s->skillStart();
    struct Case {
        // The wanted size is limited to 4 to 19.5: 30 becomes 19.5, 2 becomes 4, and 12 passes
        // unchanged. 6 is the resting size: it is written once and ends the zoom, so it has to
        // come last, while a zoom is still running.
        float wanted, size;
        bool zooming;
    } cases[] = {{30, 19.5f, true}, {2, 4, true}, {12, 12, true}, {6, 6, false}};
    for (const Case& c : cases) {
        s->orthographicSize = c.wanted;
        w.loop.step();
        EXPECT_EQ(w.camera->orthographicSize, c.size) << "wanted " << c.wanted;
        EXPECT_EQ(s->isZoomSize, c.zooming);
    }
    // The skill still asks for 6, but its zoom has ended, so a size set by hand must survive the
    // next frame.
    w.camera->orthographicSize = 9;
    w.loop.step();
    EXPECT_EQ(w.camera->orthographicSize, 9) << "6 with no zoom running changes nothing";
}

TEST(SkillCutIn, TheGameSpeedOnlySlowsTheGameFromTheFrameAfterTheStart) {
    CutInWorld w;
    GameSkillcComponent* s = w.skill();
    s->gameSpeed = 0.5f;
    s->skillStart();
    // skillStart leaves the time scale alone even though gameSpeed is already 0.5; the value is
    // picked up by the routine in the following frames.
    EXPECT_EQ(w.timeScale(), 1);
    // The speed is held between 0.1 and 1: 2 gives 1, 0 and -3 give 0.1, and 0.5 passes as it is.
    // The time scale therefore never reaches zero here, and a skill can't speed the game up.
    for (auto [wanted, scale] : {std::pair{2.0f, 1.0}, {0.0f, 0.1}, {0.5f, 0.5}, {-3.0f, 0.1}}) {
        s->gameSpeed = wanted;
        w.loop.step();
        EXPECT_NEAR(w.timeScale(), scale, 1e-6) << "gameSpeed " << wanted;
    }
    s->skillEnd();
    w.loop.step(3);
    EXPECT_NEAR(w.timeScale(), 0.1, 1e-6) << "the time scale keeps its last value after the end";
    EXPECT_FALSE(GameSkillcComponent::isSkillStart);
}

TEST(SkillCutIn, AZeroCameraPositionLeavesTheAnchor) {
    CutInWorld w;
    GameSkillcComponent* s = w.skill();
    s->skillStart();
    s->cameraPosX = 0.2f;
    w.loop.step();
    EXPECT_FLOAT_EQ(BR_CameraZoomMover::cameraAnchorX, 0.2f);
    // Zero means "leave this axis alone", not "move to the centre". X goes back to 0 while Y
    // changes, so X must hold 0.2 as Y takes -0.1; each axis is decided by itself.
    s->cameraPosX = 0;
    s->cameraPosY = -0.1f;
    w.loop.step();
    EXPECT_FLOAT_EQ(BR_CameraZoomMover::cameraAnchorX, 0.2f);
    EXPECT_FLOAT_EQ(BR_CameraZoomMover::cameraAnchorY, -0.1f);
}

TEST(SkillCutIn, AChangedShakePowerChangesTheRunningLoop) {
    CutInWorld w;
    GameSkillcComponent* s = w.skill();
    s->skillStart();
    s->shakePower = 1.5f;
    w.loop.step();
    EXPECT_EQ(w.cam->shakeLevel, 1.5f);
    EXPECT_EQ(w.cam->runningRoutines("cameraShake"), 1u);
    s->shakePower = 0.5f;
    w.loop.step();
    EXPECT_EQ(w.cam->shakeLevel, 0.5f);
    EXPECT_EQ(w.cam->runningRoutines("cameraShake"), 1u) << "the loop runs on, not restarted";
    // Eight frames let moves begun at the old level of 1.5 run out, so the four sampled below show
    // the new level alone.
    w.loop.step(8);
    // Start values outside any offset the shake produces, so the first sample replaces both.
    float highest = -100, lowest = 100;
    for (int f = 0; f < 4; ++f) {
        w.loop.step();
        highest = std::max(highest, w.cam->transform()->localPosition().y);
        lowest = std::min(lowest, w.cam->transform()->localPosition().y);
    }
    EXPECT_NEAR(highest - lowest, 0.5f, 1e-4f) << "moves of the new amplitude";
    // Zero power ends the shake: the flag drops and the camera's loop is stopped, not left running
    // at no amplitude.
    s->shakePower = 0;
    w.loop.step();
    EXPECT_FALSE(s->isShake);
    EXPECT_EQ(w.cam->runningRoutines("cameraShake"), 0u);
}

TEST(SkillCutIn, OneSkillOwnsTheEffectsAndOnlyTheOwnerHidesTheBackdrop) {
    CutInWorld w;
    GameSkillcComponent* first = w.skill("First");
    GameSkillcComponent* second = w.skill("Second");
    first->skillStart();
    // A speed unlike the first skill's makes a wrongly accepted start visible: the time scale
    // would fall to 0.3 instead of staying at 1.
    second->gameSpeed = 0.3f;
    second->skillStart();
    w.loop.step(2);
    EXPECT_EQ(GameSkillcComponent::skillFoucsGO.get(), first->gameObject());
    EXPECT_EQ(second->runningRoutines("skillParamChack"), 0u) << "the second start is ignored";
    EXPECT_EQ(w.timeScale(), 1);
    first->fillterOn();
    EXPECT_TRUE(w.filter->activeSelf());
    second->fillterOff();
    EXPECT_TRUE(w.filter->activeSelf()) << "not the owner";
    EXPECT_EQ(w.manage->speedSets, 0);
    // From the owner this one call hides the backdrop, gives up the focus, sends speedSet once and
    // stops the parameter routine. The started flag is separate and stays set.
    first->fillterOff();
    EXPECT_FALSE(w.filter->activeSelf());
    EXPECT_FALSE(GameSkillcComponent::skillFoucsGO);
    EXPECT_EQ(w.manage->speedSets, 1);
    EXPECT_EQ(first->runningRoutines("skillParamChack"), 0u);
    EXPECT_TRUE(GameSkillcComponent::isSkillStart) << "owned until skillEnd";
}

// A projectile facing +z from the origin with an impact clip "2" and a cut-in controller.
struct Shot {
    // Held by reference, so the loop must be declared before the shot and outlive it.
    engine::TestLoop& loop;
    GameObject* g;
    SkillFireSupport* fire;
    // The step lengths noted in the tests fit itemSpeed * (distance / 50 + 0.5): 0.14 at 100 gives
    // 0.35, 1 at 1000 gives 20.5, and 1 at 20 gives 0.9. Changing a target or speed here therefore
    // changes the expected positions too.
    Shot(engine::TestLoop& l, Vec3 target, float itemSpeed = 1) : loop(l) {
        g = loop.create("Arrow(Clone)");
        auto* anim = g->addComponent<engine::Animation>();
        engine::AnimationClip impact;
        impact.name = "2";
        // Long enough that the impact is still playing when a test looks, many frames after
        // arrival.
        impact.length = 100;
        anim->addClip(impact, "2");
        g->addComponent<GameSkillcComponent>();
        fire = g->addComponent<SkillFireSupport>();
        fire->itemSpeed = itemSpeed;
        fire->itemSet(target, false, nullptr, 1);
    }
    // Reads through a raw pointer, so it is valid while the projectile exists. Tests in which the
    // shot removes itself watch an engine::Ref instead.
    Vec3 at() const { return g->transform()->position(); }
};

TEST(SkillProjectile, ALineShotEndsAtNinetyNinePercentOfTheGroundDistance) {
    engine::TestLoop loop;
    resetLibraryStatics();
    Shot s(loop, {0, 0, 100}, 0.14f);  // 0.35 a step
    s.fire->isLineShot = true;
    // With this flag, arrival plays clip "2" and the object is still there to be measured
    // afterwards.
    s.fire->isFireEffect = true;
    s.fire->skillFireArrow();
    loop.step(400);
    // 282 steps of 0.35 reach 98.70, short of 99; the 283rd reaches 99.05 and ends the flight. The
    // 400 frames leave plenty to spare, so this also shows that the shot stays where it arrived.
    EXPECT_NEAR(s.at().z, 99.05f, 1e-2f) << "the first step past 99";
    EXPECT_TRUE(s.g->getComponent<engine::Animation>()->isPlaying("2"));
    EXPECT_TRUE(GameSkillcComponent::isSkillStart) << "the impact starts the cut-in";
}

TEST(SkillProjectile, AnArcEndsOnlyOnceItHasComeDownToMinusSix) {
    engine::TestLoop loop;
    resetLibraryStatics();
    Shot s(loop, {0, 0, 50});
    s.fire->isFireEffect = true;
    s.fire->skillFireArrow();
    float highest = 0;
    for (int f = 0; f < 600; ++f) {
        loop.step();
        highest = std::max(highest, s.at().y);
    }
    EXPECT_GT(highest, 5) << "the nose starts 43 degrees up";
    // A bound and not an equality, because the arc moves in whole steps and overshoots the height
    // at which it ends.
    EXPECT_LE(s.at().y, -6);
    // 49.5 would end a line shot. An arc passes it while still too high and flies on, so distance
    // alone must not stop it.
    EXPECT_GT(s.at().z, 50 * 0.99f) << "past the target point";
    EXPECT_NEAR(s.g->transform()->localEulerAngles().x, 0, 1e-3) << "levelled on arrival";
}

TEST(SkillProjectile, TheFlightFollowsTheTimeScaleAndTheRunOutDoesNot) {
    float moved[2];
    for (int slow = 0; slow < 2; ++slow) {
        engine::TestLoop loop;
        resetLibraryStatics();
        // The target is far enough that neither run arrives: 11 steps of 20.5 make 225.5, well
        // short of 990, so pure flight is compared.
        Shot s(loop, {0, 0, 1000});  // 20.5 a step at full speed
        s.fire->isLineShot = true;
        s.fire->isFireEffect = true;
        if (slow) loop.clock().setTimeScale(0.5);
        s.fire->skillFireArrow();
        loop.step(11);
        moved[slow] = s.at().z;
    }
    EXPECT_NEAR(moved[0], 225.5f, 1e-2);  // one step a frame after the first frame's wait
    // Half of 225.5 is 112.75. The slowed run may fall short of that but not exceed it, hence a
    // bound with a small allowance for rounding.
    EXPECT_LT(moved[1], moved[0] * 0.5f + 1e-3f);
    EXPECT_GT(moved[1], 0);

    engine::TestLoop loop;
    resetLibraryStatics();
    Shot s(loop, {0, 0, 20});  // 0.9 a step
    // Turns false once the projectile is destroyed, which the raw pointer in s can't show.
    engine::Ref<GameObject> alive(s.g);
    s.fire->isLineShot = true;
    s.fire->isInfinityLine = true;
    s.fire->skillFireArrow();
    loop.step(40);  // arrived at 20.7 after 23 steps, then the 0.15 s wait, then the run-out
    // Slowed after the run-out has begun, so the flight and the wait before it are over and can't
    // affect the distance measured next.
    loop.clock().setTimeScale(0.25);
    const float z0 = s.at().z;
    loop.step(10);
    // Ten frames of 0.9 make 9.0. Movement that followed the time scale of 0.25 would give 2.25.
    EXPECT_NEAR(s.at().z - z0, 9.0f, 1e-3f) << "0.9 a real frame whatever the time scale";
    loop.clock().setTimeScale(1);
    loop.stepSeconds(5.5);
    EXPECT_FALSE(alive) << "gone 5 s into the run-out";
}

TEST(SkillProjectile, AShotSpawnedOnItsTargetArrivesAtOnce) {
    engine::TestLoop loop;
    resetLibraryStatics();
    // The target differs from the start in height alone, so the ground distance is zero. No line
    // flag is set either, yet the shot must not wait for an arc to come down.
    Shot s(loop, {0, 5, 0});
    engine::Ref<GameObject> alive(s.g);
    s.fire->skillFireArrow();
    loop.step(20);
    EXPECT_FALSE(alive) << "arrived, hit window and gone 0.15 s later";
}

TEST(SkillProjectile, TheHitWindowDamagesEachSpawnedTargetOnce) {
    engine::TestLoop loop;
    loop.writeContent("project.json", R"({"tags": ["Arrow", "ArrowFire"]})");
    // The tags are written to the project file first and the loop restarted to take them up,
    // before an object is given one. The statics are cleared after the restart so the shots start
    // from empty ones.
    loop.restart();
    resetLibraryStatics();
    // Castle weapons deal 10, the other two kinds 100. The three rounds share one loop, and each
    // makes its own shot and targets, so the damage lists start empty.
    for (auto [kind, amount] : {std::pair{SkillFireSupport::type::castleWeapon, 10}, {SkillFireSupport::type::skill, 100},
                                {SkillFireSupport::type::non, 100}}) {
        Shot s(loop, {0, 0, 10});
        s.g->setTag("Arrow");
        auto* box = s.g->addComponent<engine::BoxCollider>();
        s.fire->fireType = kind;
        // An empty tag leaves the object untagged. The collider is handed to the trigger call and
        // the listener on the same object records what arrives.
        auto target = [&](const std::string& name, const std::string& tag) {
            GameObject* g = loop.create(name);
            if (!tag.empty()) g->setTag(tag);
            return std::pair{g->addComponent<engine::SphereCollider>(), g->addComponent<LibraryListener>()};
        };
        // The three differ in one respect each: a spawned copy, the same name without "(Clone)",
        // and a spawned copy whose tag is the shot's own "Arrow" with "Fire" added.
        auto [c1, hit] = target("15011001(Clone)", "");
        auto [c2, plain] = target("15011001", "");
        auto [c3, own] = target("Arrow(Clone)", "ArrowFire");
        // If this early touch counted, hit would end with two entries, or the later touch would be
        // taken for the repeat.
        s.fire->onTriggerEnter(c1);  // before the window: ignored
        s.fire->skillFireEffect("");
        EXPECT_TRUE(box->enabled());
        // The trigger is called directly instead of through physics. c1 comes twice, so the second
        // touch in the same window must add nothing to its one entry.
        for (engine::Collider* c : {static_cast<engine::Collider*>(c1), static_cast<engine::Collider*>(c1),
                                    static_cast<engine::Collider*>(c2), static_cast<engine::Collider*>(c3)})
            s.fire->onTriggerEnter(c);
        // By 0.12 s the window has closed and the shot's collider is off again.
        loop.stepSeconds(0.12);
        EXPECT_FALSE(box->enabled());
        EXPECT_EQ(hit->damage, std::vector<int>{amount});
        EXPECT_TRUE(plain->damage.empty()) << "not a spawned copy";
        EXPECT_TRUE(own->damage.empty()) << "the shot's own fire";
    }
}

// A library character with the registries it reads: categories to clips, an item registry.
struct CharWorld {
    engine::TestLoop loop;
    // The item files are written before the restart that lets the loop load them, and the statics
    // are cleared again after it. The two registries are then filled by hand and published through
    // their static "my" pointers, which must happen before a character is made because it reads
    // them as it starts.
    CharWorld() {
        resetLibraryStatics();
        loop.writeContent("Resources/Items/041001.prefab", R"({"name": "041001"})");
        loop.writeContent("Resources/Items/045001.prefab", R"({"name": "045001"})");
        loop.writeContent("Resources/Items/111111.prefab", R"({"name": "111111", "children": [{"name": "Mesh"}]})");
        loop.restart();
        resetLibraryStatics();
        GameObject* hub = loop.create("Hub");
        auto* names = hub->addComponent<models::bremto::AnimationNameManager>();
        // Categories map to clip names, so tests ask for "Idle01" and see "01". There is no
        // "Dead02": the deaths run through "11", "13" and "14".
        names->aniDic = {{"Idle01", "01"}, {"Skill01", "07"}, {"Dead01", "11"}, {"Dead03", "13"}, {"Dead04", "14"}};
        models::bremto::AnimationNameManager::my = names;
        auto* items = hub->addComponent<models::bremto::ItemGOManager>();
        items->itemDic = {{"041001", loop.world().resources().loadTemplate("Items/041001")},
                          {"045001", loop.world().resources().loadTemplate("Items/045001")},
                          {"111111", loop.world().resources().loadTemplate("Items/111111")}};
        models::bremto::ItemGOManager::my = items;
    }
    models::bremto::BRBattle_charManager* character(const std::string& name, const std::string& weapon = "",
                                                    bool withItemChoice = false) {
        GameObject* g = loop.create(name);
        // Kept inactive while it is built, so that the clips, the weapon name and both hands are
        // in place when activation starts the manager. Activated earlier, it would start without a
        // weapon name or hands.
        g->setActive(false);
        auto* anim = g->addComponent<engine::Animation>();
        for (const char* clip : {"01", "07", "11", "13", "14", "4"}) {
            engine::AnimationClip c;
            c.name = clip;
            // This length is also the value the tests expect in the skillTimeSet message.
            c.length = 3;
            anim->addClip(c, clip);
        }
        g->addComponent<LibraryListener>();
        (void)withItemChoice;
        auto* m = g->addComponent<models::bremto::BRBattle_charManager>();
        m->weaponName = weapon;
        m->item1_parent = loop.create("Hand", g->transform())->transform();
        m->item2_parent = loop.create("OffHand", g->transform())->transform();
        g->setActive(true);
        return m;
    }
    // Gives the first enabled state and an empty string when none runs. If two clips were enabled
    // at once, the second would go unnoticed.
    static std::string playing(models::bremto::BRBattle_charManager* m) {
        for (const auto& s : m->getComponent<engine::Animation>()->states())
            if (s->enabled) return s->name();
        return {};
    }
};

TEST(LibraryCharacter, DeathsCycleThroughThreeClipsAndASecondDeathChangesNothing) {
    CharWorld w;
    std::vector<models::bremto::BRBattle_charManager*> cast;
    for (int i = 0; i < 4; ++i) cast.push_back(w.character("13011" + std::to_string(i) + "0"));
    w.loop.step(10);
    // The index is static and shared by the whole cast, so each character takes the next clip, and
    // the fourth wraps round to the first.
    const char* clips[] = {"11", "13", "14", "11"};
    for (int i = 0; i < 4; ++i) {
        cast[static_cast<size_t>(i)]->die();
        EXPECT_EQ(CharWorld::playing(cast[static_cast<size_t>(i)]), clips[i]) << "death " << i + 1;
    }
    cast[0]->die();
    // Four deaths move the index 0, 1, 2, 0, 1. A repeated death of the first character has to
    // leave it at 1 and its clip at "11".
    EXPECT_EQ(models::bremto::BRBattle_charManager::deadIndex, 1) << "the rotation did not move";
    cast[0]->animation_Play("Idle01");
    EXPECT_EQ(CharWorld::playing(cast[0]), "11") << "only death clips while dead";
    // Revival lifts the lock on ordinary clips; the same "Idle01" refused just above now plays.
    cast[0]->re_gen();
    cast[0]->animation_Play("Idle01");
    EXPECT_EQ(CharWorld::playing(cast[0]), "01");
}

TEST(LibraryCharacter, AClipAlreadyPlayingIsNotRestartedAndSendsNoSkillTime) {
    CharWorld w;
    auto* m = w.character("130110");
    w.loop.step(10);
    m->animation_Play("Skill01");
    auto* listener = m->getComponent<LibraryListener>();
    EXPECT_EQ(listener->skillTimes, std::vector<float>{3});
    // Moves the clip well past its start, so a restart would show as a time that fell back to 0.
    w.loop.step(30);
    const double t = m->getComponent<engine::Animation>()->state("07")->time();
    m->animation_Play("Skill01");
    EXPECT_EQ(listener->skillTimes.size(), 1u);
    EXPECT_EQ(m->getComponent<engine::Animation>()->state("07")->time(), t);
    // This category is not in the registry. The request must leave the current clip name as it
    // was, not clear it.
    m->animation_Play("Missing");
    EXPECT_EQ(m->playAniName, "07");
}

TEST(LibraryCharacter, WeaponsByClassAndTheMirroredOffHand) {
    // The third digit of the name is the class: "136110" is class 6 and "131110" class 1. An empty
    // weapon means none is named.
    struct Case {
        std::string name, weapon;
        int mainChildren, offChildren;
    } cases[] = {
        {"136110", "", 0, 0},        // class 6: no weapon of its own
        {"136110", "111111", 1, 0},  // unless one is named
        {"131110", "041001", 1, 1},  // class 1: the off-hand copy 045001
        {"132110", "041001", 1, 0},  // class 2: no off hand
    };
    for (const Case& c : cases) {
        CharWorld w;
        auto* m = w.character(c.name, c.weapon);
        // Checked without a step in between, so the weapons must be attached by the time
        // activation returns. Just the direct children count: the "Mesh" inside 111111 doesn't add
        // to the total.
        EXPECT_EQ(m->item1_parent->childCount(), c.mainChildren) << c.name << " " << c.weapon;
        EXPECT_EQ(m->item2_parent->childCount(), c.offChildren) << c.name << " " << c.weapon;
        if (c.offChildren) {
            // The off-hand copy is mirrored by a negative scale on all three axes.
            EXPECT_EQ(m->item2_parent->child(0)->localScale(), (Vec3{-1, -1, -1}));
        }
    }
}

TEST(LibraryCharacter, AMaterialWithoutAnAttachedItemChangesNothing) {
    CharWorld w;
    auto* m = w.character("136110");
    ASSERT_EQ(m->item1_parent->childCount(), 0);
    m->itemMaterialSet(nullptr);  // nothing attached: no child to dress
    // The second call goes one step further: the hand itself is unset, not merely empty, and the
    // call must still return without touching the other hand.
    m->item1_parent = {};
    m->itemMaterialSet(nullptr);
    EXPECT_EQ(m->item2_parent->childCount(), 0);
}

TEST(BossEntrance, TheGameRunsSlowForTheClipLessThreeTenthsThenAtNormalSpeed) {
    struct Case {
        float speed;
        // The scale before the entrance. The row with 1.7 shows that it is replaced and not
        // multiplied, since 1.7 / 2 would give 0.85, and that the end sets 1 instead of bringing
        // 1.7 back.
        double before;
    } cases[] = {{2, 1.0}, {2, 1.7}, {1, 1.0}};
    for (const Case& c : cases) {
        engine::TestLoop loop;
        loop.clock().setTimeScale(c.before);
        GameObject* set = loop.create("BossSet");
        GameObject* boss = loop.create("Boss", set->transform());
        auto* anim = boss->addComponent<engine::Animation>();
        engine::AnimationClip entrance;
        entrance.name = "appear";
        entrance.length = 2.3f;
        anim->addClip(entrance, "appear");
        anim->defaultClip = "appear";
        auto* b = set->addComponent<models::bremto::BossAppear>();
        b->charGO = boss;
        b->speed = c.speed;
        engine::Ref<GameObject> alive(set);
        loop.step();
        EXPECT_NEAR(loop.clock().timeScale(), 1 / c.speed, 1e-9);
        EXPECT_EQ(set->transform()->localPosition(), (Vec3{10000, -20000, 30000}));
        EXPECT_EQ(anim->state("appear")->speed, c.speed);
        const double started = loop.clock().unscaledTime();
        loop.stepUntil([&] { return !alive; }, 1000);
        // The wait is 2.3 - 0.3 = 2.0 real seconds at either speed. At speed 2 the clip runs twice
        // as fast in a game at half time, so the two cancel out; measuring in unscaled time is
        // what makes the cases comparable.
        EXPECT_NEAR(loop.clock().unscaledTime() - started, 2.0, 0.05) << "speed " << c.speed;
        EXPECT_EQ(loop.clock().timeScale(), 1);
    }
}

struct Shots {
    std::vector<std::string> files;
    Shots() {
        // Records the file names in place of taking pictures. The taker holds this object's
        // address, so a Shots must not be copied or moved while it is installed.
        engine::Screenshot::setTaker([this](engine::World&, const std::string& f, int, int) { files.push_back(f); });
    }
    // Removes the taker, which would otherwise write into a destroyed list at the next capture.
    ~Shots() { engine::Screenshot::setTaker({}); }
};

TEST(ScreenCaptures, FrameModeStopsOnCAndResumesTheNumberingOnA) {
    engine::TestLoop loop;
    Shots shots;
    auto* c = loop.create("Capture")->addComponent<models::bremto::BRCaptureScreenshot_Camara>();
    c->fileName = "shot";
    loop.step(3);
    EXPECT_TRUE(shots.files.empty());
    engine::Input& in = loop.world().input();
    in.pressKey("a");
    loop.step();
    // The key is let go after one frame and pictures keep coming, so A switches a mode on and need
    // not be held. The press frame and the two after it give shots 0 to 2.
    in.releaseKey("a");
    loop.step(2);
    EXPECT_EQ(shots.files, (std::vector<std::string>{"shots/shot0.png", "shots/shot1.png", "shots/shot2.png"}));
    in.pressKey("c");
    loop.step();
    in.releaseKey("c");
    loop.step(3);
    EXPECT_EQ(shots.files.size(), 3u) << "C stops in its own frame";
    in.pressKey("a");
    loop.step();
    // The number goes on from 3 after the pause; starting again at 0 would reuse earlier file
    // names.
    EXPECT_EQ(shots.files.back(), "shots/shot3.png");
}

TEST(ScreenCaptures, IntervalModeNoticesAKeyOnlyAtTheEndOfTheInterval) {
    engine::TestLoop loop;
    Shots shots;
    auto* c = loop.create("Capture")->addComponent<models::bremto::BRCaptureScreenshot_Camara>();
    c->fileName = "shot";
    c->ftime = 0.5f;
    loop.step();
    engine::Input& in = loop.world().input();
    in.pressKey("b");
    loop.step();
    in.releaseKey("b");
    in.pressKey("c");  // pressed while the interval runs: unseen
    loop.step();
    in.releaseKey("c");
    // A batch of 33 frames outlasts one interval of 0.5 s but not two, so each batch adds one
    // picture.
    loop.step(33);
    EXPECT_EQ(shots.files, std::vector<std::string>{"shots/shot0.png"});
    // Had the C press been remembered, this second batch would add nothing.
    loop.step(33);
    EXPECT_EQ(shots.files.size(), 2u) << "still in interval mode";
}

TEST(ScreenCaptures, OneCapturePerPressOfSAtTheEndOfTheFrame) {
    engine::TestLoop loop;
    Shots shots;
    auto* c = loop.create("Capture")->addComponent<models::bremto::BROneCapture_Camara>();
    c->fileName = "shot";
    loop.step();
    engine::Input& in = loop.world().input();
    for (int press = 0; press < 2; ++press) {
        in.pressKey("s");
        loop.step();
        in.releaseKey("s");
        // Three more frames after the release must add no picture, and the second press takes
        // number 1, so the count is kept between presses.
        loop.step(3);
    }
    EXPECT_EQ(shots.files, (std::vector<std::string>{"shots/shot0.png", "shots/shot1.png"}));
    for (const auto& line : engine::log::captured()) EXPECT_EQ(line.find("One Capture Complite"), std::string::npos);
}

}  // namespace

// Registers the test's own listener with the engine. It stands outside the unnamed namespace but
// in the same source file, where the class can still be named.
ENGINE_COMPONENT(LibraryListener)
