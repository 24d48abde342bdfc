/*
 * Runs the two animation players against clip lists and controllers written as JSON: Animation,
 * which plays named clips and calls methods from their events, and Animator, which walks a state
 * machine driven by parameters. Time moves by stepping a TestLoop, and a call to stepSeconds() is
 * one frame of that length, so a test can jump over several events at once. Clip events reach the
 * methods that EventSink or ClipEditor registers by name on the same object, and the sink's list
 * shows which fired, in what order and with what argument. Faulty content is checked through the
 * captured log, which therefore has to be cleared before the part under test.
 */
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "engine/Log.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Receives clip events and writes them down with the frame they arrived in.
class EventSink : public Behaviour {
public:
    // A clip event names its method as text in the "function" field. The names registered here
    // must match those in the clip lists.
    static void describe(TypeInfo<EventSink>& t) {
        t.base<Behaviour>();
        t.method("hit", &EventSink::hit);
        t.method("say", &EventSink::say);
        t.method("power", &EventSink::power);
        t.method("count", &EventSink::count);
        t.method("point", &EventSink::point);
        t.method("drop", &EventSink::drop);
    }
    std::vector<std::string> got;
    // The frame number shows in which step the event arrived, not merely that it did.
    void hit() { got.push_back("hit@" + std::to_string(Time::frameCount())); }
    void say(std::string s) { got.push_back("say:" + s); }
    // std::to_string prints a float with six decimals, so 2.5 is recorded as "power:2.500000".
    void power(float f) { got.push_back("power:" + std::to_string(f)); }
    void count(int i) { got.push_back("count:" + std::to_string(i)); }
    // A null object is recorded as "none", so an argument that was not resolved shows up in the
    // comparison instead of crashing.
    void point(GameObject* g) { got.push_back(std::string("point:") + (g ? g->name() : "none")); }
    // Removes a clip of the object's animation while it steps.
    void drop(std::string clip) {
        got.push_back("drop:" + clip);
        // The removal happens inside the event call, while the animation is still going through
        // its clips. The component must have an Animation beside it, as the pointer is not
        // checked.
        getComponent<Animation>()->removeClip(clip);
    }
};
ENGINE_COMPONENT(EventSink)

const char* kClips = R"({"clips": [
  {"name": "attack", "length": 1.0, "wrapMode": "once", "events": [
     {"time": 0.5, "function": "hit"}, {"time": 0.0, "function": "say", "string": "go"},
     {"time": 0.9, "function": "power", "float": 2.5}, {"time": 1.0, "function": "count", "int": 7}]},
  {"name": "idle", "length": 0.5, "wrapMode": "loop", "events": [{"time": 0.25, "function": "hit"}]},
  {"name": "swing", "length": 1.0, "wrapMode": "pingpong", "events": [{"time": 0.2, "function": "hit"}]},
  {"name": "pose", "length": 0.3, "wrapMode": "clampforever", "events": [{"time": 0.1, "function": "point", "object": "Hand"}]},
  {"name": "free", "length": 0.4}
]})";

// Base of the Animation tests. load() is separate from SetUp() so that a test can write its own
// clip list first, or call it again for a second hero; sink and anim then point to the newest one.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Messages captured during an earlier test would otherwise satisfy this test's log checks.
        log::clearCaptured();
        loop.writeContent("Resources/Anim/hero.json", kClips);
    }
    // A hero whose animation reads the clip list (the given one, "Anim/hero" unless told) as it wakes.
    void load(const char* clipList = "Anim/hero") {
        auto* fresh = loop.create("Hero");
        // A child for the "pose" clip, whose event names the object "Hand" as its argument.
        loop.create("Hand", fresh->transform());
        // The object stays inactive while its components are set up. The clip list is read on
        // waking, so the path and playAutomatically must be in place before setActive(true).
        fresh->setActive(false);
        sink = fresh->addComponent<EventSink>();
        anim = fresh->addComponent<Animation>();
        anim->clipList.path = clipList;
        anim->playAutomatically = false;
        fresh->setActive(true);
    }
    TestLoop loop;
    EventSink* sink = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, OnceClipFiresEachEventOnceInOrderWithItsArgumentThenStops) {
    load();
    ASSERT_EQ(anim->clipCount(), 5);
    ASSERT_TRUE(anim->play("attack"));
    loop.stepSeconds(0.3);  // passes 0 (a fresh start includes it)
    loop.stepSeconds(0.4);  // passes 0.5
    loop.stepSeconds(0.6);  // passes 0.9 and the end at 1.0
    // "go" comes first although the JSON lists it second: events fire by time, not by their place
    // in the file. "hit@2" shows that 0.5 was crossed in the second step, from 0.3 to 0.7.
    EXPECT_EQ(sink->got, (std::vector<std::string>{"say:go", "hit@2", "power:2.500000", "count:7"}));
    EXPECT_FALSE(anim->isPlaying());
    // A clip that ran out is rewound, so its time reads 0 and not 1.0.
    EXPECT_EQ(anim->state("attack")->time(), 0);
    // Thirty more frames must add nothing, which shows that the finished clip is no longer
    // stepped.
    loop.step(30);
    EXPECT_EQ(sink->got.size(), 4u);
}

