/*
 * Loads a clip by path through the audio system of the current world.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/World.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::load(const std::string& path) {
    return AudioSystem::of(World::current()).clip(path);
}

}  // namespace engine
