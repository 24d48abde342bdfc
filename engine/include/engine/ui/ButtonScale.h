#pragma once
// The press and hover feedback of a button: answers the messages "OnPress" and "OnHover" (bool)
// by scaling `tweenTarget` (its own object when none) to its rest scale times `pressed` or `hover`
// and back, over `duration` seconds of wall clock. The rest scale is the one the target has when
// the effect first reacts. It reacts only while enabled; disabling it puts the target back at
// rest at once.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class ButtonScale : public Behaviour {
public:
    static void describe(TypeInfo<ButtonScale>& t);

    Ref<GameObject> tweenTarget;
    Vec3 hover{1.1f, 1.1f, 1.1f};
    Vec3 pressed{1.05f, 1.05f, 1.05f};
    float duration = 0.2f;

    void OnPress(bool down);
    void OnHover(bool over);
    void onDisable() override;

private:
    GameObject* target() const;
    bool captureRest();
    void scaleTo(Vec3 factor);
    bool started_ = false;
    bool hovered_ = false;
    Vec3 rest_ = Vec3::one();
};

}  // namespace engine::ui
