#pragma once
// One clip's playback inside an animation component: playing flag, weight, speed, wrap mode and
// time. For looping and ping-pong clips the time keeps growing past the length (the normalised
// time counts the passes); setting the time jumps without firing events.
#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
        : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    const std::shared_ptr<const AnimationClip>& clipPtr() const { return clip_; }
    float length() const { return clip_->length; }

    bool enabled = false;  // playing
    float weight = 0;
    float speed = 1;       // -1 plays backwards
    WrapMode wrapMode;     // Default: the component's

    double time() const { return time_; }
    void setTime(double t) {
        time_ = t;
        fresh_ = false;
    }
    double normalizedTime() const { return length() > 0 ? time_ / length() : 0; }
    void setNormalizedTime(double n) { setTime(n * length()); }

    // Starts from the beginning: events at the start time fire on the first step.
    void restart() {
        time_ = speed < 0 ? length() : 0;
        fresh_ = true;
    }
    void fadeTo(float target, float seconds);

    // Advances by dt with the effective wrap mode; the events passed go to `fired` in the order
    // they happen. Returns true when a once-clip reached its end (it is then stopped).
    bool advance(double dt, WrapMode mode, std::vector<const AnimationEvent*>& fired);
    // Moves the weight towards its fade target; true when it faded out (it is then stopped).
    bool fade(double dt);
    void stop() {
        enabled = false;
        time_ = 0;
        fresh_ = false;
        fadeRate_ = 0;
    }

private:
    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    double time_ = 0;
    bool fresh_ = false;
    float fadeTarget_ = 1, fadeRate_ = 0;
};

}  // namespace engine
