/*
 * Checks audio at two levels: the bookkeeping of sources, clips and the system's journal, which
 * follows the loop's clock, and the calls that reach a sound device. Clips come from audio.json,
 * which gives their lengths, and from sound files under Resources. Most tests compare the journal,
 * where play, pause, stop and volume calls are entered with their clip, time and volume. One test
 * opens the mixer with a dummy driver, and the last puts a recording backend in its place to see
 * which channels a volume change touches.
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
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    // Writes a clip list with known lengths. The restart comes after the write so that the loop
    // starts with this list in place.
    void SetUp() override {
        log::clearCaptured();
        loop.writeContent("audio.json", R"({"clips": {"Sound/click": 0.5, "Sound/bgm": 10, "Sound/boom": 2}})");
        loop.restart();
    }
    // Asks the current world on each call, so the fixture keeps no pointer to a system across
    // loop.restart().
    AudioSystem& sys() { return AudioSystem::of(loop.world()); }
    // Flattens the journal to "action:clip" in the order of the calls, which lets a test compare a
    // whole sequence at once.
    std::vector<std::string> actions() {
        std::vector<std::string> out;
        for (auto& c : sys().journal()) out.push_back(c.action + ":" + c.clip);
        return out;
    }
    TestLoop loop;
};

TEST_F(AudioTest, ClipsComeFromTheAudioListAndUnknownOnesAreLogged) {
    auto c = AudioClip::load("Sound/click");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "click");
    EXPECT_FLOAT_EQ(c->length, 0.5f);
    // The clip has a list entry but no sound file. It can still be loaded and timed by its listed
    // length.
    EXPECT_FALSE(c->file.has_value());
    // A second load gives the same clip object, not an equal copy.
    EXPECT_EQ(AudioClip::load("Sound/click"), c);
    EXPECT_EQ(AudioClip::load("Sound/none"), nullptr);
    EXPECT_TRUE(log::capturedContains("audio clip 'Sound/none' does not exist"));
}

TEST_F(AudioTest, SourcePlaysForTheClipsLengthPausesAndLoops) {
    auto* s = loop.create("Speaker")->addComponent<AudioSource>();
    s->setClip(AudioClip::load("Sound/click"));
    EXPECT_FALSE(s->isPlaying());
    s->play();
    loop.stepSeconds(0.3);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.3, 1e-9);
    s->pause();
    loop.stepSeconds(1.0);
    EXPECT_FALSE(s->isPlaying());
    // A whole second went by while paused and the position did not move. It goes on from 0.3 after
    // unPause().
    EXPECT_NEAR(s->time(), 0.3, 1e-9);
    s->unPause();
    loop.stepSeconds(0.1);
    EXPECT_TRUE(s->isPlaying());
    loop.stepSeconds(0.2);
    EXPECT_FALSE(s->isPlaying());  // 0.3 + 0.1 + 0.2 > 0.5
    s->pitch = 2;
    s->loop = true;
    s->play();
    // Pitch 2 doubles the pace, so 0.3 s of frames is 0.6 s of clip, and the loop of 0.5 s wraps
    // it to 0.1.
    loop.stepSeconds(0.3);  // 0.6 s into a 0.5 s loop
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1, 1e-6);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    // The first play ran out by itself and left no "stop" here. The journal holds the calls made
    // on the source, not the natural end of a clip.
    EXPECT_EQ(actions(), (std::vector<std::string>{"play:Sound/click", "pause:Sound/click", "unPause:Sound/click",
                                                   "play:Sound/click", "stop:Sound/click"}));
}

TEST_F(AudioTest, DelayedPlayOneShotsAndClipAtPointAreLoggedWithTheirTime) {
    auto* s = loop.create("Speaker")->addComponent<AudioSource>();
    s->setClip(AudioClip::load("Sound/bgm"));
    s->volume = 0.5f;
    loop.stepSeconds(1.0);
    s->playDelayed(2.0);
    // A source waiting out its delay already counts as playing, with its time held at 0.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    s->playOneShot(AudioClip::load("Sound/click"), 0.5f);
    s->playOneShot(AudioClip::load("Sound/click"));  // overlaps the first
    auto& j = sys().journal();
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0].action, "playDelayed");
    EXPECT_NEAR(j[0].time, 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(j[0].delay, 2.0);
    // A one-shot's volume is its own scale times the source's: 0.5 * 0.5 = 0.25. The next one is
    // given no scale and gets the source's 0.5.
    EXPECT_FLOAT_EQ(j[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(j[2].volume, 0.5f);
    EXPECT_EQ(j[2].source, "Speaker");
    EXPECT_TRUE(log::capturedContains("playOneShot 'Sound/click' on 'Speaker'"));

    AudioSource::playClipAtPoint(AudioClip::load("Sound/boom"), {1, 2, 3}, 0.8f);
    GameObject* temp = GameObject::find("One shot audio");
    ASSERT_NE(temp, nullptr);
    EXPECT_TRUE(approx(temp->transform()->position(), {1, 2, 3}));
    EXPECT_TRUE(temp->getComponent<AudioSource>()->isPlaying());
    // The clip lasts 2 s. The temporary object is still there after 1.0 s and gone after 2.1 s, so
    // it removes itself once the sound is over.
    loop.stepSeconds(1.0);
    EXPECT_NE(GameObject::find("One shot audio"), nullptr);
    loop.stepSeconds(1.1);
    EXPECT_EQ(GameObject::find("One shot audio"), nullptr);
}

TEST_F(AudioTest, SceneSourcesPlayOnAwakeAndMuteSilences) {
    loop.writeContent("scenes/S.json", R"({"objects": [
      {"name": "Music", "components": [{"type": "AudioSource", "fields": {"clip": "Sound/bgm", "loop": true,
          "volume": 0.7, "spatialBlend": 1, "minDistance": 2, "maxDistance": 40, "mute": true}}]},
      {"name": "Ears", "components": [{"type": "AudioListener"}]}
    ]})");
    ASSERT_TRUE(loop.world().loadSceneNow("S"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    auto* s = GameObject::find("Music")->getComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->maxDistance, 40);
    ASSERT_EQ(sys().journal().size(), 1u);
    // The volume field is 0.7, but the journal holds what is heard, which is 0 for a muted source.
    // It was started all the same.
    EXPECT_FLOAT_EQ(sys().journal()[0].volume, 0.0f);  // muted
    EXPECT_EQ(AudioListener::active(), GameObject::find("Ears")->getComponent<AudioListener>());
    GameObject::find("Music")->setActive(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ClipsUnderAFolderJoinTheListAndTheSoundFilesInPathOrder) {
    loop.writeContent("audio.json", R"({"clips": {"Fx/b/zap": 0.2, "Fx/hit": 0.3, "Fx/swing": 0.4,
      "FxOther/hit": 1, "Music/town": 60}})");
    loop.writeContent("Resources/Fx/hit.wav", "");     // in the list and a file: one clip, the list's length
    loop.writeContent("Resources/Fx/a/pop.ogg", "");   // a file only, in a subfolder
    loop.writeContent("Resources/Fx/readme.txt", "");  // not a sound
    // Town is both listed and a file, as hit is. Such pairs merge, so five list entries and three
    // sound files make six clips.
    loop.writeContent("Resources/Music/town.mp3", "");
    loop.restart();
    log::clearCaptured();
    auto paths = [&](const std::string& folder) {
        std::vector<std::string> out;
        for (auto& c : sys().clipsUnder(folder)) out.push_back(c->path);
        return out;
    };
    // Sorted by path, with listed clips and file clips mixed. "FxOther/hit" is missing because a
    // folder matches as a whole name, not as the beginning of a longer one.
    const std::vector<std::string> fx{"Fx/a/pop", "Fx/b/zap", "Fx/hit", "Fx/swing"};
    EXPECT_EQ(paths("Fx"), fx);
    EXPECT_EQ(paths("Fx/"), fx);
    EXPECT_EQ(paths("Fx/a"), std::vector<std::string>{"Fx/a/pop"});
    EXPECT_EQ(paths("Nothing"), std::vector<std::string>{});
    EXPECT_EQ(paths("").size(), 6u);
    auto clips = sys().clipsUnder("Fx");
    EXPECT_EQ(clips[0]->name, "pop");
    // Pop has no list entry to give it a length, and reads 0.
    EXPECT_FLOAT_EQ(clips[0]->length, 0.0f);
    EXPECT_TRUE(clips[2]->file.has_value());
    EXPECT_FLOAT_EQ(clips[2]->length, 0.3f);
    EXPECT_EQ(clips[2], AudioClip::load("Fx/hit"));  // the same clip objects as by path
    // Looking a clip up without the error: none, and nothing logged.
    EXPECT_EQ(sys().findClip("Fx/none"), nullptr);
    EXPECT_FALSE(log::capturedContains("does not exist"));
}

// A short silent PCM file.
std::string silentWav() {
    // The underscores hold the place of the RIFF size, which is known only when the rest has been
    // written.
    std::string w = "RIFF____WAVEfmt ";
    // WAV numbers are stored lowest byte first, so the bytes are pushed one by one from the low
    // end.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    // The format chunk: 16 bytes long, PCM, one channel, 22050 samples a second, 22050 * 2 = 44100
    // bytes a second, 2 bytes a frame and 16 bits a sample.
    u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
    w += "data";
    // 4410 bytes at 44100 bytes a second is 0.1 s of silence.
    u32(4410);
    w.append(4410, '\0');
    // The RIFF size leaves out its own field and the tag before it. The header is 44 bytes, so the
    // total is 4454 and the size 4446.
    uint32_t size = static_cast<uint32_t>(w.size() - 8);
    std::memcpy(&w[4], &size, 4);
    return w;
}

TEST_F(AudioTest, MixerPlaysClipFilesWhenADeviceOpens) {
    // The dummy driver lets SDL open a device on a machine without sound hardware. It has to be
    // set before useMixer().
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    loop.writeContent("Resources/Sound/click.wav", silentWav());
    ASSERT_TRUE(sys().useMixer());
    auto c = AudioClip::load("Sound/click");
    ASSERT_TRUE(c->file.has_value());
    auto* s = loop.create("Speaker")->addComponent<AudioSource>();
    s->setClip(c);
    // The file lasts 0.1 s. Looping keeps its channel busy until stop(), so the check does not
    // depend on timing.
    s->loop = true;
    s->play();
    loop.step();
    ASSERT_NE(sys().backend(), nullptr);
    bool anyPlaying = false;
    // The test does not know which channel the source was given, so it looks through the first 32
    // for one that is playing.
    for (int ch = 0; ch < 32; ++ch) anyPlaying = anyPlaying || sys().backend()->playing(ch);
    EXPECT_TRUE(anyPlaying);
    s->stop();
    anyPlaying = false;
    for (int ch = 0; ch < 32; ++ch) anyPlaying = anyPlaying || sys().backend()->playing(ch);
    EXPECT_FALSE(anyPlaying);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

namespace {

// Keeps what reaches the device: the channels it handed out and every volume change.
class VolumeEar : public AudioBackend {
public:
    explicit VolumeEar(std::vector<std::string>* out) : out_(out) {}
    // The tens count the plays and the last digit marks the file "bgm", so a channel number tells
    // which sound it was: 11 for bgm played first, then 20 and 30.
    int play(const std::filesystem::path& file, float, bool) override { return next_++ * 10 + (file.stem() == "bgm"); }
    void stop(int) override {}
    void pause(int, bool) override {}
    void setVolume(int channel, float volume) override {
        char line[48];
        std::snprintf(line, sizeof line, "channel %d at %.2f", channel, volume);
        out_->push_back(line);
    }
    // Always true, so the device never reports that a sound is over. In the test below the end of
    // the click has to come from its listed length.
    bool playing(int) const override { return true; }

private:
    // Not owned. It points to the test's list, which the test reads directly.
    std::vector<std::string>* out_;
    int next_ = 1;
};

}  // namespace

TEST_F(AudioTest, AVolumeChangeReachesThePlayingSoundAndItsLiveOneShotsAtOnce) {
    // The contents do not matter, as the recording backend looks at no more than the file name.
    // The files are there so that the clips have something to hand to a device.
    loop.writeContent("Resources/Sound/bgm.wav", "RIFF");
    loop.writeContent("Resources/Sound/click.wav", "RIFF");
    loop.writeContent("Resources/Sound/boom.wav", "RIFF");
    loop.restart();
    std::vector<std::string> heard;
    // Installed before the first play, so that the channel numbers come from this backend and
    // start at 11.
    sys().setBackend(std::make_unique<VolumeEar>(&heard));
    auto* s = loop.create("Music")->addComponent<AudioSource>();
    s->loop = true;
    s->setClip(AudioClip::load("Sound/bgm"));
    s->play();                                          // channel 11
    s->playOneShot(AudioClip::load("Sound/click"), 0.5f);  // channel 20, over in 0.5 s
    // Longer than the click's 0.5 s, so that one-shot is over before the volume changes.
    loop.stepSeconds(0.6);
    s->playOneShot(AudioClip::load("Sound/boom"), 0.5f);   // channel 30
    s->setVolume(0.4f);
    EXPECT_FLOAT_EQ(s->volume, 0.4f);
    // The ended one-shot's channel is left alone: the device may have given it to another sound.
    EXPECT_EQ(heard, (std::vector<std::string>{"channel 11 at 0.40", "channel 30 at 0.20"}));
    EXPECT_EQ(actions().back(), "setVolume:Sound/bgm");
}
