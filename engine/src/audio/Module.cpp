#include "engine/audio/Module.h"

#include "engine/ContentChecks.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/Describe.h"
#include "engine/audio/AudioSystem.h"
#include "engine/Module.h"

namespace engine {

void registerAudio() {
    // The libraries this one is built on first, so one call registers all it needs.
    registerCore();
    registerComponent<AudioListener>("AudioListener");
    registerComponent<AudioSource>("AudioSource");
    ContentChecks::instance().add("audio list", checkAudioList);
}

}  // namespace engine
