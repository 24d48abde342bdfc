/*
 * Plays music and sound effects through three audio sources, each added to this object when first
 * needed. One carries music, one plain effects, and one effects whose pitch follows the game's
 * time scale. Effect clips come from a name table built on first use, while music is looked up at
 * each play. init sets the volumes from the stored switches. Character voices are picked by
 * building a clip name out of a random variant, a hero prefix and a sound type.
 */
#include "shell/SoundManager.h"
#include "engine/Describe.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "shell/UserData.h"
#include "shell/UserSaveData.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace shell {

engine::Ref<SoundManager> SoundManager::my;

namespace {

// Voice variants and formation picks draw from a stream of their own.
engine::RandomStream& voiceDraws() { return engine::Random::stream("sound"); }

// truncate(r × 10000) of one uniform draw r in [0, 1].
float drawTimes10000() { return voiceDraws().value() * 10000.0f; }

}  // namespace

void SoundManager::describe(engine::TypeInfo<SoundManager>& t) {
    t.base<engine::Behaviour>();
    t.field("curBgmName", &SoundManager::curBgmName);
    t.field("effectVolume", &SoundManager::effectVolume);
    t.field("bgmVolume", &SoundManager::bgmVolume);
}

// my is empty until this has run, so users must test it first, as SoundPlayEvent does.
void SoundManager::start() { my = this; }

float SoundManager::timeScale() const { return static_cast<float>(world().clock().timeScale()); }

void SoundManager::update() {
    // Set on each update, so a change of time scale also reaches sounds already playing.
    if (effectTimeScaleSource_) effectTimeScaleSource_->pitch = timeScale();
}

// The device record's switches; both count as on while no record exists.
SoundManager::Switches SoundManager::storedSwitches() {
    const auto& rec = UserData::userSaveData;
    return rec ? Switches{.bgm = rec->Bgm(), .effect = rec->Effect()} : Switches{};
}

void SoundManager::init() { init(storedSwitches()); }

// A switch that is off sets the volume to 0 but stops nothing.
void SoundManager::init(Switches switches) {
    setBgmVolume(switches.bgm ? kRestoredBgmVolume : 0.0f);
    setEffectVolume(switches.effect ? kRestoredEffectVolume : 0.0f);
}

void SoundManager::setBgmVolume(float volume) {
    bgmVolume = volume;
    music()->setVolume(volume);
}

void SoundManager::setEffectVolume(float volume) {
    effectVolume = volume;
    effects()->setVolume(volume);
}

engine::AudioSource* SoundManager::source(engine::Ref<engine::AudioSource>& slot) {
    if (!slot) slot = gameObject()->addComponent<engine::AudioSource>();
    return slot.get();
}

engine::AudioSource* SoundManager::effects() { return source(effectSource_); }

engine::AudioSource* SoundManager::timeScaledEffects() {
    // Must be read before source() fills the slot. A new source then has the right pitch for its
    // first sound instead of waiting for the next update().
    bool fresh = !effectTimeScaleSource_;
    auto* s = source(effectTimeScaleSource_);
    if (fresh) s->pitch = timeScale();
    return s;
}

engine::AudioSource* SoundManager::music() { return source(bgmSource_); }

engine::AudioSource* SoundManager::effectSource() const { return effectSource_.get(); }
engine::AudioSource* SoundManager::effectTimeScaleSource() const { return effectTimeScaleSource_.get(); }
engine::AudioSource* SoundManager::bgmSource() const { return bgmSource_.get(); }

const SoundManager::ClipMap& SoundManager::effectSoundClipDic() {
    if (!clipDicBuilt_) {
        // Set before the scan, so an empty folder is not searched again on each call.
        clipDicBuilt_ = true;
        for (auto& clip : engine::AudioSystem::of(world()).clipsUnder(kEffectFolder))
            effectSoundClipDic_.emplace(clip->name, clip);  // in path order: the first of a name stays
    }
    return effectSoundClipDic_;
}

