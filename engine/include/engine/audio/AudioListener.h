#pragma once
// The ears of the scene (usually on the main camera), and the global volume and pause.
#include "engine/Component.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static void describe(TypeInfo<AudioListener>& t);

    static float volume();
    static void setVolume(float v);
    static bool paused();
    static void setPaused(bool p);
    // The enabled listener, if any.
    static AudioListener* active();

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