TEST_F(AnimationTest, OneLongFrameSkippingOverEventsStillFiresThemOncePerPass) {
    load();
    anim->play("idle");
    loop.stepSeconds(1.6);  // 3.2 passes of a 0.5 s loop: events at 0.25, 0.75, 1.25
    EXPECT_EQ(sink->got.size(), 3u);
    // Normalized time keeps counting whole passes instead of wrapping: 1.6 / 0.5 = 3.2.
    EXPECT_NEAR(anim->state("idle")->normalizedTime(), 3.2, 1e-6);
    loop.stepSeconds(0.1);  // 1.7: the 1.75 event not yet
    EXPECT_EQ(sink->got.size(), 3u);
    // Time reaches 1.8 and crosses 1.75, the event of the fourth pass.
    loop.stepSeconds(0.1);
    EXPECT_EQ(sink->got.size(), 4u);
    EXPECT_TRUE(anim->isPlaying("idle"));
}

TEST_F(AnimationTest, PingPongAndBackwardsPlayFireAtTheMirroredTimes) {
    load();
    // The clip runs up during the first second and down during the next. Its event at 0.2 is
    // therefore due at time 0.2 and again at 1.8.
    anim->play("swing");
    loop.stepSeconds(0.5);  // forward past 0.2
    loop.stepSeconds(1.0);  // back down: local 0.2 at time 1.8? not yet (time 1.5 = local 0.5)
    EXPECT_EQ(sink->got.size(), 1u);
    loop.stepSeconds(0.4);  // time 1.9 = local 0.1, passed 0.2 going back
    EXPECT_EQ(sink->got.size(), 2u);
    anim->stop();
    // The later checks compare the whole list, so what "swing" left there has to go.
    sink->got.clear();
    AnimationState* s = anim->state("attack");
    // The speed is set before play(), because its sign decides at which end the clip starts.
    s->speed = -1;
    anim->play("attack");
    EXPECT_DOUBLE_EQ(s->time(), 1.0);  // backwards starts at the end
    loop.stepSeconds(0.3);
    // Time went from 1.0 down to 0.7. The start itself is included, so the event at 1.0 fires
    // first and the one at 0.9 follows, in falling order of time.
    EXPECT_EQ(sink->got, (std::vector<std::string>{"count:7", "power:2.500000"}));
    loop.stepSeconds(0.8);
    // The remaining 0.7 s fit in this step, so it passes 0.5 and ends on the event at 0, after
    // which the clip stops as it does forwards.
    EXPECT_EQ(sink->got.back(), "say:go");
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, ClampForeverHoldsTheLastFrameAndObjectArgumentsResolveBelowThePlayer) {
    load();
    anim->play("pose");
    loop.stepSeconds(1.0);
    // The clip is 0.3 s long and 1.0 s have passed. It holds its end and still counts as playing,
    // yet its event fired a single time.
    EXPECT_TRUE(anim->isPlaying("pose"));
    EXPECT_EQ(sink->got, (std::vector<std::string>{"point:Hand"}));
    // Default clips take the component's wrap mode, which defaults to once.
    anim->play("free");
    loop.stepSeconds(0.5);
    EXPECT_FALSE(anim->isPlaying());
    // "free" has no wrap mode in the list, so a change on the component after loading still
    // decides how it plays. The same 0.5 s step that ended the 0.4 s clip before now wraps it.
    anim->wrapMode = WrapMode::Loop;
    anim->play("free");
    loop.stepSeconds(0.5);
    EXPECT_TRUE(anim->isPlaying("free"));
}

