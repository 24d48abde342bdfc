#pragma once
// Receives the sound events of animation clips ("effectSoundPlay", "effectSoundDelayPlay", each
// with a clip name) and passes them to `SoundManager::my`. The "medal" sound passes only while
// `isMedal` is set (the battle result sets it when a medal was newly won).
#include "engine/Component.h"

#include <string>

namespace shell {

class SoundPlayEvent : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<SoundPlayEvent>& t);
    static bool isMedal;

    void effectSoundPlay(std::string soundName);
    void effectSoundDelayPlay(std::string soundName);

private:
    static bool passes(const std::string& soundName);
};

}  // namespace shell
