/*
 * Drives the tweens: it advances a factor between 0 and 1, eases it and hands it to the subclass
 * through onUpdate(). Enabling a tween adds it to the world's TweenRunner and disabling takes it
 * out. Each tick() handles the delay, the step and the loop style, and a Once tween ends in
 * finish(), which disables it before telling listeners.
 */
#include "engine/ui/Tweener.h"

#include "engine/World.h"
#include "engine/Describe.h"

#include <cmath>

namespace engine::ui {

namespace {
// The tween whose finish callbacks are running, or null outside of them.
Tweener* g_current = nullptr;
}

void Tweener::describe(TypeInfo<Tweener>& t) {
    t.base<Behaviour>();
    t.field("duration", &Tweener::duration);
    t.field("delay", &Tweener::delay);
    t.field("style", &Tweener::style);
    t.field("method", &Tweener::method);
    t.field("ignoreTimeScale", &Tweener::ignoreTimeScale);
    t.field("tweenGroup", &Tweener::tweenGroup);
    t.field("eventReceiver", &Tweener::eventReceiver);
    t.field("callWhenFinished", &Tweener::callWhenFinished);
    t.field("onFinished", &Tweener::onFinished);
    t.method("PlayForward", &Tweener::playForward);
    t.method("PlayReverse", &Tweener::playReverse);
    t.method("ResetToBeginning", &Tweener::resetToBeginning);
}

Tweener* Tweener::current() { return g_current; }

// Factor change per second, negative in reverse: a duration of 2 gives 0.5. Without a duration the
// large step crosses the whole range at once in an ordinary frame.
float Tweener::amountPerDelta() const { return duration > 0 ? sign_ / duration : sign_ * 1000.0f; }

// Leaves factor_ alone, so reversing halfway continues from where the tween stands.
void Tweener::play(bool forward) {
    sign_ = forward ? 1.0f : -1.0f;
    setEnabled(true);
}

void Tweener::resetToBeginning() {
    // Makes the next tick load the delay again. The start is 1 when playing in reverse.
    started_ = false;
    factor_ = sign_ < 0 ? 1.0f : 0.0f;
    sample(factor_, false);
}

void Tweener::sample(float factor, bool isFinished) {
    float f = clamp01(factor);
    onUpdate(tween::ease(method, f), isFinished);
}

void Tweener::clearCallbacks() {
    onFinished.clear();
    finished_.clear();
    eventReceiver.reset();
    callWhenFinished.clear();
}

void Tweener::restart(float d) {
    duration = d;
    delay = 0;
    style = TweenStyle::Once;
    sign_ = 1;
    factor_ = 0;
    started_ = false;
    clearCallbacks();
    // Set here as well as in onEnable(), since a tween that is already enabled may be restarted.
    startFrame_ = world().clock().frameCount();
    setEnabled(true);
    // Shows the end state now; the finish callbacks wait for a later tick.
    if (d <= 0) sample(1, false);
}

void Tweener::onEnable() {
    startFrame_ = world().clock().frameCount();
    tween::TweenRunner::of(world()).add(this);
}

void Tweener::onDisable() { tween::TweenRunner::of(world()).remove(this); }

void Tweener::tick(double dt, double unscaledDt) {
    // The frame in which the tween was enabled is skipped, so its time, spent before the start,
    // doesn't count.
    if (isDestroyed() || !isActiveAndEnabled() || world().clock().frameCount() == startFrame_) return;
    double delta = ignoreTimeScale ? unscaledDt : dt;
    if (!started_) {
        started_ = true;
        delayLeft_ = delay;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= delta;
        if (delayLeft_ > 1e-9) return;
        // With 0.05 left and a frame of 0.08, the tween advances by 0.03.
        delta = -delayLeft_;  // the part of this frame after the delay
        delayLeft_ = 0;
    }
    factor_ += amountPerDelta() * static_cast<float>(delta);
    if (style == TweenStyle::Loop) {
        // Keeps the overshoot so that loops stay in time: 1.25 becomes 0.25, and in reverse -0.25
        // becomes 0.75.
        if (factor_ > 1) factor_ -= std::floor(factor_);
        if (factor_ < 0) factor_ -= std::floor(factor_);
    } else if (style == TweenStyle::PingPong) {
        if (factor_ > 1) {
            // Reflects at the end and turns around: 1.25 becomes 0.75, and below zero -0.25
            // becomes 0.25.
            factor_ = 1 - (factor_ - std::floor(factor_));
            sign_ = -sign_;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            sign_ = -sign_;
        }
    }
    if (style == TweenStyle::Once && (duration <= 0 || (sign_ > 0 && factor_ >= 1) || (sign_ < 0 && factor_ <= 0))) {
        factor_ = clamp01(factor_);
        sample(factor_, true);
        finish();
        return;
    }
    sample(factor_, false);
}

void Tweener::finish() {
    // Any listener may destroy the tween, so the Ref is tested before each further use of its
    // members.
    Ref<Tweener> self(this);
    // Disabling comes first, so a callback that starts the tween again isn't undone here.
    setEnabled(false);
    // Saved and restored because a callback may lead to another tween's finish().
    Tweener* before = g_current;
    g_current = this;
    callAll(onFinished);
    if (self) finished_.invoke(*this);
    if (self && eventReceiver && !callWhenFinished.empty()) eventReceiver->sendMessage(callWhenFinished, {}, true);
    g_current = before;
}

}  // namespace engine::ui
