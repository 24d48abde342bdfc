#pragma once
// The relay's empty twin for animated children whose events should have no effect: it accepts
// every event the relay does, and does nothing.
#include "engine/Component.h"

#include <string>

namespace models {

class CDummyCallback : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CDummyCallback>& t);

    void start() override {}
    void update() override {}

    void ovrinCharEvent(std::string) {}
    void cameraShake() {}
    void cameraMove() {}
    void rangeSkillObjectMove() {}
    void rangeSkillObjectFireTarget() {}
    void rangeSkillObjectFireAdd() {}
    void gameSpeedControl(float) {}
    void cameraReset() {}
    void skillEffect() {}
};

}  // namespace models
