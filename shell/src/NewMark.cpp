/*
 * Pulses the object's opacity from the moment it is enabled: two routines each start a fade, wait,
 * and then start the other by its described name.
 */
#include "shell/NewMark.h"

#include "engine/Describe.h"
#include "engine/tween/Tween.h"

namespace shell {

void NewMark::describe(engine::TypeInfo<NewMark>& t) {
    t.base<engine::Behaviour>();
    t.routine("TextFadeOut", &NewMark::TextFadeOut);
    t.routine("TextFadeIn", &NewMark::TextFadeIn);
}

void NewMark::onEnable() { startRoutine("TextFadeOut"); }

void NewMark::fade(float alpha) {
    engine::tween::Args a;
    a.alpha = alpha;
    a.time = kFadeSeconds;
    engine::tween::fadeTo(gameObject(), a);
}

engine::Routine NewMark::TextFadeOut() {
    fade(kLowAlpha);
    // The wait sets the pace, not the end of the tween, so a kStepSeconds shorter than
    // kFadeSeconds would make the fades overlap.
    co_await engine::wait::seconds(kStepSeconds);
    startRoutine("TextFadeIn");
}

engine::Routine NewMark::TextFadeIn() {
    fade(1);
    co_await engine::wait::seconds(kStepSeconds);
    startRoutine("TextFadeOut");
}

}  // namespace shell

ENGINE_DESCRIBED(shell::NewMark)
