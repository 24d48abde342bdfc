#pragma once
// The sounds of one world: the audio list (clip names and lengths, content/audio.json), the
// clips, the journal of every call with its time, and the backend that makes them heard.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;
class AudioListener;
class AudioSource;

struct AudioCall {
    double time = 0;     // unscaled seconds since start
    std::string action;  // "play", "playDelayed", "playOneShot", "pause", "unPause", "stop", "playClipAtPoint"
    std::string clip;    // path
    std::string source;  // object name
    float volume = 1;
    double delay = 0;
};

class AudioSystem {
public:
    explicit AudioSystem(World& w);
    static AudioSystem& of(World& w);

    std::shared_ptr<const AudioClip> clip(const std::string& path);
    // The same without the logged error: none when neither the audio list nor a sound file knows it.
    std::shared_ptr<const AudioClip> findClip(const std::string& path);
    // Every clip below a resource folder (subfolders included): the audio list's entries there and
    // the sound files there, each path once, sorted by path.
    std::vector<std::shared_ptr<const AudioClip>> clipsUnder(const std::string& folder);
    // The file kinds that are sounds, in the order a path's file is looked for.
    static const std::vector<std::string>& soundExtensions();

    // Headless by default. With SDL2_mixer opened (false, logged, when there is no device),
    // clips whose file exists are heard.
    bool useMixer();
    void setBackend(std::unique_ptr<AudioBackend> b) { backend_ = std::move(b); }
    AudioBackend* backend() const { return backend_.get(); }

    // Every call so far, oldest first.
    const std::vector<AudioCall>& journal() const { return journal_; }
    void record(AudioCall c);
    double now() const;

    float listenerVolume = 1;
    bool listenerPaused = false;
    std::vector<AudioListener*> listeners;

    // Delayed starts reach the backend when due.
    void schedule(AudioSource* s) { pending_.push_back(s); }
    void unschedule(AudioSource* s) { std::erase(pending_, s); }

    // Reads content/audio.json; done once, when the first clip is asked for (the content check
    // calls it at once).
    void readList();

private:
    void tick();
    World& world_;
    bool listRead_ = false;
    std::map<std::string, float> lengths_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::vector<AudioCall> journal_;
    std::vector<AudioSource*> pending_;
    std::unique_ptr<AudioBackend> backend_;
};

// The content check: the audio list read as the game reads it; the errors found.
int checkAudioList(World& w);

}  // namespace engine
