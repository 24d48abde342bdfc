// The sound manager and the animation-event receiver on a small audio list, and the sound object
// of the demo content.
#include "engine/Describe.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RandomStream.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayEvent.h"
#include "shell/UserData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <set>

using namespace engine;
using shell::CharSoundType;
using shell::SoundManager;

namespace {

// "Voice/click" sorts before "click", so its clip is the one named "click".
const char* kAudioList = R"({"clips": {
  "Audio/EffectSound/click": 0.4, "Audio/EffectSound/Voice/click": 1.0, "Audio/EffectSound/long": 5,
  "Audio/EffectSound/medal": 0.5, "Audio/BackSound/town_1": 60, "Audio/Other/outside": 1}})";

// Runs each test on a world that holds just the clips above and one started manager. Tests read
// what was played from the audio system's journal, which keeps growing, so they note its size
// first and look at the calls after that mark.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        // The content has to be written before the restart, so that the restarted world finds it.
        loop.writeContent("audio.json", kAudioList);
        // This clip has no entry in the audio list, yet it must appear in the effect map, so a
        // file in the folder is enough.
        loop.writeContent("Resources/Audio/EffectSound/get_gold.wav", "");
        loop.restart();
        log::clearCaptured();
        sound = makeManager("Sound");
        // The manager starts in this step, and `my` is set then.
        loop.step();
    }
    // Both are statics and would otherwise carry over into the next test.
    void TearDown() override {
        shell::UserData::userInfo.reset();
        shell::SoundPlayEvent::isMedal = false;
    }
    SoundManager* makeManager(const std::string& name) {
        return loop.create(name)->addComponent<SoundManager>();
    }
    const std::vector<AudioCall>& journal() { return AudioSystem::of(loop.world()).journal(); }
    // The journal's calls from `from` on, as "action:clip".
    std::vector<std::string> callsSince(size_t from) {
        // An entry with no clip ends in a bare colon, such as "stop:".
        std::vector<std::string> out;
        for (size_t i = from; i < journal().size(); ++i) out.push_back(journal()[i].action + ":" + journal()[i].clip);
        return out;
    }
    TestLoop loop;
    SoundManager* sound = nullptr;
};

}  // namespace

TEST_F(Sound, StartSetsMyAndTheEffectMapHoldsEveryClipUnderTheEffectFolderFirstOfANameWinning) {
    auto* other = makeManager("Later");
    // The second manager exists but has not started, so the first is still the current one.
    EXPECT_EQ(SoundManager::my.get(), sound);
    loop.step();
    EXPECT_EQ(SoundManager::my.get(), other);  // set when it starts
    std::vector<std::string> names;
    // A key is the last part of the clip's path. The town music and the clip under Other are left
    // out because they lie outside the effect folder.
    for (auto& [name, clip] : sound->effectSoundClipDic()) names.push_back(name + "=" + clip->path);
    EXPECT_EQ(names, (std::vector<std::string>{"click=Audio/EffectSound/Voice/click",
                                               "get_gold=Audio/EffectSound/get_gold",
                                               "long=Audio/EffectSound/long", "medal=Audio/EffectSound/medal"}));
    // No source exists before one is needed.
    EXPECT_EQ(sound->gameObject()->getComponent<AudioSource>(), nullptr);
}

