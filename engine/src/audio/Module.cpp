#include "engine/audio/Module.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/Describe.h"

namespace engine {

void registerAudio() {
    registerComponent<AudioListener>("AudioListener");
    registerComponent<AudioSource>("AudioSource");
}

}  // namespace engine
