#pragma once
// The SDL functions the drawing, the fonts, the pictures and the window call, found in SDL2,
// SDL2_ttf and SDL2_image when something first needs them: a headless run that draws nothing
// never loads those libraries (nor the window, sound and font libraries they load in turn).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::draw {

#define MORVANE_SDL_FUNCTIONS(X)                                                                          \
    X(SDL_ConvertSurfaceFormat) X(SDL_FreeSurface) X(SDL_GetError) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) \
    X(SDL_Quit) X(SDL_WasInit) X(SDL_free) X(SDL_GetClipboardText) X(SDL_SetClipboardText)                \
    X(SDL_CreateWindow) X(SDL_DestroyWindow) X(SDL_CreateRenderer) X(SDL_DestroyRenderer)                 \
    X(SDL_CreateTexture) X(SDL_DestroyTexture) X(SDL_UpdateTexture) X(SDL_RenderClear) X(SDL_RenderCopy)  \
    X(SDL_RenderPresent) X(SDL_PollEvent) X(SDL_GetKeyName)
#define MORVANE_SDL_TTF_FUNCTIONS(X) \
    X(TTF_Init) X(TTF_Quit) X(TTF_OpenFont) X(TTF_CloseFont) X(TTF_RenderUTF8_Blended) X(TTF_SizeUTF8)
#define MORVANE_SDL_IMAGE_FUNCTIONS(X) X(IMG_Load)

struct SdlLibrary {
#define MORVANE_SDL_SLOT(name) decltype(&::name) name = nullptr;
    MORVANE_SDL_FUNCTIONS(MORVANE_SDL_SLOT)
    MORVANE_SDL_TTF_FUNCTIONS(MORVANE_SDL_SLOT)
    MORVANE_SDL_IMAGE_FUNCTIONS(MORVANE_SDL_SLOT)
#undef MORVANE_SDL_SLOT

    // The functions, the libraries opened at the first call; null when they cannot be opened
    // or lack a function (logged once).
    static const SdlLibrary* get();
    // The functions when an earlier call opened them; null otherwise (nothing is opened).
    static const SdlLibrary* ifOpen();
};

// The functions, once get() (or ifOpen()) gave them.
inline const SdlLibrary& sdl() { return *SdlLibrary::get(); }

}  // namespace engine::draw
