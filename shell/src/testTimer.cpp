/*
 * Shows the seconds since start() on the object's label, rewritten once a frame by a routine that
 * starts itself again.
 */
#include "shell/testTimer.h"

#include "engine/Describe.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

#include <cstdio>

namespace shell {

void testTimer::describe(engine::TypeInfo<testTimer>& t) {
    t.base<engine::Behaviour>();
    t.field("f", &testTimer::f);
    t.routine("timer", &testTimer::timer);
}

std::string testTimer::elapsedText(float seconds) {
    char text[32];
    // Pads with zeros to seven characters, point included: 3.5 becomes "0003.50".
    std::snprintf(text, sizeof text, "%07.2f", static_cast<double>(seconds));
    return text;
}

void testTimer::start() {
    f = 0;
    label = getComponent<engine::ui::Label>();
    startRoutine("timer");
}

engine::Routine testTimer::timer() {
    f += static_cast<float>(world().clock().deltaTime());
    if (label) label->setText(elapsedText(f));
    // Without this wait the routine would restart within the same frame, without end.
    co_await engine::wait::nextFrame();
    startRoutine("timer");
}

}  // namespace shell

ENGINE_DESCRIBED(shell::testTimer)
