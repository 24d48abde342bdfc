#pragma once
// Keeps a world-space panel turned to the main camera every frame, its back as the front axis:
// the object takes the camera's rotation, so its face (drawn toward -z) looks at the camera. The
// tutorial battle's speech box carries it.
#include "engine/Component.h"

namespace tutorials {

class TutorialBillboard : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TutorialBillboard>& t);
    void lateUpdate() override;
};

}  // namespace tutorials
