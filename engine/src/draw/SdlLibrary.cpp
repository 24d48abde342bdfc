#include "SdlLibrary.h"

#include "engine/Log.h"
#include "engine/SharedLibrary.h"

namespace engine::draw {

namespace {

bool opened = false;

// Null when a library does not open or lacks one of the functions. The tables live as long as
// the program: the shared font's end, a static's destructor, still calls into them.
const SdlLibrary* openAll() {
    static SharedLibrary& sdl = *new SharedLibrary{"libSDL2-2.0.so.0", "libSDL2.so"};
    static SharedLibrary& ttf = *new SharedLibrary{"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"};
    static SharedLibrary& image = *new SharedLibrary{"libSDL2_image-2.0.so.0", "libSDL2_image.so"};
    static SdlLibrary& table = *new SdlLibrary;
    bool ok = true;
#define MORVANE_SDL_ONE(name) ok = sdl.bind(table.name, #name) && ok;
#define MORVANE_SDL_TTF_ONE(name) ok = ttf.bind(table.name, #name) && ok;
#define MORVANE_SDL_IMAGE_ONE(name) ok = image.bind(table.name, #name) && ok;
    MORVANE_SDL_FUNCTIONS(MORVANE_SDL_ONE)
    MORVANE_SDL_TTF_FUNCTIONS(MORVANE_SDL_TTF_ONE)
    MORVANE_SDL_IMAGE_FUNCTIONS(MORVANE_SDL_IMAGE_ONE)
#undef MORVANE_SDL_ONE
#undef MORVANE_SDL_TTF_ONE
#undef MORVANE_SDL_IMAGE_ONE
    if (!ok) {
        const std::string why = sdl.error() + " " + ttf.error() + " " + image.error();
        ELOG_ERROR("the SDL libraries cannot be used: {}", why);
        return nullptr;
    }
    opened = true;
    return &table;
}

}  // namespace

const SdlLibrary* SdlLibrary::get() {
    static const SdlLibrary* table = openAll();
    return table;
}

const SdlLibrary* SdlLibrary::ifOpen() { return opened ? get() : nullptr; }

}  // namespace engine::draw
