#pragma once
// Plays sound files through SDL2_mixer. Opening fails (logged) when the machine has no audio
// device; the game then runs on as if headless.
#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class MixerBackend : public AudioBackend {
public:
    // None when the audio device cannot be opened.
    static std::unique_ptr<MixerBackend> open();
    ~MixerBackend() override;

    int play(const std::filesystem::path& file, float volume, bool loop) override;
    void stop(int channel) override;
    void pause(int channel, bool paused) override;
    void setVolume(int channel, float volume) override;
    bool playing(int channel) const override;

private:
    MixerBackend() = default;
    bool owns(int channel) const;
    std::map<std::string, void*> chunks_;  // loaded files
    std::map<int, void*> channels_;        // channel -> chunk it was started with
};

}  // namespace engine
