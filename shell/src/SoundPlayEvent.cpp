/*
 * Lets events play effects by name through SoundManager, after a shared test in passes() that can
 * hold a sound back.
 */
#include "shell/SoundPlayEvent.h"
#include "engine/Describe.h"

#include "engine/Log.h"
#include "shell/SoundManager.h"

namespace shell {

bool SoundPlayEvent::isMedal = false;

void SoundPlayEvent::describe(engine::TypeInfo<SoundPlayEvent>& t) {
    t.base<engine::Behaviour>();
    t.method("effectSoundPlay", &SoundPlayEvent::effectSoundPlay);
    t.method("effectSoundDelayPlay", &SoundPlayEvent::effectSoundDelayPlay);
}

bool SoundPlayEvent::passes(const std::string& soundName) {
    // While isMedal is false the medal sound is dropped without a warning, as this test comes
    // before the one for the manager.
    if (soundName == "medal" && !isMedal) return false;
    if (!SoundManager::my) {
        ELOG_WARN("sound event '{}': there is no sound manager", soundName);
        return false;
    }
    return true;
}

void SoundPlayEvent::effectSoundPlay(std::string soundName) {
    if (passes(soundName)) SoundManager::my->effectSoundPlay(soundName);
}

void SoundPlayEvent::effectSoundDelayPlay(std::string soundName) {
    if (passes(soundName)) SoundManager::my->effectSoundDelayPlay(soundName);
}

}  // namespace shell

ENGINE_DESCRIBED(shell::SoundPlayEvent)
