/*
 * Advances game time frame by frame and converts calendar dates to milliseconds since 1970. The
 * wall clock is a start moment plus the unscaled time elapsed since, so it ignores the time scale
 * and the host's clock. The host is read only by the two local-time functions at the end, which
 * share the day count with the date parser.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 1970-01-01: y = 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 -
    // 719468 = 0.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first to round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

Clock::Clock() : startMillis_(daysFromCivil(2026, 1, 1) * 86400000LL) {}

void Clock::beginFrame(std::optional<double> dt) {
    // A capture frame rate wins over the measured step: at 25 each frame lasts 0.04 s whatever dt
    // says.
    double d = captureFramerate_ > 0 ? 1.0 / captureFramerate_ : dt.value_or(frameTime_);
    if (d < 0) d = 0;
    unscaledDelta_ = d;
    unscaledTime_ += d;
    time_ += d * timeScale_;
    // The first frame seeds the average; later ones move it a fifth of the way, so 0.010 followed
    // by a 0.020 frame gives 0.012.
    smoothDelta_ = frameCount_ == 0 ? d * timeScale_ : smoothDelta_ + (d * timeScale_ - smoothDelta_) * 0.2;
    ++frameCount_;
}

// Moves the wall clock too, but neither the scaled time nor the frame count.
void Clock::advanceUnscaled(double seconds) { unscaledTime_ += seconds; }

int64_t Clock::nowMillis() const {
    return startMillis_ + static_cast<int64_t>(std::llround((unscaledTime_ - startUnscaled_) * 1000.0));
}

std::optional<int64_t> Clock::parseIsoMillis(const std::string& iso) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    int n = 0;
    // The length check demands zero padding: "2024-1-5" yields three numbers but n = 8, and is
    // refused.
    if (std::sscanf(iso.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &n) != 3 || n != 10) return std::nullopt;
    std::string rest = iso.substr(static_cast<size_t>(n));
    if (!rest.empty()) {
        if (rest[0] != 'T' && rest[0] != ' ') return std::nullopt;
        int m = 0;
        if (std::sscanf(rest.c_str() + 1, "%2d:%2d%n", &h, &mi, &m) != 2) return std::nullopt;
        size_t pos = 1 + static_cast<size_t>(m);
        if (pos < rest.size() && rest[pos] == ':') {
            int k = 0;
            if (std::sscanf(rest.c_str() + pos + 1, "%2d%n", &s, &k) != 1) return std::nullopt;
            pos += 1 + static_cast<size_t>(k);
            if (pos < rest.size() && rest[pos] == '.') {
                int digits = 0;
                ++pos;
                while (pos < rest.size() && rest[pos] >= '0' && rest[pos] <= '9') {
                    // Digits past the third are read but dropped, and short fractions are padded:
                    // ".5" is 500 ms, ".1239" is 123.
                    if (digits < 3) { ms = ms * 10 + (rest[pos] - '0'); ++digits; }
                    ++pos;
                }
                while (digits++ < 3) ms *= 10;
            }
        }
        std::string zone = rest.substr(pos);
        if (!zone.empty() && zone != "Z" && zone[0] != '+' && zone[0] != '-') return std::nullopt;
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
    int64_t days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    // A time of 02:03:04.5 adds 123 * 60000 + 4000 + 500 = 7384500 ms to the day.
    return ((days * 24 + h) * 60 + mi) * 60000LL + s * 1000LL + ms;
}

bool Clock::setStartDate(const std::string& iso) {
    auto ms = parseIsoMillis(iso);
    if (!ms) return false;
    setStartMillis(*ms);
    return true;
}

int64_t Clock::localMillisAtUnixEpoch() {
    std::time_t t = 0;
    std::tm local{};
    // localtime_r is not required to re-read the zone setting itself.
    tzset();  // the zone as the environment names it now
    localtime_r(&t, &local);
    int64_t days = daysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                 static_cast<unsigned>(local.tm_mday));
    // West of Greenwich the result is negative: at UTC-5 the local day is -1 and the hour 19,
    // giving -18000000.
    return ((days * 24 + local.tm_hour) * 60 + local.tm_min) * 60000LL + local.tm_sec * 1000LL;
}

int64_t Clock::hostLocalMillis() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    int64_t days = daysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                 static_cast<unsigned>(local.tm_mday));
    // std::tm stops at whole seconds, so the milliseconds come from the clock reading itself.
    int64_t ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return ((days * 24 + local.tm_hour) * 60 + local.tm_min) * 60000LL + local.tm_sec * 1000LL + ms;
}

}  // namespace engine