TEST_F(Sound, ThrottledPlayLetsASoundThroughOnlyMoreThanAThirdOfASecondAfterTheLast) {
    struct Case {
        const char* first;
        double gap;
        bool secondPlays;
    };
    // The limit lies between 0.31 and 0.32 s. It is shared by all names: the second sound is
    // "long", yet the first call, made with another name, is what holds it back.
    const Case cases[] = {
        {"click", 0.2, false}, {"click", 0.31, false}, {"click", 0.32, true},
        {"nope", 0.2, false},  // the time is stored for an unknown name too
        {"nope", 0.32, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then long after " + std::to_string(c.gap) + " s");
        // Lets the stamp left by the case before run out, so that the first call of this case is
        // never throttled.
        loop.stepSeconds(1.0);
        size_t from = journal().size();
        sound->effectSoundDelayPlay(c.first);
        // The stamp is the clock's current tick, taken even when nothing was played.
        EXPECT_EQ(sound->time, loop.clock().nowTicks());
        loop.stepSeconds(c.gap);
        sound->effectSoundDelayPlay("long");
        std::vector<std::string> want;
        // An unknown first name leaves no call in the journal, though it still blocks the second
        // sound at 0.2 s.
        if (std::string(c.first) == "click") want.push_back("playOneShot:Audio/EffectSound/Voice/click");
        if (c.secondPlays) want.push_back("playOneShot:Audio/EffectSound/long");
        EXPECT_EQ(callsSince(from), want);
    }
}

TEST_F(Sound, StopPlayCutsTheEffectsOnlyForAKnownName) {
    sound->effectSoundPlay("long");
    loop.stepSeconds(0.1);
    // The mark is taken while the 5 s effect runs, so an unwanted stop would show up after it.
    size_t from = journal().size();
    sound->effectSoundStopPlay("nope");
    sound->effectSoundPlay("nope");
    EXPECT_EQ(callsSince(from), std::vector<std::string>{});
    EXPECT_TRUE(sound->effectSource()->isPlaying());
    // A changed pitch makes the reset visible: playing after the stop must put it back to 1.
    sound->effectSource()->pitch = 2;
    sound->effectSoundStopPlay("click");
    // The stop carries no clip because one-shots are not the source's own clip. For music the stop
    // names the track.
    EXPECT_EQ(callsSince(from),
              (std::vector<std::string>{"stop:", "playOneShot:Audio/EffectSound/Voice/click"}));
    EXPECT_FLOAT_EQ(sound->effectSource()->pitch, 1.0f);
    // By now 1.2 s of the 5 s effect would have passed, so silence proves that it was cut and did
    // not simply end.
    loop.stepSeconds(1.1);  // the 1 s click is over, and the 5 s effect was cut
    EXPECT_FALSE(sound->effectSource()->isPlaying());
}

TEST_F(Sound, MusicPlaysByNameAndAnEmptyOrUnknownNameOnlyStops) {
    // A stop before any music must do nothing. In particular it must not create a source.
    sound->bgmSoundStop();
    EXPECT_EQ(sound->gameObject()->getComponent<AudioSource>(), nullptr);  // no source made for a stop
    size_t from = journal().size();
    sound->bgmSoundPlay("town_1", true);
    EXPECT_EQ(sound->curBgmName, "town_1");
    EXPECT_TRUE(sound->bgmSource()->loop);
    EXPECT_TRUE(sound->bgmSource()->isPlaying());
    // An empty name stops the running track and becomes the current name.
    sound->bgmSoundPlay("", false);
    EXPECT_EQ(sound->curBgmName, "");
    EXPECT_FALSE(sound->bgmSource()->isPlaying());
    sound->bgmSoundPlay("town_1", false);
    // An unknown name also stops the track, but it is stored as the current name although nothing
    // plays. curBgmName therefore does not tell whether music is running.
    sound->bgmSoundPlay("missing", true);
    EXPECT_EQ(sound->curBgmName, "missing");
    EXPECT_FALSE(sound->bgmSource()->isPlaying());
    // Two plays and two stops in all: neither the empty nor the unknown name starts a clip.
    // Playing the same track again after a stop begins it anew.
    EXPECT_EQ(callsSince(from), (std::vector<std::string>{"play:Audio/BackSound/town_1", "stop:Audio/BackSound/town_1",
                                                          "play:Audio/BackSound/town_1", "stop:Audio/BackSound/town_1"}));
    EXPECT_FALSE(log::capturedContains("does not exist"));  // a missing track reports nothing
    sound->bgmSoundPlay("town_1", true);
    // Unlike a failed play, a stop clears the current name.
    sound->bgmSoundStop();
    EXPECT_EQ(sound->curBgmName, "");
    EXPECT_FALSE(sound->bgmSource()->isPlaying());
    EXPECT_EQ(sound->gameObject()->getComponents<AudioSource>().size(), 1u);  // the music source is kept
}

TEST_F(Sound, VolumesFollowTheSwitchesAtInitAndTheSettersStoreWhatTheyAreGiven) {
    struct Case {
        const char* name;
        std::function<void(SoundManager&)> set;
        // The volumes the journal must show for the three plays, in the order in which the loop
        // below makes them.
        float music, effect, timeScaledEffect;
    };
    // At one half the plain effect is scaled twice, 0.5 x 0.5 = 0.25, while the time-scaled one is
    // scaled once and stays at 0.5. With music on, init gives 0.8 and not full volume, whereas the
    // setter stores the 1.0 it is given.
    const Case cases[] = {
        {"untouched: sources at full volume", [](SoundManager&) {}, 1.0f, 1.0f, 1.0f},
        {"init, both on (no device record)", [](SoundManager& m) { m.init(); }, 0.8f, 1.0f, 1.0f},
        {"init, music off", [](SoundManager& m) { m.init({.bgm = false, .effect = true}); }, 0.0f, 1.0f, 1.0f},
        {"init, effects off", [](SoundManager& m) { m.init({.bgm = true, .effect = false}); }, 0.8f, 0.0f, 0.0f},
        {"music switched on in the options", [](SoundManager& m) { m.init(); m.setBgmVolume(1.0f); }, 1.0f, 1.0f, 1.0f},
        {"effects switched off in the options", [](SoundManager& m) { m.setEffectVolume(0.0f); }, 1.0f, 0.0f, 0.0f},
        // The effect volume is both the effect source's volume and each play's own scale.
        {"effects at half", [](SoundManager& m) { m.setEffectVolume(0.5f); }, 1.0f, 0.25f, 0.5f},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a manager of its own, and no step is run. It has therefore not started,
        // and the volumes come from the call of the case alone.
        auto* m = makeManager("Volumes" + std::to_string(n++));
        c.set(*m);
        size_t from = journal().size();
        m->bgmSoundPlay("town_1", true);
        m->effectSoundPlay("medal");
        m->effectTimeScaleSoundPlay("medal");
        // An ASSERT, because the lines below index three entries that must exist.
        ASSERT_EQ(journal().size(), from + 3);
        EXPECT_FLOAT_EQ(journal()[from].volume, c.music);
        EXPECT_FLOAT_EQ(journal()[from + 1].volume, c.effect);
        EXPECT_FLOAT_EQ(journal()[from + 2].volume, c.timeScaledEffect);
    }
    // On a started manager the setters write the field and the source together, so the change
    // reaches a source at once without a new play.
    sound->setBgmVolume(0.25f);
    sound->setEffectVolume(0.5f);
    EXPECT_FLOAT_EQ(sound->bgmVolume, 0.25f);
    EXPECT_FLOAT_EQ(sound->bgmSource()->volume, 0.25f);
    EXPECT_FLOAT_EQ(sound->effectVolume, 0.5f);
    EXPECT_FLOAT_EQ(sound->effectSource()->volume, 0.5f);
}

TEST_F(Sound, TheTimeScaledSourceFollowsTheGameSpeedEveryFrame) {
    sound->effectTimeScaleSoundPlay("click");
    // Effects that follow the game speed have a source of their own. On a shared one, the changed
    // pitch would bend the plain effects too.
    auto* scaled = sound->effectTimeScaleSource();
    ASSERT_NE(scaled, nullptr);
    EXPECT_NE(scaled, sound->effectSource());
    // Covers fast play, a halted game and a return from it. At speed 0 the pitch must be 0 as
    // well.
    for (double speed : {2.4, 0.0, 1.7}) {
        loop.clock().setTimeScale(speed);
        // The pitch is copied in the frame update, so a new time scale shows after the next step
        // and not at once.
        loop.step();
        EXPECT_FLOAT_EQ(scaled->pitch, static_cast<float>(speed));
    }
    sound->effectSoundPlay("click");
    EXPECT_FLOAT_EQ(sound->effectSource()->pitch, 1.0f);  // the plain effect source keeps its pitch
}

TEST_F(Sound, InvokedEffectPlaysAfterItsGameTime) {
    // At half speed the delay of 1 s of game time takes 2 s of loop time: 1.5 s gives 0.75 and is
    // too early, 2.1 s gives 1.05 and is past it.
    loop.clock().setTimeScale(0.5);
    sound->invokeEffectSoundPlay("click", 1.0);
    size_t from = journal().size();
    loop.stepSeconds(1.5);  // 0.75 s of game time
    EXPECT_EQ(callsSince(from), std::vector<std::string>{});
    loop.stepSeconds(0.6);
    EXPECT_EQ(callsSince(from), std::vector<std::string>{"playOneShot:Audio/EffectSound/Voice/click"});
}

TEST_F(Sound, VoiceNamesCarryAVariantOnlyForBattleKindsAndAPrefixOnlyForHeroesOneToEight) {
    struct Case {
        int hero;
        CharSoundType type;
        const char* pattern;  // the name with the variant as NN
        // The number of variants of the kind. Zero means that the name carries no number, so it is
        // then compared whole.
        int variants;
    };
    // Heroes 0 and 9 lie just outside the named range. Their voices drop the hero part but keep
    // the number, as in "NN_attack", or are the bare kind, as in "formation".
    const Case cases[] = {
        {1, CharSoundType::attack, "NN_userhero_attack", 5},   {2, CharSoundType::shout, "NN_violet_shout", 7},
        {3, CharSoundType::skill, "NN_el_skill", 4},           {4, CharSoundType::battlestart, "NN_aiyan_battlestart", 3},
        {5, CharSoundType::resultwin, "NN_emma_resultwin", 3}, {6, CharSoundType::resultlose, "NN_sansa_resultlose", 3},
        {7, CharSoundType::skilluse, "NN_holly_skilluse", 4},  {9, CharSoundType::attack, "NN_attack", 5},
        {0, CharSoundType::shout, "NN_shout", 7},
        {1, CharSoundType::equipment, "userhero_equipment", 0}, {8, CharSoundType::choice, "chloe_choice", 0},
        {2, CharSoundType::skilllearn, "violet_skilllearn", 0}, {3, CharSoundType::statlearn, "el_statlearn", 0},
        {4, CharSoundType::follower, "aiyan_follower", 0},      {5, CharSoundType::formation, "emma_formation", 0},
        {9, CharSoundType::formation, "formation", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::set<int> seen;
        // With at most seven variants, 200 draws leave practically no chance that one of them
        // never turns up.
        for (int i = 0; i < 200; ++i) {
            std::string name = sound->charEffectSound(c.hero, c.type);
            if (c.variants == 0) {
                ASSERT_EQ(name, c.pattern);
                continue;
            }
            // Compares all that follows the two digits. The digits themselves are checked next.
            ASSERT_EQ(name.substr(2), std::string(c.pattern).substr(2));
            ASSERT_TRUE(std::regex_match(name.substr(0, 2), std::regex("[0-9][0-9]"))) << name;
            seen.insert(std::stoi(name.substr(0, 2)));
        }
        if (c.variants > 0) {  // every variant from 01 to the kind's count comes up, and no other
            // Together the three checks fix the set: as many different whole numbers as there are
            // variants, with 1 the smallest and the count the largest, leave no gap.
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.variants));
            EXPECT_EQ(*seen.begin(), 1);
            EXPECT_EQ(*seen.rbegin(), c.variants);
        }
    }
}

