/*
 * Moves one clip's weight and time forward and collects the events passed on the way.
 * Animation::step calls fade first and then advance, and either may stop the state. Time is not
 * wrapped when a clip repeats, so events are placed on the same unbroken time line.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationState::fadeTo(float target, float seconds) {
    fadeTarget_ = target;
    if (seconds <= 0) {
        weight = target;
        fadeRate_ = 0;
    } else {
        // The rate is that of a full change from 0 to 1, so a shorter way ends sooner: from 0.5 to
        // 1 with 2 seconds given takes 1 second.
        fadeRate_ = 1.0f / seconds;
    }
}

bool AnimationState::fade(double dt) {
    if (fadeRate_ <= 0) return false;
    float step = static_cast<float>(fadeRate_ * dt);
    // Landing exactly on the target avoids overshooting it and swinging around it.
    if (std::fabs(fadeTarget_ - weight) <= step) {
        weight = fadeTarget_;
        fadeRate_ = 0;
    } else {
        weight += weight < fadeTarget_ ? step : -step;
    }
    // The target is tested too, since a clip fading in also starts at weight 0.
    if (weight <= 0 && fadeTarget_ <= 0) {
        stop();
        return true;
    }
    return false;
}

bool AnimationState::advance(double dt, WrapMode mode, std::vector<const AnimationEvent*>& fired) {
    double len = length();
    double t0 = time_, d = dt * speed;
    // A fresh state goes on even without movement, so that events at its starting time fire.
    if (d == 0 && !fresh_) return false;
    double t1 = t0 + d;
    bool repeating = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && len > 0;
    bool ended = false;
    // Once stops at either end: at length 1, time 0.9 plus 0.2 is cut to 1 and ends the clip. Loop
    // and PingPong with no length are treated the same way; ClampForever lets the time run on.
    if (mode == WrapMode::Once || (!repeating && mode != WrapMode::ClampForever)) {
        if (d >= 0 && t1 >= len) t1 = len, ended = true;
        if (d < 0 && t1 <= 0) t1 = 0, ended = true;
    }
    bool forward = d >= 0;
    double lo = std::min(t0, t1), hi = std::max(t0, t1);
    // Events fire when their time lies in the stretch passed: (t0, t1] going forward,
    // [t1, t0) going back; a fresh start includes its own time.
    auto inside = [&](double u) {
        if (u < lo - 1e-9 || u > hi + 1e-9) return false;
        if (fresh_) return true;
        return forward ? u > t0 + 1e-9 : u < t0 - 1e-9;
    };
    std::vector<std::pair<double, const AnimationEvent*>> hits;
    long kmin = 0, kmax = 0;
    // Pass k begins at k times the length. At length 2, going from 3.5 to 4.5 searches passes 1
    // and 2; an event at 0.25 lies at 2.25 and 4.25, and only the latter fires.
    if (repeating) {
        kmin = static_cast<long>(std::floor(lo / len));
        kmax = static_cast<long>(std::floor(hi / len));
        // However large the step, at most 101 passes are searched.
        kmin = std::max(kmin, kmax - 100);
    }
    for (long k = kmin; k <= kmax; ++k)
        for (auto& e : clip_->events) {
            // Odd PingPong passes run backwards: at length 2, an event at 0.5 lies at 1.5 within
            // pass 1, so at 3.5 overall.
            double local = (mode == WrapMode::PingPong && (k % 2 != 0)) ? len - e.time : e.time;
            double u = static_cast<double>(k) * len + local;
            if (inside(u)) hits.emplace_back(u, &e);
        }
    // Events fire in the order they are passed, the latest first when playing backwards; the
    // stable sort keeps list order for equal times.
    std::stable_sort(hits.begin(), hits.end(),
                     [forward](const auto& a, const auto& b) { return forward ? a.first < b.first : a.first > b.first; });
    // The pointers lead into the clip's own event list, so they hold only while the clip lives.
    for (auto& h : hits) fired.push_back(h.second);
    fresh_ = false;
    time_ = t1;
    if (ended) stop();
    return ended;
}

}  // namespace engine
