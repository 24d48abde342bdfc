#pragma once
// Shakes the object about where it stood at entry: at every step while the shake lasts, the
// position is the entry position plus a random point of the unit sphere times the intensity, and
// each rotation component the entry one's plus a random number in [-intensity, intensity] x 0.2
// (drawn x, y, z, w); the intensity then drops by `decay`. Once it is 0 or less the object stays
// where the last shake left it. Draws come from the stream "graph-transform".
// Nothing happens at a step after the object has been destroyed. Never finishes.
#include "engine/Math.h"
#include "engine/Transform.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/GameObjectAction.h"

namespace StateMachine::Action {

class Shake : public GameObjectAction {
public:
    static void describe(NodeInfo<Shake>& t);

    std::unique_ptr<FloatParameter> intensity = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> decay = std::make_unique<FloatParameter>();
    engine::Vec3 originPosition;      // runtime
    engine::Quat originRotation;      // runtime
    float shakeDecay = 0;             // runtime
    float shakeIntensity = 0;         // runtime
    engine::Ref<engine::Transform> transform;  // runtime

    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace StateMachine::Action
