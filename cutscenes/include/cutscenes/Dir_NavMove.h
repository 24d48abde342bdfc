#pragma once
// One cut-scene actor's walk: after an optional delay it walks the actor over the walkable area
// to a point with a given animation, checks every 0.5 s whether it is within 0.4 of it, and on
// arrival turns it to the end rotation (zero keeps the facing), plays its idle and, once,
// reports "EndMove" to the cut-scene root (the object named RN_Mgr::SceneName).
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace engine {
class NavMeshAgent;
}
namespace models::bremto {
class OvrinChar;
}

namespace cutscenes {

class Dir_NavMove : public engine::Behaviour {
public:
    static constexpr float kCheckPeriod = 0.5f;
    static constexpr float kArrivalDistance = 0.4f;
    static constexpr float kAgentRadius = 0.1f;

    static void describe(engine::TypeInfo<Dir_NavMove>& t);

    // Takes the object's navigation agent and narrows it; the spawns call it after adding this.
    void init();
    void targetRun(engine::Vec3 vecTarget, const std::string& strAniIdx, float fDelayTime, engine::Vec3 vecEndRot);
    void targetRun(engine::Vec3 vecTarget, const std::string& strAniIdx, float fDelayTime) {
        targetRun(vecTarget, strAniIdx, fDelayTime, {});
    }
    void targetRun(engine::Vec3 vecTarget, const std::string& strAniIdx) { targetRun(vecTarget, strAniIdx, 0, {}); }
    void targetRun(engine::Vec3 vecTarget, const std::string& strAniIdx, engine::Vec3 vecEndRot) {
        targetRun(vecTarget, strAniIdx, 0, vecEndRot);
    }
    // Arrival: stops the checks and the agent, turns, idles when `bAni`, reports once.
    void runStop(bool bAni);

    void setMoveSpd(float v) { _fMoveSpd = v; }
    // The monster model's component, looked up once.
    models::bremto::OvrinChar* OvrinChar();

    void onEnable() override;
    void onDisable() override;

    std::string _strKey;
    bool _bCharacter = false;
    bool _bEndMove = true;
    engine::Vec3 _vecTarget;
    std::string _strAniIdx;
    float _fDelayTime = 0;
    float _fMoveSpd = 3;
    engine::Vec3 _vecEndRot;
    engine::NavMeshAgent* _nma = nullptr;
    models::bremto::OvrinChar* ovrinChar = nullptr;

private:
    engine::Routine targetRunStart();
    engine::Routine targetRunChk();
    void play(const std::string& animation);
    std::string idleAnimation() const;
};

}  // namespace cutscenes