TEST_F(AnimationTest, PlayStopsOthersQueuedStartsWhenTheCurrentEndsCrossFadeBlends) {
    load();
    anim->play("idle");
    // play() stops what was running, unlike crossFade() below, which keeps both going for the
    // length of the fade.
    anim->play("attack");
    EXPECT_FALSE(anim->isPlaying("idle"));
    loop.stepSeconds(0.4);
    anim->play("attack");  // already playing: keeps its time
    EXPECT_NEAR(anim->state("attack")->time(), 0.4, 1e-9);
    ASSERT_TRUE(anim->playQueued("idle"));
    EXPECT_FALSE(anim->isPlaying("idle"));
    // "attack" is at 0.8 of its 1.0 s here, so the queued clip has to wait.
    loop.stepSeconds(0.4);
    EXPECT_FALSE(anim->isPlaying("idle"));
    loop.stepSeconds(0.4);  // attack ends at 1.0
    EXPECT_FALSE(anim->isPlaying("attack"));
    EXPECT_TRUE(anim->isPlaying("idle"));
    // The step ran 0.2 s past the end of "attack". That rest is not given to the queued clip,
    // which starts at 0.
    EXPECT_EQ(anim->state("idle")->time(), 0);

    anim->crossFade("swing", 0.5f);
    loop.stepSeconds(0.25);
    // After 0.25 s of a 0.5 s fade the weights have crossed halfway: one has risen to 0.5 and the
    // other has fallen to 0.5.
    EXPECT_NEAR(anim->state("swing")->weight, 0.5f, 1e-5);
    EXPECT_NEAR(anim->state("idle")->weight, 0.5f, 1e-5);
    loop.stepSeconds(0.3);
    // 0.55 s have passed, more than the fade lasts, so the clip that faded out is stopped and not
    // just left at weight 0.
    EXPECT_FALSE(anim->isPlaying("idle"));
    EXPECT_FLOAT_EQ(anim->state("swing")->weight, 1.0f);
    anim->stop("swing");
    EXPECT_FALSE(anim->isPlaying());
    // An unknown name is refused with false and a log line. It does not throw.
    EXPECT_FALSE(anim->play("nope"));
    EXPECT_TRUE(log::capturedContains("has no clip 'nope'"));
}

TEST_F(AnimationTest, AnEventRemovingAClipThatPlaysLaterInTheSameStepSkipsIt) {
    loop.writeContent("Resources/Anim/pair.json", R"({"clips": [
      {"name": "lead", "length": 1.0, "wrapMode": "loop", "events": [{"time": 0.1, "function": "drop", "string": "tail"}]},
      {"name": "tail", "length": 1.0, "wrapMode": "loop", "events": [{"time": 0.12, "function": "hit"}]}]})");
    // The fixture's own list is not used here. The file must be written first, since load() wakes
    // the component and reads it.
    load("Anim/pair");
    ASSERT_EQ(anim->clipCount(), 2);
    anim->play("tail");
    anim->crossFade("lead", 0.5f);  // both play; "lead" steps first
    // One step covers both events: "lead" removes "tail" at 0.1, and "tail" would have fired its
    // own at 0.12. No "hit" in the list proves that the removed clip was not stepped.
    loop.stepSeconds(0.15);
    EXPECT_EQ(sink->got, (std::vector<std::string>{"drop:tail"}));
    EXPECT_FALSE(anim->hasClip("tail"));
    EXPECT_TRUE(anim->isPlaying("lead"));
    loop.stepSeconds(1.0);  // "lead" comes round again; the removed clip is gone for good
    // The second "drop" comes at 1.1, when the clip is already gone, so removing a name that is
    // not there must do no harm.
    EXPECT_EQ(sink->got, (std::vector<std::string>{"drop:tail", "drop:tail"}));
}

