#pragma once
// Where sounds are heard. Headless runs have none (the calls are only logged); a window build
// installs the SDL2_mixer one.
#include <filesystem>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A playing channel, or -1 when the file cannot be played.
    virtual int play(const std::filesystem::path& file, float volume, bool loop) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel, bool paused) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    virtual bool playing(int channel) const = 0;
};

}  // namespace engine
