#pragma once
// Scales its object (local scale). See Tweener.
#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenScale : public Tweener {
public:
    static void describe(TypeInfo<TweenScale>& t);

    Vec3 from = Vec3::one();
    Vec3 to = Vec3::one();

    // The value now on the object.
    static Vec3 currentValue(const GameObject* g);
    // Starts (or restarts) the object's TweenScale from its current value to `to`.
    static TweenScale* begin(GameObject* g, float duration, Vec3 to);

protected:
    void onUpdate(float f, bool isFinished) override;

private:
    void apply(Vec3 v);
};

}  // namespace engine::ui
