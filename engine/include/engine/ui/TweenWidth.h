#pragma once
// Changes the width of the first widget of its object. See Tweener.
#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenWidth : public Tweener {
public:
    static void describe(TypeInfo<TweenWidth>& t);

    int from = 100;
    int to = 100;

    // The value now on the object.
    static int currentValue(const GameObject* g);
    // Starts (or restarts) the object's TweenWidth from its current value to `to`.
    static TweenWidth* begin(GameObject* g, float duration, int to);

protected:
    void onUpdate(float f, bool isFinished) override;

private:
    void apply(int v);
};

}  // namespace engine::ui
