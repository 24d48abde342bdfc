#pragma once
// A count-up timer: `timerSet` sets the end and zeroes the count, `timerStart` runs the routine
// "timer" that adds each frame's time until the end is reached exactly, `timerStop` stops every
// such routine and keeps the count. Each start runs one more routine, so two starts count twice
// as fast.
#include "engine/Component.h"

namespace shell {

class Timer : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Timer>& t);

    void timerSet(float value);
    void timerStart();
    void timerStop();

    float maxTime = 0;
    float curTime = 0;

private:
    engine::Routine timer();
};

}  // namespace shell
