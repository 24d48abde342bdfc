#pragma once
// Moves its object (local position, or world position with `worldSpace`). See Tweener.
#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenPosition : public Tweener {
public:
    static void describe(TypeInfo<TweenPosition>& t);

    Vec3 from = Vec3{};
    Vec3 to = Vec3{};
    bool worldSpace = false;

    // The value now on the object.
    static Vec3 currentValue(const GameObject* g);
    // Starts (or restarts) the object's TweenPosition from its current value to `to`.
    static TweenPosition* begin(GameObject* g, float duration, Vec3 to);

protected:
    void onUpdate(float f, bool isFinished) override;

private:
    void apply(Vec3 v);
};

}  // namespace engine::ui
