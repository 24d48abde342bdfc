#include "engine/audio/Module.h"

#include "engine/ContentChecks.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/Describe.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void registerAudio() {
    registerComponent<AudioListener>("AudioListener");
    registerComponent<AudioSource>("AudioSource");
    ContentChecks::instance().add("audio list", checkAudioList);
}

}  // namespace engine
