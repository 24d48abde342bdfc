#pragma once
// The base of the widget tweens (alpha, position, scale, rotation, colour, width, height): a
// component that moves one value from `from` to `to` over `duration` seconds after `delay`,
// shaped by an easing curve, once, looping or ping-ponging, on wall-clock time unless told to
// use scaled time. It runs while enabled and advances from the frame after it started.
//
// Finishing (style Once): the last value is applied first, then the tween disables itself and
// calls, in order, its finish handlers, its `finished` listeners and the method `callWhenFinished`
// on `eventReceiver`. `current()` is the tween whose callbacks are running.
//
// `begin<T>(object, duration)` starts a tween of kind T on an object, reusing the one already
// there: the old one's callbacks are dropped, so a replaced tween never reports finishing.
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Handler.h"

namespace engine::ui {

enum class TweenStyle { Once, Loop, PingPong };

class Tweener : public Behaviour, public tween::Tickable {
public:
    static void describe(TypeInfo<Tweener>& t);

    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    tween::Ease method = tween::Ease::Linear;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    Ref<GameObject> eventReceiver;
    std::string callWhenFinished;
    std::vector<Handler> onFinished;
    Event<Tweener&>& finished() { return finished_; }

    // The shape of the way so far (0 at `from`, 1 at `to`).
    float tweenFactor() const { return factor_; }
    // 1 playing forward, -1 in reverse.
    int direction() const { return amountPerDelta() < 0 ? -1 : 1; }
    float amountPerDelta() const;

    // Plays towards `to` (forward) or back towards `from`, from where it is now.
    void play(bool forward = true);
    void playForward() { play(true); }
    void playReverse() { play(false); }
    void toggle() { play(direction() < 0); }
    // Back to the start of its direction: the delay counts again and the start value is applied.
    void resetToBeginning();
    // Applies the value at a share of the way (eased) without moving the tween.
    void sample(float factor, bool isFinished);
    // Drops every finish callback.
    void clearCallbacks();

    static Tweener* current();

    void tick(double dt, double unscaledDt) override;
    void onEnable() override;
    void onDisable() override;

    template <class T>
    static T* begin(GameObject* g, float duration) {
        T* t = g->getComponent<T>();
        if (!t) t = g->addComponent<T>();
        t->restart(duration);
        return t;
    }

protected:
    // Applies the value at an eased share of the way.
    virtual void onUpdate(float eased, bool isFinished) = 0;
    void restart(float duration);

private:
    void finish();
    float factor_ = 0;
    float sign_ = 1;
    bool started_ = false;
    double delayLeft_ = 0;
    int64_t startFrame_ = -1;
    Event<Tweener&> finished_;
};

}  // namespace engine::ui
