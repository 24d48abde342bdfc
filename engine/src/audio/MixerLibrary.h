#pragma once
// The SDL and SDL2_mixer functions the sound backend calls, found when the backend first opens:
// a run that plays no sound (every headless one) never loads the sound libraries.
#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

#define MORVANE_MIXER_FUNCTIONS(X)                                                                     \
    X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_GetError) X(Mix_OpenAudio) X(Mix_CloseAudio)       \
    X(Mix_AllocateChannels) X(Mix_LoadWAV) X(Mix_FreeChunk) X(Mix_PlayChannel) X(Mix_HaltChannel)     \
    X(Mix_Volume) X(Mix_GetChunk) X(Mix_Playing) X(Mix_Pause) X(Mix_Resume)

struct MixerLibrary {
#define MORVANE_MIXER_SLOT(name) decltype(&::name) name = nullptr;
    MORVANE_MIXER_FUNCTIONS(MORVANE_MIXER_SLOT)
#undef MORVANE_MIXER_SLOT

    // The functions, the library opened at the first call; null when it cannot be opened or
    // lacks a function (logged once).
    static const MixerLibrary* get();
};

// The functions, once get() gave them.
inline const MixerLibrary& mixer() { return *MixerLibrary::get(); }

}  // namespace engine
