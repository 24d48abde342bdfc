#pragma once
// Fades the first widget (else the panel) of its object. See Tweener.
#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenAlpha : public Tweener {
public:
    static void describe(TypeInfo<TweenAlpha>& t);

    float from = 1;
    float to = 0;

    // The value now on the object.
    static float currentValue(const GameObject* g);
    // Starts (or restarts) the object's TweenAlpha from its current value to `to`.
    static TweenAlpha* begin(GameObject* g, float duration, float to);

    // The object's alpha tween while it runs (enabled), else none.
    static TweenAlpha* running(GameObject* g);
    // Stops and removes the object's alpha tweens without their callbacks; true when one ran.
    static bool remove(GameObject* g);

protected:
    void onUpdate(float f, bool isFinished) override;

private:
    void apply(float v);
};

}  // namespace engine::ui