TEST_F(Sound, FormationVoiceIsOfAPlacedHeroDrawnModuloTheirCountAndNoneForAnEmptyFormation) {
    shell::UserData::userInfo = shell::UserInfo::Create();
    // The formation has nine places, and 0 marks an empty one.
    EXPECT_EQ(shell::UserData::userInfo->battlePosition, std::vector<int>(9, 0));
    RandomStream& stream = Random::stream("sound");
    // The count of draws shows whether a call touched the stream. An empty formation must return
    // early, or it would shift later voices.
    uint64_t before = stream.drawn();
    EXPECT_EQ(sound->curSetBPCharEffectSound(CharSoundType::attack), "");
    EXPECT_EQ(stream.drawn(), before);  // nothing drawn
    // The choice runs over the filled places in order, so pick 0 is hero 3 at place 1 and pick 1
    // is hero 1 at place 4.
    shell::UserData::userInfo->battlePosition[1] = 3;
    shell::UserData::userInfo->battlePosition[4] = 1;
    // A copy, not a reference: it runs ahead on its own and leaves the manager's stream untouched.
    RandomStream expected = stream;  // the draws to come: one for the hero, one for the variant
    std::set<std::string> heroes;
    for (int i = 0; i < 60; ++i) {
        // The draw is scaled to 10000, cut to a whole number and taken modulo the two heroes. A
        // draw of 0.12345 gives 1234, which is even, so hero 3 speaks.
        int pick = static_cast<int>(expected.value() * 10000.0f) % 2;
        // Here the fraction is dropped after the modulo. A draw of 0.12345 gives 1234.5, which
        // leaves 2.5 over 7, so the variant is 2 + 1 = 3. This draw must come second, as the
        // manager picks the hero first.
        int variant = static_cast<int>(std::fmod(expected.value() * 10000.0f, 7.0f)) + 1;
        char want[32];
        std::snprintf(want, sizeof want, "%02d_%sshout", variant, pick == 0 ? "el_" : "userhero_");
        std::string got = sound->curSetBPCharEffectSound(CharSoundType::shout);
        // Each call has to use exactly two draws. One more or one less would put the copy out of
        // step, and later calls would no longer match.
        ASSERT_EQ(got, want) << "call " << i;
        // Cuts the two digits and the underscore, leaving hero and kind.
        heroes.insert(got.substr(3));
    }
    EXPECT_EQ(heroes, (std::set<std::string>{"el_shout", "userhero_shout"}));
    // Emptying the formation again must bring back the empty name, so no earlier hero is
    // remembered.
    shell::UserData::userInfo->battlePosition.assign(9, 0);
    EXPECT_EQ(sound->curSetBPCharEffectSound(CharSoundType::resultwin), "");
}

