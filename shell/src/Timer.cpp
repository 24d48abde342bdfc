/*
 * Counts curTime up to maxTime by frame time, in a routine that restarts itself each frame.
 */
#include "shell/Timer.h"

#include "engine/Describe.h"
#include "engine/World.h"

namespace shell {

void Timer::describe(engine::TypeInfo<Timer>& t) {
    t.base<engine::Behaviour>();
    t.field("maxTime", &Timer::maxTime);
    t.field("curTime", &Timer::curTime);
    t.method("timerSet", &Timer::timerSet);
    t.method("timerStart", &Timer::timerStart);
    t.method("timerStop", &Timer::timerStop);
    t.routine("timer", &Timer::timer);
}

void Timer::timerSet(float value) {
    maxTime = value;
    curTime = 0;
}

void Timer::timerStart() { startRoutine("timer"); }

void Timer::timerStop() { stopRoutine("timer"); }

engine::Routine Timer::timer() {
    const float dt = static_cast<float>(world().clock().deltaTime());
    // Tested before adding, so the count ends exactly on maxTime: 0.95 plus 0.1 against 1 is set
    // to 1.
    if (curTime + dt >= maxTime) {
        curTime = maxTime;
        co_return;
    }
    curTime += dt;
    co_await engine::wait::nextFrame();
    // Started by name, so timerStop() can find it under the same name.
    startRoutine("timer");
}

}  // namespace shell

ENGINE_DESCRIBED(shell::Timer)