TEST_F(AnimationTest, ClipsCopyBetweenComponentsUnderNewNamesAndPlayOnTheirOwnObject) {
    load();
    // The second load() points anim and sink at a new hero, so the first pair is kept here.
    Animation* source = anim;
    EventSink* sourceSink = sink;
    load();
    anim->addClip(*source->getClip("attack"), "strike");
    EXPECT_TRUE(anim->hasClip("strike"));
    EXPECT_FALSE(source->hasClip("strike"));
    anim->play("strike");
    // 1.2 s run past the end at 1.0, so the four events of the copied clip are all due. They
    // arrive at the new hero's sink, and the source's stays empty.
    loop.stepSeconds(1.2);
    EXPECT_EQ(sink->got.size(), 4u);
    EXPECT_TRUE(sourceSink->got.empty());
}

// Edits its own animation's clips from a clip event, while the animation steps.
class ClipEditor : public Behaviour {
public:
    static void describe(TypeInfo<ClipEditor>& t) {
        t.base<Behaviour>();
        t.method("removeLoop", &ClipEditor::removeLoop);
        t.method("replaceLoop", &ClipEditor::replaceLoop);
    }
    void removeLoop() { gameObject()->getComponent<Animation>()->removeClip("loop"); }
    // A fresh copy of the clip under the same name, started fading in.
    void replaceLoop() {
        auto* anim = gameObject()->getComponent<Animation>();
        const auto clip = anim->getClip("loop");
        anim->addClip(*clip, "loop");
        // Ten seconds is far longer than the test runs, so the fresh clip is still fading in when
        // it is checked.
        anim->crossFade("loop", 10);
    }
};
ENGINE_COMPONENT(ClipEditor)

TEST_F(AnimationTest, AClipRemovedOrReplacedByAnEventOfTheSameStepIsWalkedByItsName) {
    // "cue" comes first in the list and edits "loop", which plays beside it, in the same step.
    for (const char* edit : {"removeLoop", "replaceLoop"}) {
        // Each edit gets a loop of its own, so the clip list, the object and the playing state of
        // the first round cannot affect the second.
        TestLoop own;
        own.writeContent("Resources/Anim/edit.json",
                         std::string(R"({"clips": [{"name": "cue", "length": 1.0, "wrapMode": "once", "events": [)"
                                     R"({"time": 0.0, "function": ")") +
                             edit + R"("}]}, {"name": "loop", "length": 2.0, "wrapMode": "loop"}]})");
        auto* g = own.create("Editor");
        g->setActive(false);
        g->addComponent<ClipEditor>();
        auto* edited = g->addComponent<Animation>();
        edited->clipList.path = "Anim/edit";
        edited->playAutomatically = false;
        g->setActive(true);
        ASSERT_TRUE(edited->play("loop"));
        // Brings "loop" to 0.5 s, well away from its start, so a fresh state can be told from the
        // old one by its time.
        own.stepSeconds(0.5);
        // The long fade keeps "loop" playing beside "cue". A plain play() would have stopped it,
        // and the event would have had nothing to edit.
        ASSERT_TRUE(edited->crossFade("cue", 10));
        ASSERT_TRUE(edited->isPlaying("loop"));
        const double loopTime = edited->state("loop")->time();
        // The event of "cue" lies at time 0, so this first step fires it, and the edit happens
        // before "loop" has its turn.
        own.step();
        if (std::string(edit) == "removeLoop") {
            EXPECT_FALSE(edited->hasClip("loop"));
            EXPECT_FALSE(edited->isPlaying("loop"));
        } else {
            // The fresh state is the one the step advanced, from its start.
            ASSERT_TRUE(edited->isPlaying("loop"));
            // Above 0 means the replacement was already advanced in this step. Below the old time
            // means it began from its start and did not take over the old position.
            EXPECT_GT(edited->state("loop")->time(), 0);
            EXPECT_LT(edited->state("loop")->time(), loopTime);
        }
        EXPECT_TRUE(edited->isPlaying("cue"));
    }
}

