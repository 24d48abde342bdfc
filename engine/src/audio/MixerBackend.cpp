/*
 * Plays sound files on SDL2_mixer channels. open() brings up the audio device or gives null, and
 * the destructor shuts it down. play() loads a file once, keeps its chunk under the path and notes
 * which chunk went on which channel. The calls that take a channel check that note through owns(),
 * so a number whose sound has ended is ignored.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/Log.h"

#include "MixerLibrary.h"

namespace engine {

std::unique_ptr<MixerBackend> MixerBackend::open() {
    if (!MixerLibrary::get()) return nullptr;  // logged
    if (mixer().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ELOG_WARN("no audio device ({}); sounds are only logged", mixer().SDL_GetError());
        return nullptr;
    }
    if (mixer().Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        ELOG_WARN("cannot open audio ({}); sounds are only logged", mixer().SDL_GetError());
        // Undoes the init above: no object exists yet whose destructor would do it.
        mixer().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer().Mix_AllocateChannels(32);
    return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::~MixerBackend() {
    // Halted before the chunks are freed, as a playing channel still reads its chunk.
    mixer().Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) mixer().Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    mixer().Mix_CloseAudio();
    mixer().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerBackend::play(const std::filesystem::path& file, float volume, bool loop) {
    auto key = file.string();
    auto it = chunks_.find(key);
    if (it == chunks_.end()) {
        Mix_Chunk* c = mixer().Mix_LoadWAV(key.c_str());
        if (!c) ELOG_ERROR("cannot load sound {}: {}", key, mixer().SDL_GetError());
        // A failed load is kept as null, so the file is neither read nor reported again.
        it = chunks_.emplace(key, c).first;
    }
    if (!it->second) return -1;
    int ch = mixer().Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(it->second), loop ? -1 : 0);
    if (ch < 0) return -1;
    // A reused channel keeps its last volume, so it is set on each play: 0.5 gives 64 of 128.
    mixer().Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME));
    channels_[ch] = it->second;
    return ch;
}

// A channel still plays what we started on it (channels are reused once a sound ends).
bool MixerBackend::owns(int channel) const {
    // Mix_Playing counts a paused channel too, so a paused sound can still be resumed.
    auto it = channels_.find(channel);
    return channel >= 0 && it != channels_.end() && mixer().Mix_GetChunk(channel) == it->second && mixer().Mix_Playing(channel);
}

void MixerBackend::stop(int channel) {
    if (owns(channel)) mixer().Mix_HaltChannel(channel);
}

void MixerBackend::pause(int channel, bool paused) {
    if (!owns(channel)) return;
    if (paused) mixer().Mix_Pause(channel);
    else mixer().Mix_Resume(channel);
}

void MixerBackend::setVolume(int channel, float volume) {
    if (owns(channel)) mixer().Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
}

bool MixerBackend::playing(int channel) const { return owns(channel); }

}  // namespace engine
