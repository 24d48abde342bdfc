#pragma once
// Colours the first widget of its object. See Tweener.
#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenColor : public Tweener {
public:
    static void describe(TypeInfo<TweenColor>& t);

    Color from = Color::white();
    Color to = Color::white();

    // The value now on the object.
    static Color currentValue(const GameObject* g);
    // Starts (or restarts) the object's TweenColor from its current value to `to`.
    static TweenColor* begin(GameObject* g, float duration, Color to);

protected:
    void onUpdate(float f, bool isFinished) override;

private:
    void apply(Color v);
};

}  // namespace engine::ui