TEST_F(AnimationTest, SceneComponentPlaysItsDefaultClipAutomatically) {
    loop.writeContent("scenes/A.json", R"({"objects": [{"name": "Deco", "components": [
        {"type": "EventSink"},
        {"type": "Animation", "fields": {"clipList": "Anim/hero", "clip": "idle", "wrapMode": "loop"}}]}]})");
    ASSERT_TRUE(loop.world().loadSceneNow("A"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    auto* a = GameObject::find("Deco")->getComponent<Animation>();
    EXPECT_EQ(a->wrapMode, WrapMode::Loop);
    EXPECT_TRUE(a->isPlaying("idle"));
    // The step crosses the event at 0.25 of "idle", so one entry arrives although play() was not
    // called here.
    loop.stepSeconds(0.3);
    EXPECT_EQ(GameObject::find("Deco")->getComponent<EventSink>()->got.size(), 1u);
}

TEST_F(AnimationTest, BadClipListsAreLoggedAndTheGoodClipsLoad) {
    loop.writeContent("Resources/Anim/bad.json", R"({"clips": [{"name": "ok", "length": 1},
        {"name": "odd", "wrapMode": "sideways"}, {"length": 2}]})");
    auto* g = loop.create("X");
    g->setActive(false);
    auto* a = g->addComponent<Animation>();
    a->clipList.path = "Anim/bad";
    g->setActive(true);
    // A faulty entry costs that entry alone: "ok" loads. The messages count clips from 0, so "odd"
    // is clip 1 and the nameless one is clip 2.
    EXPECT_EQ(a->clipCount(), 1);
    EXPECT_TRUE(log::capturedContains("clip list 'Anim/bad': clip 1: field 'wrapMode': unknown wrap mode 'sideways'"));
    EXPECT_TRUE(log::capturedContains("clip list 'Anim/bad': clip 2: field 'name': a clip needs a name"));
}

TEST_F(AnimationTest, AClipNameListedTwiceIsAnErrorAndTheFirstClipCounts) {
    loop.writeContent("Resources/Anim/twice.json", R"({"clips": [{"name": "walk", "length": 1},
        {"name": "run", "length": 3}, {"name": "walk", "length": 2}, {"name": "walk", "length": 4}]})");
    auto* g = loop.create("X");
    g->setActive(false);
    auto* a = g->addComponent<Animation>();
    a->clipList.path = "Anim/twice";
    g->setActive(true);
    EXPECT_EQ(a->clipCount(), 2);
    ASSERT_NE(a->getClip("walk"), nullptr);
    EXPECT_FLOAT_EQ(a->getClip("walk")->length, 1.0f);
    // "walk" appears three times, and each repeat after the first is reported, which makes two
    // messages.
    EXPECT_EQ(log::capturedCount("clip list 'Anim/twice': two clips are named \"walk\"; the first one counts"), 2u);
}

// The state machine used by the Animator tests. Speed moves between Idle and Run, while the Attack
// trigger and the Dead flag leave from any state. Attack returns to Idle through its exit time
// alone. The "Upper" layer names no default state and has weight 0.
const char* kController = R"({
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Attack", "type": "trigger"},
                 {"name": "Dead", "type": "bool"}, {"name": "Combo", "type": "int", "default": 0}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
      {"name": "Idle", "length": 1, "loop": true}, {"name": "Run", "length": 0.8, "loop": true},
      {"name": "Attack", "length": 0.5, "tag": "Busy"}, {"name": "Die", "length": 1}],
    "transitions": [
      {"from": "Idle", "to": "Run", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}]},
      {"from": "Run", "to": "Idle", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.5}]},
      {"from": "any", "to": "Attack", "duration": 0, "conditions": [{"parameter": "Attack", "mode": "if"}]},
      {"from": "Attack", "to": "Idle", "duration": 0, "exitTime": 1},
      {"from": "any", "to": "Die", "duration": 0, "conditions": [{"parameter": "Dead", "mode": "if"}]}]},
    {"name": "Upper", "weight": 0, "states": [{"name": "Wave", "length": 2}]}]
})";

