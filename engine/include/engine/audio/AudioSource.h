#pragma once
// Plays a clip on its object: volume, pitch, loop, mute and the spatial settings as state;
// play now or after a delay, pause, stop, and overlapping one-shots. Sounds run on unscaled time.
#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource : public Behaviour {
public:
    static void describe(TypeInfo<AudioSource>& t);

    std::string clipPath;  // content: "clip", a path in the audio list or a sound file
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0;  // 0: flat, 1: fully 3D
    float minDistance = 1;
    float maxDistance = 500;
    int rolloffMode = 0;     // 0 logarithmic, 1 linear, 2 custom
    float dopplerLevel = 1;
    float spread = 0;
    int priority = 128;
    // State only: the mixer has no effects, reverb zones or listener pause.
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    std::shared_ptr<const AudioClip> clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> c);

    // Sets `volume` and hands it at once to the sound playing now and its one-shots (each at its own
    // scale); writing the field alone takes effect at the next play.
    void setVolume(float v);

    void play();
    void playDelayed(double seconds);
    void pause();
    void unPause();
    void stop();
    // Plays over whatever plays, at volume * volumeScale; stop() ends these too.
    void playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1);
    // The clip or a one-shot is playing (a delayed start counts from the call).
    bool isPlaying() const;
    // Seconds into the clip.
    double time() const;

    // A temporary object "One shot audio" at `position` plays the clip and goes when it ends.
    static void playClipAtPoint(std::shared_ptr<const AudioClip> c, Vec3 position, float volume = 1);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Called by the audio system when a delayed start is due.
    void startDue();

private:
    struct Shot {
        std::shared_ptr<const AudioClip> clip;
        double end;
        int channel;
        float scale;
    };
    double now() const;
    double duration(const AudioClip& c) const;
    float heardVolume(float scale = 1) const;
    void record(const char* action, const AudioClip* c, float vol, double delay = 0) const;

    std::shared_ptr<const AudioClip> clip_;
    bool playing_ = false, paused_ = false, started_ = false;
    double startAt_ = 0, pausedAt_ = 0;
    int channel_ = -1;
    std::vector<Shot> shots_;
};

}  // namespace engine
