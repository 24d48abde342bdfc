#pragma once
// Every sound of the game: effect clips by name, the background music by name and the heroes'
// voice lines. One manager lives on the kept-alive root for the whole run; the game reaches it
// through `SoundManager::my`, set when it starts.
//
// Its three audio sources (effects, effects that follow the game speed, music) are added to its
// own object the first time each is needed, and again only if one was destroyed. The effect clips
// are every clip under "Audio/EffectSound" (subfolders too) by name, read on first use; music is
// the clip "Audio/BackSound/" + name.
#include "engine/Component.h"
#include "shell/CharSoundType.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace shell {

class SoundManager : public engine::Behaviour {
public:
    using ClipMap = std::map<std::string, std::shared_ptr<const engine::AudioClip>>;

    // The device's two sound switches.
    struct Switches {
        bool bgm = true;
        bool effect = true;
    };

    static constexpr const char* kEffectFolder = "Audio/EffectSound";
    static constexpr const char* kBgmPrefix = "Audio/BackSound/";
    // The throttled play lets a sound through only this much wall-clock time after the last one.
    static constexpr int64_t kDelayPlayTicks = 3'100'000;  // 0.31 s in 100-ns ticks
    // Volumes when the switches are restored from the device; off is 0.
    static constexpr float kRestoredBgmVolume = 0.8f;
    static constexpr float kRestoredEffectVolume = 1.0f;

    static void describe(engine::TypeInfo<SoundManager>& t);
    static engine::Ref<SoundManager> my;

    void start() override;
    // Keeps the time-scaled source's pitch on the game's time scale (0 while time is frozen).
    void update() override;

    // Music 0.8 and effects 1.0 where the device's switches are on, 0 where they are off.
    void init();
    void init(Switches switches);
    // Store the volume and set it on the music or the effect source, reaching what plays there at once.
    void setBgmVolume(float volume);
    void setEffectVolume(float volume);

    // A known effect once on the effect source, over whatever plays there; an unknown name does nothing.
    void effectSoundPlay(const std::string& effectSoundName);
    // effectSoundPlay unless the last call that got through was at most 0.31 s of wall clock ago.
    // One throttle for all names; a call that gets through stores its time even for an unknown name.
    void effectSoundDelayPlay(const std::string& effectSoundName);
    // As effectSoundPlay, on the source that follows the game speed.
    void effectTimeScaleSoundPlay(const std::string& effectSoundName);
    // For a known effect: pitch 1, stop every effect playing, play this one. Unknown: nothing changes.
    void effectSoundStopPlay(const std::string& effectSoundName);
    void effectSoundStop();
    // Stops the music, sets its looping and, unless the name is "", plays "Audio/BackSound/" + name
    // (a name without a clip stays silent).
    void bgmSoundPlay(const std::string& bgmSoundName, bool isLoop);
    // Stops the music if its source exists (it creates none).
    void bgmSoundStop();

    // A voice clip name: a drawn variant "01".."0k" and "_" for the battle kinds, then the hero's
    // prefix (none outside 1 to 8) and the kind's name: "03_violet_shout", "userhero_equipment".
    std::string charEffectSound(int charindex, CharSoundType type);
    // A voice of a random hero of the battle formation (cells above 0); "" when it holds none.
    std::string curSetBPCharEffectSound(CharSoundType type);
    // effectSoundPlay after that many seconds of game time.
    void invokeEffectSoundPlay(const std::string& effectSoundName, double seconds);

    // The effect clips by name, built on first use (the first clip of a name in path order wins).
    const ClipMap& effectSoundClipDic();
    engine::AudioSource* effectSource() const;
    engine::AudioSource* effectTimeScaleSource() const;
    engine::AudioSource* bgmSource() const;

    std::string curBgmName;
    float effectVolume = 1.0f;
    float bgmVolume = 0.8f;
    // Wall-clock ticks (100 ns) of the last throttled play let through; 0 at start.
    int64_t time = 0;

private:
    // The device record's switches; both on while no device record exists.
    static Switches storedSwitches();
    std::shared_ptr<const engine::AudioClip> effectClip(const std::string& name);
    engine::AudioSource* source(engine::Ref<engine::AudioSource>& slot);
    engine::AudioSource* effects();
    engine::AudioSource* timeScaledEffects();
    engine::AudioSource* music();
    float timeScale() const;
    engine::Routine delayedEffect(std::string effectSoundName, double seconds);

    ClipMap effectSoundClipDic_;
    bool clipDicBuilt_ = false;
    engine::Ref<engine::AudioSource> effectSource_;
    engine::Ref<engine::AudioSource> effectTimeScaleSource_;
    engine::Ref<engine::AudioSource> bgmSource_;
};

}  // namespace shell
