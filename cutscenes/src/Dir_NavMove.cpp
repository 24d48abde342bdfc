/*
 * Moves an actor to a point and reports its arrival. `targetRun` stores the request and starts
 * `targetRunStart`, which after the delay sends the agent off, plays the clip and starts
 * `targetRunChk`. That routine polls the distance until `runStop` halts the agent, restores an
 * idle clip and, if asked, sends "EndMove" to the scene's root object.
 */
#include "cutscenes/Dir_NavMove.h"

#include "bremto/OvrinChar.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "models/MorvaneCharacters.h"

namespace cutscenes {

void Dir_NavMove::describe(engine::TypeInfo<Dir_NavMove>& t) {
    t.base<engine::Behaviour>();
    t.field("_strKey", &Dir_NavMove::_strKey);
    t.field("_bCharacter", &Dir_NavMove::_bCharacter);
    t.field("_bEndMove", &Dir_NavMove::_bEndMove);
    t.field("_fMoveSpd", &Dir_NavMove::_fMoveSpd);
    t.routine("targetRunStart", &Dir_NavMove::targetRunStart);
    t.routine("targetRunChk", &Dir_NavMove::targetRunChk);
}

void Dir_NavMove::init() {
    _nma = getComponent<engine::NavMeshAgent>();
    if (_nma) _nma->radius = kAgentRadius;
}

void Dir_NavMove::onEnable() {
    // Fetches the agent again after `onDisable` cleared it; the radius is set only in `init`.
    if (!_nma) _nma = getComponent<engine::NavMeshAgent>();
}

void Dir_NavMove::onDisable() {
    stopRoutine("targetRunChk");
    _nma = nullptr;
    ovrinChar = nullptr;
}

models::bremto::OvrinChar* Dir_NavMove::OvrinChar() {
    if (!ovrinChar) ovrinChar = getComponent<models::bremto::OvrinChar>();
    return ovrinChar;
}

void Dir_NavMove::targetRun(engine::Vec3 vecTarget, const std::string& strAniIdx, float fDelayTime,
                            engine::Vec3 vecEndRot) {
    _vecTarget = vecTarget;
    _strAniIdx = strAniIdx;
    _fDelayTime = fDelayTime;
    _vecEndRot = vecEndRot;
    // Running doubles the pace: with `_fMoveSpd` at 1.5, "Move01" moves at 3 and other clips at
    // 1.5.
    if (_nma) _nma->speed = strAniIdx == "Move01" ? 2 * _fMoveSpd : _fMoveSpd;
    startRoutine("targetRunStart");
}

engine::Routine Dir_NavMove::targetRunStart() {
    co_await engine::wait::seconds(_fDelayTime);  // zero still waits for the next frame
    if (_nma) {
        // An earlier arrival left the agent stopped, so it is resumed before it gets the new
        // target.
        _nma->resume();
        _nma->setDestination(_vecTarget);
    }
    play(_strAniIdx);
    startRoutine("targetRunChk");
}

engine::Routine Dir_NavMove::targetRunChk() {
    for (;;) {
        co_await engine::wait::seconds(kCheckPeriod);
        // The distance counts height too, and the target must be reachable to within
        // `kArrivalDistance`, as nothing else ends this loop from inside.
        if (engine::Vec3::distance(transform()->position(), _vecTarget) < kArrivalDistance) {
            runStop(true);
            co_return;
        }
    }
}

void Dir_NavMove::runStop(bool bAni) {
    stopRoutine("targetRunChk");
    if (_nma && _nma->isOnNavMesh()) _nma->stop();
    // A zero rotation means "keep the heading reached"; to face yaw 0, pass 360.
    if (!(_vecEndRot == engine::Vec3{})) transform()->setLocalEulerAngles(_vecEndRot);
    if (bAni) play(idleAnimation());
    if (!_bEndMove) return;
    if (engine::GameObject* root = engine::GameObject::find(RN_Mgr::_Instance().SceneName())) root->sendMessage("EndMove");
    // One report per request: a later walk that should report needs the flag set again.
    _bEndMove = false;
}

std::string Dir_NavMove::idleAnimation() const {
    // Looked up on arrival, so a stance changed during the walk already shows.
    return _bCharacter ? Dir_Mgr::_Instance().GetCharDicIdleState(_strKey) : "Idle03";
}

void Dir_NavMove::play(const std::string& animation) {
    if (auto* model = getComponent<models::MorvaneCharacters>())
        model->animationPlay(animation);
    else
        gameObject()->sendMessage("animationPlay", engine::Value(animation));
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::Dir_NavMove)
