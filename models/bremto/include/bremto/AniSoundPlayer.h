#pragma once
// The receiver of animation events that name a sound; it plays nothing.
#include "engine/Component.h"

#include <string>

namespace models::bremto {

class AniSoundPlayer : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<AniSoundPlayer>& t);
    void soundPlayer(std::string playSoundName);
};

}  // namespace models::bremto