// Loads a scene with one object, "Unit", whose Animator reads the controller above. The ASSERT on
// the controller ends the setup early, so no test runs on an animator without states.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop.writeContent("Resources/Anim/unit.json", kController);
        loop.writeContent("scenes/U.json", R"({"objects": [{"name": "Unit", "components": [
            {"type": "Animator", "fields": {"controller": "Anim/unit", "speed": 1, "avatar": "Knight"}}]}]})");
        ASSERT_TRUE(loop.world().loadSceneNow("U"));
        a = GameObject::find("Unit")->getComponent<Animator>();
        ASSERT_TRUE(a->hasController());
    }
    TestLoop loop;
    Animator* a = nullptr;
};

// Stands outside the fixture because it needs a controller with clashing names. The controller is
// fetched from the animation system directly and then given to an animator by hand.
TEST(AnimatorController, ANameGivenTwiceIsAnErrorAndTheFirstCounts) {
    TestLoop loop;
    loop.writeContent("Resources/Anim/twice.json", R"({
      "parameters": [{"name": "Speed", "type": "float"}, {"name": "Speed", "type": "trigger"}],
      "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1},
                  {"name": "Idle", "length": 3}, {"name": "Run", "length": 2}]},
                 {"name": "Upper", "states": [{"name": "Idle", "length": 5}]}]})");
    // Cleared before the controller is first asked for, since that request loads it and writes the
    // messages that are counted below.
    log::clearCaptured();
    auto c = AnimationSystem::of(loop.world()).controller("Anim/twice");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(log::capturedContains(
        "animator controller 'Anim/twice': two parameters are named \"Speed\"; the first one counts"));
    EXPECT_TRUE(log::capturedContains("animator controller 'Anim/twice': layer \"Base Layer\" has two states named "
                                      "\"Idle\"; the first one counts"));
    EXPECT_EQ(log::capturedCount("named \""), 2u);  // one name in two layers is no clash

    auto* a = loop.create("Unit")->addComponent<Animator>();
    a->setController(c);
    a->play("Idle", 0, 0);
    // The length tells the states apart: 1 is the first Idle, 3 would be its repeat and 5 the one
    // in the other layer.
    EXPECT_FLOAT_EQ(a->currentStateInfo(0).length, 1.0f);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreConsumed) {
    EXPECT_TRUE(a->currentStateInfo(0).isName("Idle"));
    // A state answers both to its short name and to the name with its layer in front.
    EXPECT_TRUE(a->currentStateInfo(0).isName("Base Layer.Idle"));
    a->setFloat("Speed", 1);
    // One step is enough to start the transition but not to finish its 0.1 s, so both ends can be
    // seen.
    loop.step();
    EXPECT_TRUE(a->isInTransition(0));
    EXPECT_TRUE(a->nextStateInfo(0).isName("Run"));
    loop.stepSeconds(0.1);
    EXPECT_FALSE(a->isInTransition(0));
    EXPECT_TRUE(a->currentStateInfo(0).isName("Run"));

    a->setTrigger("Attack");
    loop.step();
    // This transition has duration 0, so the state has already changed after a single step.
    EXPECT_TRUE(a->currentStateInfo(0).isName("Attack"));
    EXPECT_TRUE(a->currentStateInfo(0).isTag("Busy"));
    EXPECT_FALSE(a->getBool("Attack"));  // consumed
    // Set back while Attack runs. Otherwise Idle would move on to Run as soon as it was reached.
    a->setFloat("Speed", 0);
    loop.stepSeconds(0.25);
    // 0.25 s into a state of 0.5 s.
    EXPECT_NEAR(a->currentStateInfo(0).normalizedTime, 0.5f, 1e-4);
    // 0.55 s in total passes the end of the 0.5 s state, and the exit time of 1 stands for one
    // full pass.
    loop.stepSeconds(0.3);  // exit time reached
    loop.step();
    EXPECT_TRUE(a->currentStateInfo(0).isName("Idle"));
    a->setBool("Dead", true);
    loop.step();
    EXPECT_TRUE(a->currentStateInfo(0).isName("Die"));
    // Dead is a bool and stays true, unlike a trigger, so the condition holds on every step. Die
    // must keep running and not begin again.
    loop.step(5);
    EXPECT_TRUE(a->currentStateInfo(0).isName("Die"));  // any-state does not restart itself
    EXPECT_LT(a->currentStateInfo(0).normalizedTime, 0.2f);
}

