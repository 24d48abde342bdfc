#include "shell/ActionPoints.h"

#include "engine/Clock.h"
#include "shell/Char.h"

#include <algorithm>
#include <limits>

namespace shell {

int64_t ActionPoints::now(const engine::Clock& clock) { return clock.nowMillis() - kCenturyBeginMillis; }

void ActionPoints::regenerate(std::vector<Char>& heroes, int64_t now) {
    for (Char& hero : heroes) regenerate(hero, now);
}

void ActionPoints::regenerate(Char& hero, int64_t now) {
    if (hero.nextAPTime == 0) return;
    // A hero loaded full with a period still running would otherwise gain an eleventh point.
    if (hero.actionPoint >= kMaxPoints) {
        hero.nextAPTime = 0;
        return;
    }
    // Both values are milliseconds of one clock; a stored start far off either way must not
    // overflow the difference or the seconds field.
    int64_t elapsed = 0;
    if (__builtin_sub_overflow(now, hero.nextAPTime, &elapsed))
        elapsed = now < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    elapsed /= 1000;
    hero.newApTimeSecond =
        static_cast<int>(std::clamp<int64_t>(elapsed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (elapsed <= kPeriodSeconds) return;
    hero.actionPoint += 1;
    hero.nextAPTime = hero.actionPoint < kMaxPoints ? now : 0;
}

}  // namespace shell
