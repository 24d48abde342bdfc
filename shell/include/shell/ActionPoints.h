#pragma once
// The heroes' action points: one point comes back after every period of more than 300 s, up to
// 10. `UserData`'s timer runs `regenerate` every 0.1 s of game time.
#include <cstdint>
#include <vector>

namespace engine {
class Clock;
}

namespace shell {

class Char;

class ActionPoints {
public:
    // The zero of the action-point clock, 1970-01-01 09:00:00 of the local calendar.
    static constexpr int64_t kCenturyBeginMillis = 9LL * 3600 * 1000;
    // A period has run out once more than this many whole seconds have passed.
    static constexpr int64_t kPeriodSeconds = 300;
    static constexpr int kMaxPoints = 10;

    // Milliseconds from `kCenturyBeginMillis` to the clock's local date and time; every period
    // start (`Char::nextAPTime`) is a value of this clock.
    static int64_t now(const engine::Clock& clock);
    // One run of the timer at `now`: every hero with a running period updates its seconds and,
    // once the period has run out, gains one point and starts a new period at `now`, or stops at
    // 10 points. A hero already at 10 or more stops without a point.
    static void regenerate(std::vector<Char>& heroes, int64_t now);

private:
    static void regenerate(Char& hero, int64_t now);
};

}  // namespace shell