TEST_F(AnimatorTest, PlayCrossFadeLayersSpeedAndDamping) {
    EXPECT_TRUE(a->play("Run", 0, 0.5f));
    EXPECT_NEAR(a->currentStateInfo(0).normalizedTime, 0.5f, 1e-5);
    EXPECT_TRUE(a->play(Animator::stringToHash("Base Layer.Die")));
    EXPECT_TRUE(a->currentStateInfo(0).isName("Die"));
    // The fade length is a fraction of the current state's length, not seconds: 0.5 * 1 s = 0.5 s,
    // which the two steps of 0.25 s use up.
    EXPECT_TRUE(a->crossFade("Idle", 0.5f));  // half of Die's 1 s
    loop.stepSeconds(0.25);
    EXPECT_TRUE(a->isInTransition(0));
    loop.stepSeconds(0.25);
    EXPECT_TRUE(a->currentStateInfo(0).isName("Idle"));
    // With no default state named, the layer begins in its first state.
    EXPECT_TRUE(a->currentStateInfo(1).isName("Wave"));
    EXPECT_FLOAT_EQ(a->layerWeight(1), 0.0f);
    a->setLayerWeight(1, 0.7f);
    EXPECT_FLOAT_EQ(a->layerWeight(1), 0.7f);
    a->speed = 2;
    float before = a->currentStateInfo(1).normalizedTime;
    loop.stepSeconds(0.5);
    // Half a second at speed 2 is 1 s of a 2 s state, so 0.5 of a pass. Layers share the
    // animator's speed.
    EXPECT_NEAR(a->currentStateInfo(1).normalizedTime - before, 0.5f, 1e-4);
    a->setFloat("Speed", 1, 0.5f, 0.5f);
    // The last two arguments are the damping time and the elapsed time. The value moves from 0
    // towards 1 by 1 - exp(-0.5 / 0.5), about 0.632, and does not jump.
    EXPECT_NEAR(a->getFloat("Speed"), 1 - std::exp(-1.0f), 1e-5);
    a->setInteger("Combo", 3);
    EXPECT_EQ(a->getInteger("Combo"), 3);
    log::clearCaptured();
    a->setFloat("Nope", 1);
    EXPECT_TRUE(log::capturedContains("parameter 'Nope' does not exist"));
    EXPECT_FALSE(a->play("Nowhere"));
}

TEST_F(AnimatorTest, TheAvatarNamedInContentIsTheWorldsOneOfThatName) {
    ASSERT_NE(a->avatar(), nullptr);
    EXPECT_EQ(a->avatar()->name(), "Knight");
    auto& anims = AnimationSystem::of(loop.world());
    // The same pointer is expected, not just an equal name: avatars are shared by name within a
    // world.
    EXPECT_EQ(anims.avatar("Knight"), a->avatar());
    EXPECT_NE(anims.avatar("Archer"), a->avatar());
    EXPECT_EQ(anims.avatar(""), nullptr);
    a->setAvatar(nullptr);
    EXPECT_EQ(a->avatar(), nullptr);
}

