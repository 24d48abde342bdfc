#pragma once
// Turns its object smoothly towards a target object: every frame it turns by min(1, speed × dt)
// of the angle that remains (dt of scaled time, or of unscaled time with `ignoreTimeScale`).
// Without a target it keeps its rotation.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

class SmoothLookAt : public Behaviour {
public:
    static void describe(TypeInfo<SmoothLookAt>& t);

    static constexpr float kDefaultSpeed = 6.0f;

    Ref<GameObject> target;
    float speed = kDefaultSpeed;
    bool ignoreTimeScale = false;

    void setTarget(GameObject* go);
    void update() override;
    // One step of `dt` seconds towards the target.
    void step(double dt);
};

}  // namespace engine