TEST_F(Sound, AnimationEventsReachTheManagerAndTheMedalSoundOnlyWhileAMedalWasWon) {
    // The three events name methods of the receiver, which pass the string on to the manager.
    loop.writeContent("Resources/Anim/result.json", R"({"clips": [{"name": "win", "length": 0.3, "events": [
      {"time": 0.0, "function": "effectSoundPlay", "string": "click"},
      {"time": 0.1, "function": "effectSoundPlay", "string": "medal"},
      {"time": 0.2, "function": "effectSoundDelayPlay", "string": "long"}]}]})");
    auto* panel = loop.create("Victory");
    // Kept off until the clip list and the automatic play are set, so that the animation does not
    // start with its defaults.
    panel->setActive(false);
    panel->addComponent<shell::SoundPlayEvent>();
    auto* anim = panel->addComponent<Animation>();
    anim->clipList.path = "Anim/result";
    anim->playAutomatically = false;
    panel->setActive(true);
    for (bool medal : {false, true}) {
        SCOPED_TRACE(medal ? "medal won" : "no medal");
        // The flag is a static, so it is changed here without touching the panel.
        shell::SoundPlayEvent::isMedal = medal;
        size_t from = journal().size();
        ASSERT_TRUE(anim->play("win"));
        // 0.5 s runs past the clip's 0.3 s, so all three events have fired before the journal is
        // read. It also spaces the two rounds widely enough for the throttled sound to play in
        // both.
        loop.stepSeconds(0.5);
        std::vector<std::string> want{"playOneShot:Audio/EffectSound/Voice/click"};
        if (medal) want.push_back("playOneShot:Audio/EffectSound/medal");
        // The throttled sound comes through although "click" was played shortly before, as plain
        // plays do not set the throttle's time.
        want.push_back("playOneShot:Audio/EffectSound/long");
        EXPECT_EQ(callsSince(from), want);
        EXPECT_FALSE(log::capturedContains("error"));
    }
}

