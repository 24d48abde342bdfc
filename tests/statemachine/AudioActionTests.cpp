// The actions that play sounds from a graph and set up a scene object's audio source.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "statemachine/action/Play.h"
#include "statemachine/action/PlayClipAtPoint.h"
#include "statemachine/action/PlayRandom.h"
#include "statemachine/action/SetBypass.h"
#include "statemachine/action/SetVolume.h"

#include <gtest/gtest.h>

namespace sm = StateMachine;
namespace act = StateMachine::Action;

namespace {

// Runs the sound actions one at a time against a live scene. The fixture writes the clip list,
// restarts the loop and builds one object with an audio source; each test then makes a node, fills
// its fields and calls OnEnter directly, with no state machine around it. Results are read from
// the source, the captured log or the audio system's journal, which calls() flattens into
// "action:clip" strings. The speaker is created after the restart, so the raw pointers refer to
// objects of the restarted loop.
class AudioActions : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        loop.writeContent("audio.json", R"({"clips": {"Sound/click": 0.5, "Sound/boom": 2}})");
        loop.restart();
        speaker = loop.create("Speaker");
        source = speaker->addComponent<engine::AudioSource>();
        source->clipPath = "Sound/boom";
        source->playOnAwake = false;
        source->setClip(engine::AudioClip::load("Sound/boom"));
    }
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (auto& c : engine::AudioSystem::of(loop.world()).journal()) out.push_back(c.action + ":" + c.clip);
        return out;
    }
    engine::TestLoop loop;
    engine::GameObject* speaker = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioActions, PlayWithoutDelayStartsAtEntryAndAgainAtEveryEntry) {
    auto a = sm::makeNode<act::Play>();
    a->gameObject->SetValue(speaker);
    a->OnEnter();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(a->IsFinished());
    loop.step(30);
    const double into = source->time();
    EXPECT_GT(into, 0.1);
    // Reset and a second OnEnter stand for coming back to the state. A play position below the
    // earlier reading shows that the clip began again instead of carrying on.
    a->Reset();
    a->OnEnter();
    EXPECT_LT(source->time(), into);
    EXPECT_EQ(calls(), (std::vector<std::string>{"play:Sound/boom", "play:Sound/boom"}));
}

TEST_F(AudioActions, AMissingSourceWarnsOnceAndTheActionStaysOff) {
    auto* mute = loop.create("Mute");
    auto a = sm::makeNode<act::SetVolume>();
    a->gameObject->SetValue(mute);
    a->value->SetValue(0.2f);
    a->OnEnter();
    EXPECT_FALSE(a->enabled);
    EXPECT_EQ(engine::log::capturedCount("Missing Component! StateMachine.Action.SetVolume requires the AudioSource "
                                         "component on the GameObject. Action disabled!If you added the component in "
                                         "the same state, create a new state to run this action."),
              1u);
    // The speaker does have a source, and its volume is still 1 rather than 0.2, so the action did
    // not fall back to another object's component.
    EXPECT_FLOAT_EQ(source->volume, 1);
}

TEST_F(AudioActions, PlayRandomWithoutClipsDisablesItselfWithAWarning) {
    auto a = sm::makeNode<act::PlayRandom>();
    a->gameObject->SetValue(speaker);
    a->OnEnter();
    EXPECT_FALSE(a->enabled);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(engine::log::capturedCount("Could not execute StateMachine.Action.PlayRandom, because the clips list is "
                                         "empty. Action disabled!"),
              1u);
    // Being disabled is not final: a filled list and enabled set back to true are enough. With a
    // single clip the random pick has one possible outcome, so the journal can be compared
    // exactly, and its one entry also shows that the first attempt started nothing.
    a->clips = {"Sound/click"};
    a->enabled = true;
    a->OnEnter();
    EXPECT_EQ(calls(), (std::vector<std::string>{"play:Sound/click"}));
}

TEST_F(AudioActions, ClipAtPointPlaysAtTheTargetOnlyWhenOneIsGiven) {
    auto* marker = loop.create("Marker");
    marker->transform()->setPosition({5, 0, 5});
    struct Case {
        bool dontUse;
        engine::GameObject* target;
        engine::Vec3 at;
    } cases[] = {{true, marker, {1, 2, 3}}, {false, marker, {5, 0, 5}}, {false, nullptr, {1, 2, 3}}};
    // A target flagged isNone loses to the position even though it holds an object, and a null
    // target falls back to the position too. Only the middle case, unflagged and non-null, plays
    // at the marker's (5, 0, 5).
    for (const Case& c : cases) {
        auto a = sm::makeNode<act::PlayClipAtPoint>();
        a->clip->SetValue("Sound/click");
        a->position->SetValue(engine::Vec3{1, 2, 3});
        a->target->SetValue(c.target);
        a->target->isNone = c.dontUse;
        a->volume->SetValue(1.0f);
        a->OnEnter();
        EXPECT_TRUE(a->IsFinished());
        engine::GameObject* shot = engine::GameObject::find("One shot audio");
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->transform()->position(), c.at);
        // The lookup above goes by name, so this shot is renamed to keep the next round from
        // finding it again.
        shot->setName("played");
    }
}

TEST_F(AudioActions, TheBypassSwitchesAreSetInOrder) {
    auto a = sm::makeNode<act::SetBypass>();
    a->gameObject->SetValue(speaker);
    a->bypassEffects->SetValue(true);
    a->bypassReverbZones->SetValue(true);
    a->OnEnter();
    EXPECT_TRUE(source->bypassEffects);
    EXPECT_FALSE(source->bypassListenerEffects);
    EXPECT_TRUE(source->bypassReverbZones);
}

}  // namespace