TEST_F(AnimatorTest, TheRecorderKeepsTheLastFramesItHasRoomFor) {
    EXPECT_FLOAT_EQ(a->recorderStartTime(), -1);  // nothing recorded yet
    EXPECT_FLOAT_EQ(a->recorderStopTime(), -1);
    loop.step(4);
    const float dt = static_cast<float>(loop.world().clock().deltaTime());
    // Taken before recording begins, so the kept range can be stated in steps from here.
    const float t0 = static_cast<float>(a->time());
    a->startRecording(3);
    EXPECT_EQ(a->recorderMode(), AnimatorRecorderMode::Record);
    loop.step(5);  // frames at t0 .. t0 + 5 dt; the last three stay
    EXPECT_FLOAT_EQ(a->recorderStopTime(), -1);  // still recording
    a->stopRecording();
    EXPECT_EQ(a->recorderMode(), AnimatorRecorderMode::Offline);
    // The frames lie at t0, t0 + dt and so on up to t0 + 5 dt. With room for three, those at 3, 4
    // and 5 dt remain, so the start has moved forward.
    EXPECT_NEAR(a->recorderStartTime(), t0 + 3 * dt, 1e-4);
    EXPECT_NEAR(a->recorderStopTime(), t0 + 5 * dt, 1e-4);

    a->startRecording(0);  // as much room as the recorder has
    loop.step(10);
    a->stopRecording();
    EXPECT_NEAR(a->recorderStopTime() - a->recorderStartTime(), 10 * dt, 1e-4);
    log::clearCaptured();
    // A negative count is refused with a message and the mode does not change.
    a->startRecording(-2);
    EXPECT_TRUE(log::capturedContains("animator on 'Unit': cannot record -2 frames"));
    EXPECT_EQ(a->recorderMode(), AnimatorRecorderMode::Offline);
}

TEST_F(AnimatorTest, PlaybackHoldsTheLayersAndRunsThroughTheRecording) {
    log::clearCaptured();
    // Asked for before anything was recorded: it is logged, and the mode stays as it was.
    a->startPlayback();
    EXPECT_TRUE(log::capturedContains("animator on 'Unit': there is no finished recording to play back"));
    EXPECT_EQ(a->recorderMode(), AnimatorRecorderMode::Offline);
    a->startRecording(100);
    loop.step(6);
    a->stopRecording();
    a->startPlayback();
    ASSERT_EQ(a->recorderMode(), AnimatorRecorderMode::Playback);
    EXPECT_FLOAT_EQ(a->playbackTime(), a->recorderStartTime());
    // The layer time at the start of playback. It must stand still while playback time moves on.
    const float held = a->currentStateInfo(0).normalizedTime;
    loop.step(2);
    EXPECT_FLOAT_EQ(a->currentStateInfo(0).normalizedTime, held);
    EXPECT_GT(a->playbackTime(), a->recorderStartTime());
    // Twelve steps are played against six recorded, so playback has to stop at the end and not run
    // beyond it.
    loop.step(10);
    EXPECT_FLOAT_EQ(a->playbackTime(), a->recorderStopTime());  // it stops at the recording's end
    a->stopPlayback();
    EXPECT_EQ(a->recorderMode(), AnimatorRecorderMode::Offline);
    // After playback the layers move again, from the point where they were held.
    loop.step();
    EXPECT_GT(a->currentStateInfo(0).normalizedTime, held);
}

TEST_F(AnimatorTest, ATargetMatchEndsReachedAtItsTargetTimeOrWhenInterrupted) {
    struct Case {
        // interrupt ends the match early, complete is passed to that call, and reached is the
        // expected outcome. An interrupted match counts as reached only when it is told to
        // complete.
        bool interrupt, complete, reached;
    } cases[] = {{false, false, true}, {true, true, true}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interrupt << c.complete);
        // Restarts Idle at 0 for every case, since the match is timed against the state's
        // normalized time.
        ASSERT_TRUE(a->play("Idle", 0, 0));
        a->matchTarget({1, 2, 3}, Quat::euler(0, 90, 0), AvatarTarget::LeftHand, {1, 0, 1}, 0.5f, 0.1f, 0.5f);
        // Idle lasts 1 s, so this is 0.25, inside the range from 0.1 to 0.5. The 0.3 s added in
        // the first case gives 0.55 and passes the end.
        loop.stepSeconds(0.25);
        EXPECT_TRUE(a->isMatchingTarget());
        if (c.interrupt) a->interruptMatchTarget(c.complete);
        else loop.stepSeconds(0.3);
        EXPECT_FALSE(a->isMatchingTarget());
        EXPECT_EQ(a->targetMatch().reached, c.reached);
        EXPECT_EQ(a->targetMatch().bodyPart, AvatarTarget::LeftHand);
        // The target is still readable after the match is over, even when it was not reached.
        EXPECT_TRUE(approx(a->targetMatch().position, {1, 2, 3}));
    }
}

}  // namespace