// The demo content: the sound object lives on the kept-alive root and plays its clips.
TEST(SoundOnTheDemoContent, TheSoundObjectIsThereAndPlaysEffectsAndMusic) {
    // Uses the content folder of the source tree, not files written by the test, so this also
    // checks that content.
    TestLoop loop{TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    // The checks below need the scene, so the test ends here if it cannot be loaded.
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    loop.step();
    EXPECT_EQ(loop.world().contentErrors(), 0);
    ASSERT_TRUE(SoundManager::my);
    EXPECT_EQ(SoundManager::my->gameObject(), GameObject::find("GameScene/SingletonObject/SoundManager"));
    // The object must outlast a change of scene, or music and `my` would be lost with it.
    EXPECT_TRUE(SoundManager::my->gameObject()->keptAlive());
    auto& dic = SoundManager::my->effectSoundClipDic();
    // An unknown effect name plays nothing, so its presence is checked before the play.
    ASSERT_TRUE(dic.count("btn_click"));
    // A reference to the live journal, so the two plays below appear in it.
    auto& journal = AudioSystem::of(loop.world()).journal();
    SoundManager::my->effectSoundPlay("btn_click");
    SoundManager::my->bgmSoundPlay("town_1", true);
    ASSERT_EQ(journal.size(), 2u);
    // The entry's source is the name of the object that holds the audio source.
    EXPECT_EQ(journal[0].action + " " + journal[0].clip + " " + journal[0].source,
              "playOneShot Audio/EffectSound/btn_click SoundManager");
    EXPECT_EQ(journal[1].action + " " + journal[1].clip, "play Audio/BackSound/town_1");
    EXPECT_TRUE(SoundManager::my->bgmSource()->isPlaying());
    EXPECT_EQ(SoundManager::my->curBgmName, "town_1");
}
