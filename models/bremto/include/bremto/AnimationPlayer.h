#pragma once
// Plays the clip `animationName` on its own object when `animationPlay` is called (by a button
// binding, an animation event or the message "animationPlay", whose argument it does not use).
#include "engine/Component.h"

#include <string>

namespace models::bremto {

class AnimationPlayer : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<AnimationPlayer>& t);
    // An empty name logs "AnimationName : NULL" and plays nothing.
    void animationPlay();

    std::string animationName;
};

}  // namespace models::bremto
