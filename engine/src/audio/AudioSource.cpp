/*
 * Plays one main clip plus overlapping one-shots and records the actions in the world's audio
 * system. Whether something plays, and how far it has got, is computed from the clock and startAt_
 * rather than asked of the backend, so both answers also work without one. play() goes through
 * playDelayed(), which either calls startDue() at once or schedules the source so that the
 * system's tick calls it later. stop() ends the main clip and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/Describe.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::describe(TypeInfo<AudioSource>& t) {
    t.base<Behaviour>();
    // The content key "clip" fills the path only; awake() resolves it to a clip, unless one has
    // already been set.
    t.field("clip", &AudioSource::clipPath);
    t.field("volume", &AudioSource::volume);
    t.field("pitch", &AudioSource::pitch);
    t.field("loop", &AudioSource::loop);
    t.field("mute", &AudioSource::mute);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("spatialBlend", &AudioSource::spatialBlend);
    t.field("minDistance", &AudioSource::minDistance);
    t.field("maxDistance", &AudioSource::maxDistance);
    t.field("rolloffMode", &AudioSource::rolloffMode);
    t.field("dopplerLevel", &AudioSource::dopplerLevel);
    t.field("spread", &AudioSource::spread);
    t.field("priority", &AudioSource::priority);
    t.field("bypassEffects", &AudioSource::bypassEffects);
    t.field("bypassListenerEffects", &AudioSource::bypassListenerEffects);
    t.field("bypassReverbZones", &AudioSource::bypassReverbZones);
    t.field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    t.field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume);
}

void AudioSource::awake() {
    if (!clip_ && !clipPath.empty()) clip_ = AudioSystem::of(world()).clip(clipPath);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip_) play();
}

void AudioSource::onDisable() { stop(); }

double AudioSource::now() const { return AudioSystem::of(world()).now(); }

// Real seconds the clip lasts at the current pitch. The sign of the pitch is ignored and its size
// is floored at 0.01 to avoid dividing by zero: a 2 s clip takes 1 s at pitch -2 and 200 s at
// pitch 0.
double AudioSource::duration(const AudioClip& c) const {
    return c.length / std::max(std::fabs(static_cast<double>(pitch)), 0.01);
}

float AudioSource::heardVolume(float scale) const {
    return mute ? 0.0f : volume * scale * AudioSystem::of(world()).listenerVolume;
}

void AudioSource::record(const char* action, const AudioClip* c, float vol, double delay) const {
    AudioSystem::of(world()).record(AudioCall{now(), action, c ? c->path : "", gameObject()->name(), vol, delay});
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> c) {
    // Stopping comes before the swap so that the recorded stop names the old clip.
    if (playing_) stop();
    clip_ = std::move(c);
}

void AudioSource::setVolume(float v) {
    volume = v;
    record("setVolume", clip_.get(), heardVolume());
    auto* b = AudioSystem::of(world()).backend();
    if (!b) return;
    double t = now();
    std::erase_if(shots_, [t](const Shot& s) { return s.end <= t; });  // their channels may serve others now
    if (channel_ >= 0) b->setVolume(channel_, heardVolume());
    // Each one-shot keeps its own scale, so changing the source's volume preserves their relative
    // loudness.
    for (auto& s : shots_)
        if (s.channel >= 0) b->setVolume(s.channel, heardVolume(s.scale));
}

void AudioSource::play() { playDelayed(0); }

void AudioSource::playDelayed(double seconds) {
    if (!clip_) {
        ELOG_WARN("play on '{}': the audio source has no clip", gameObject()->name());
        return;
    }
    auto& sys = AudioSystem::of(world());
    // Playing again cuts off the main clip's previous channel but leaves running one-shots alone.
    if (sys.backend() && channel_ >= 0) sys.backend()->stop(channel_);
    channel_ = -1;
    playing_ = true;
    paused_ = false;
    started_ = false;
    startAt_ = now() + std::max(0.0, seconds);
    record(seconds > 0 ? "playDelayed" : "play", clip_.get(), heardVolume(), seconds);
    // Drops any earlier delayed start first, so an immediate play() does not leave the source
    // pending.
    sys.unschedule(this);
    if (seconds > 0) sys.schedule(this);
    else startDue();
}

void AudioSource::startDue() {
    auto& sys = AudioSystem::of(world());
    // Does nothing if the source was stopped, has already started or is not yet due, so tick() may
    // call it every frame. The small tolerance lets a start that is short only by rounding error
    // go ahead now.
    if (!playing_ || started_ || now() + 1e-9 < startAt_) return;
    sys.unschedule(this);
    started_ = true;
    if (sys.backend() && clip_->file) channel_ = sys.backend()->play(*clip_->file, heardVolume(), loop);
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = now();
    record("pause", clip_.get(), heardVolume());
    if (auto* b = AudioSystem::of(world()).backend()) b->pause(channel_, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    // Moves the start forward by the length of the pause. Started at 10, paused at 12 and resumed
    // at 15, startAt_ becomes 13, so at pitch 1 time() carries on from 2.
    startAt_ += now() - pausedAt_;
    record("unPause", clip_.get(), heardVolume());
    if (auto* b = AudioSystem::of(world()).backend()) b->pause(channel_, false);
}

void AudioSource::stop() {
    auto& sys = AudioSystem::of(world());
    // Recorded only if there is something to stop, so disabling an idle source adds no entry.
    if (playing_ || !shots_.empty()) record("stop", clip_.get(), heardVolume());
    if (auto* b = sys.backend()) {
        b->stop(channel_);
        for (auto& s : shots_) b->stop(s.channel);
    }
    sys.unschedule(this);
    playing_ = paused_ = started_ = false;
    channel_ = -1;
    shots_.clear();
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    if (!c) {
        ELOG_WARN("playOneShot on '{}' without a clip", gameObject()->name());
        return;
    }
    double t = now();
    // Removing finished shots here keeps the list from growing with each call.
    std::erase_if(shots_, [t](const Shot& s) { return s.end <= t; });
    auto& sys = AudioSystem::of(world());
    int ch = sys.backend() && c->file ? sys.backend()->play(*c->file, heardVolume(volumeScale), false) : -1;
    // The shot is stored even when no channel was opened (-1), because isPlaying() relies on its
    // end time.
    shots_.push_back(Shot{c, t + duration(*c), ch, volumeScale});
    record("playOneShot", c.get(), heardVolume(volumeScale));
}

// A delayed clip counts as playing while it still waits, and a looping one until it is stopped or
// paused. Pausing hides only the main clip; unfinished one-shots still count.
bool AudioSource::isPlaying() const {
    double t = now();
    bool main = playing_ && !paused_ && clip_ && (loop || t < startAt_ + duration(*clip_));
    return main || std::any_of(shots_.begin(), shots_.end(), [t](const Shot& s) { return s.end > t; });
}

// Position in the clip's own seconds, 0 while a delayed start is pending. After 2 s at pitch 2 a 3
// s clip has advanced 4 s, which gives 1 when looping and 3 otherwise.
double AudioSource::time() const {
    if (!playing_ || !clip_) return 0;
    double t = ((paused_ ? pausedAt_ : now()) - startAt_) * std::fabs(pitch);
    if (t <= 0) return 0;
    if (loop && clip_->length > 0) return std::fmod(t, static_cast<double>(clip_->length));
    return std::min(t, static_cast<double>(clip_->length));
}

// Creates a temporary object that carries the sound and is destroyed after the clip's length
// converted to scaled time: a 3 s clip at time scale 0.5 gets 1.5 scaled seconds, which is 3 real
// ones. The scale is floored at 0.01 so the delay does not drop to zero when time is stopped.
void AudioSource::playClipAtPoint(std::shared_ptr<const AudioClip> c, Vec3 position, float vol) {
    if (!c) {
        ELOG_WARN("playClipAtPoint without a clip");
        return;
    }
    World& w = World::current();
    GameObject* g = w.createObject("One shot audio");
    g->transform()->setPosition(position);
    auto* s = g->addComponent<AudioSource>();
    s->volume = vol;
    s->spatialBlend = 1;
    s->setClip(c);
    s->play();
    // The object's life is counted in scaled time, the sound's in real time.
    w.destroy(g, c->length * std::max(w.clock().timeScale(), 0.01));
}

}  // namespace engine

ENGINE_DESCRIBED(engine::AudioSource)
