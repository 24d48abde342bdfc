/*
 * Keeps a world's enabled listeners in its audio system, along with the shared volume and pause
 * flag. The static calls act on the current world, while the enable and disable hooks use the
 * component's own.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Describe.h"
#include "engine/audio/AudioSystem.h"
#include "engine/World.h"

#include <algorithm>

namespace engine {

namespace {
AudioSystem& sys() { return AudioSystem::of(World::current()); }
}  // namespace

void AudioListener::describe(TypeInfo<AudioListener>& t) { t.base<Behaviour>(); }

float AudioListener::volume() { return sys().listenerVolume; }
void AudioListener::setVolume(float v) { sys().listenerVolume = std::clamp(v, 0.0f, 1.0f); }
bool AudioListener::paused() { return sys().listenerPaused; }
void AudioListener::setPaused(bool p) { sys().listenerPaused = p; }

// The listener enabled first wins; when it is disabled, the next in line takes over.
AudioListener* AudioListener::active() {
    auto& l = sys().listeners;
    return l.empty() ? nullptr : l.front();
}

void AudioListener::onEnable() {
    auto& l = AudioSystem::of(world()).listeners;
    // The search keeps a listener from being entered twice.
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void AudioListener::onDisable() { std::erase(AudioSystem::of(world()).listeners, this); }

}  // namespace engine

ENGINE_DESCRIBED(engine::AudioListener)
