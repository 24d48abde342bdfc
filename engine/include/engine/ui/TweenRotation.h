#pragma once
// Turns its object through Euler angles in degrees (local rotation). See Tweener.
#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenRotation : public Tweener {
public:
    static void describe(TypeInfo<TweenRotation>& t);

    Vec3 from = Vec3{};
    Vec3 to = Vec3{};

    // The value now on the object.
    static Vec3 currentValue(const GameObject* g);
    // Starts (or restarts) the object's TweenRotation from its current value to `to`.
    static TweenRotation* begin(GameObject* g, float duration, Vec3 to);

protected:
    void onUpdate(float f, bool isFinished) override;

private:
    void apply(Vec3 v);
};

}  // namespace engine::ui