// Gives null for an unknown name, and the play methods then do nothing.
std::shared_ptr<const engine::AudioClip> SoundManager::effectClip(const std::string& name) {
    const auto& dic = effectSoundClipDic();
    auto it = dic.find(name);
    return it == dic.end() ? nullptr : it->second;
}

void SoundManager::effectSoundPlay(const std::string& effectSoundName) {
    if (auto clip = effectClip(effectSoundName)) effects()->playOneShot(clip, effectVolume);
}

void SoundManager::effectSoundDelayPlay(const std::string& effectSoundName) {
    int64_t now = world().clock().nowTicks();
    // One time stamp serves all names, so a different effect is dropped too if it comes within
    // kDelayPlayTicks. A dropped call does not move the stamp, so frequent calls still play at
    // intervals.
    if (now <= time + kDelayPlayTicks) return;
    time = now;
    effectSoundPlay(effectSoundName);
}

void SoundManager::effectTimeScaleSoundPlay(const std::string& effectSoundName) {
    if (auto clip = effectClip(effectSoundName)) timeScaledEffects()->playOneShot(clip, effectVolume);
}

// Cuts off whatever the plain effect source is playing, not just this sound. The clip is looked up
// first, so an unknown name interrupts nothing.
void SoundManager::effectSoundStopPlay(const std::string& effectSoundName) {
    auto clip = effectClip(effectSoundName);
    if (!clip) return;
    auto* s = effects();
    s->pitch = 1;
    s->stop();
    s->playOneShot(clip, effectVolume);
}

void SoundManager::effectSoundStop() {
    if (effectSource_) effectSource_->stop();
}

// The old music stops in any case, so an empty name or one without a clip leaves silence.
// curBgmName holds the requested name even when no clip is found.
void SoundManager::bgmSoundPlay(const std::string& bgmSoundName, bool isLoop) {
    curBgmName = bgmSoundName;
    auto* s = music();
    s->stop();
    s->loop = isLoop;
    if (bgmSoundName.empty()) return;
    s->setClip(engine::AudioSystem::of(world()).findClip(kBgmPrefix + bgmSoundName));
    if (s->clip()) s->play();
}

void SoundManager::bgmSoundStop() {
    curBgmName.clear();
    if (bgmSource_) bgmSource_->stop();
}

std::string SoundManager::charEffectSound(int charindex, CharSoundType type) {
    std::string name;
    if (int variants = charSoundVariants(type); variants > 0) {
        // The remainder is below variants, so n runs from 1 to variants. With 3 variants, a draw
        // of 0.5 gives 5000, remainder 2, and so "03".
        int n = static_cast<int>(std::fmod(drawTimes10000(), static_cast<float>(variants))) + 1;
        char number[16];
        std::snprintf(number, sizeof number, "%02d", n);
        name = number;
    }
    // Without variants there is no number, and such a name starts with the underscore.
    if (static_cast<int>(type) <= 99) name += '_';
    name += heroSoundPrefix(charindex);
    name += charSoundTypeName(type);
    return name;
}

// Picks a random hero of the current formation; cells of 0 or less are passed over.
std::string SoundManager::curSetBPCharEffectSound(CharSoundType type) {
    std::vector<int> heroes;
    if (UserData::userInfo)
        for (int cell : UserData::userInfo->battlePosition)
            if (cell > 0) heroes.push_back(cell);
    // An empty formation has no hero to speak (and nothing to take a modulo of).
    if (heroes.empty()) return "";
    // The modulo also keeps a draw of exactly 1 in range: 10000 with 3 heroes gives index 1.
    int pick = static_cast<int>(drawTimes10000()) % static_cast<int>(heroes.size());
    return charEffectSound(heroes[static_cast<size_t>(pick)], type);
}

void SoundManager::invokeEffectSoundPlay(const std::string& effectSoundName, double seconds) {
    startRoutine(delayedEffect(effectSoundName, seconds));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine SoundManager::delayedEffect(std::string effectSoundName, double seconds) {
    co_await engine::wait::seconds(seconds);
    effectSoundPlay(effectSoundName);
}

}  // namespace shell

ENGINE_DESCRIBED(shell::SoundManager)
