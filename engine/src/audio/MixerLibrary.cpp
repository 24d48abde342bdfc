/*
 * Binds the sound library's functions into one table at the first get() and keeps the outcome,
 * null included.
 */
#include "MixerLibrary.h"

#include "engine/Log.h"
#include "engine/SharedLibrary.h"

namespace engine {

namespace {

// SDL's functions are found through the mixer, which loads SDL itself.
const MixerLibrary* openMixer() {
    // Never deleted, so the table's pointers still work in destructors that run at exit.
    static SharedLibrary& lib = *new SharedLibrary{"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
    static MixerLibrary& table = *new MixerLibrary;
    bool ok = true;
// bind comes before ok, so each name is tried even after a failure.
#define MORVANE_MIXER_ONE(name) ok = lib.bind(table.name, #name) && ok;
    MORVANE_MIXER_FUNCTIONS(MORVANE_MIXER_ONE)
#undef MORVANE_MIXER_ONE
    if (!ok) {
        ELOG_WARN("the sound library cannot be used: {}", lib.error());
        return nullptr;
    }
    return &table;
}

}  // namespace

const MixerLibrary* MixerLibrary::get() {
    static const MixerLibrary* table = openMixer();
    return table;
}

}  // namespace engine
