#pragma once
// A battle unit for the model and camera tests: it counts each entry point the models reach,
// by direct call or by message, and keeps the last camera records it was sent.
#include "bremto/ShakeLevel.h"
#include "bremto/cameraMoveInfo.h"
#include "models/BattleUnit.h"

#include <map>
#include <string>

namespace tests {

class RecordingUnit : public models::BattleUnit {
public:
    static void describe(engine::TypeInfo<RecordingUnit>& t);

    void sendDamage() override { ++calls["sendDamage"]; }
    void rangeSkillObjectFire_Target() override { ++calls["rangeSkillObjectFire_Target"]; }
    void skillEffect() override { ++calls["skillEffect"]; }
    void rangeSkillObjectFire_Add() { ++calls["rangeSkillObjectFire_Add"]; }
    void messageCameraShake(models::bremto::ShakeLevel s) {
        ++calls["messageCameraShake"];
        shake = s;
    }
    void messageCameraMove(models::bremto::cameraMoveInfo m) {
        ++calls["messageCameraMove"];
        move = m;
    }
    void rangeSkillObjectMoveEvent(models::bremto::cameraMoveInfo m) {
        ++calls["rangeSkillObjectMoveEvent"];
        move = m;
    }
    void messageSpeedControl(float s) {
        ++calls["messageSpeedControl"];
        speed = s;
    }
    void messageCameraReset() { ++calls["messageCameraReset"]; }
    void victoryPose() { ++calls["victoryPose"]; }

    int count(const std::string& name) const {
        auto it = calls.find(name);
        return it == calls.end() ? 0 : it->second;
    }

    std::map<std::string, int> calls;
    models::bremto::ShakeLevel shake;
    models::bremto::cameraMoveInfo move;
    float speed = 0;
};

}  // namespace tests
