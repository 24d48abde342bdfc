/*
 * Runs a cut-scene seen through an orthographic map camera, with actors copied from two row lists,
 * _tCharInfo and _tMonInfo. Init binds the camera, the Add methods build the actors and file their
 * transforms in list order, and StartDirection begins the opening zoom and the first row. For a
 * row, CameraAni plays music, waits for the camera, lets the characters act and then may start the
 * bubble. update carries a zoom forward from the fields that CameraZoom sets. The closing fade
 * starts a second zoom the other way, and EndDirection hides the scene and hands over.
 */
#include "cutscenes/Direction_2DBase.h"

#include "bremto/OvrinChar.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "models/MorvaneCharacters.h"
#include "shell/CellNumber.h"
#include "shell/Char.h"

namespace cutscenes {

// Text that is not a number counts as no NPC. "14000123" passes, "13012001" does not.
bool Direction_2DBase::isNpcId(const std::string& id) {
    const std::optional<int> n = shell::CellNumber::toInt(id);
    return n && *n >= 14000000 && *n <= 14999999;
}

void Direction_2DBase::describe(engine::TypeInfo<Direction_2DBase>& t) {
    t.base<Direction_Base>();
    t.field("_fCameraOrthSizeStandard", &Direction_2DBase::_fCameraOrthSizeStandard);
    t.field("_fCameraOrthSize", &Direction_2DBase::_fCameraOrthSize);
    t.field("_fCameraZoomTime", &Direction_2DBase::_fCameraZoomTime);
    t.field("_fCameraZoomChkTime", &Direction_2DBase::_fCameraZoomChkTime);
}

// ---- set-up ----

void Direction_2DBase::Init() {
    InitBase();
    if (_nTalkTotalCnt <= 0) return;  // handed over already
    engine::GameObject* camera = underRoot(kCamera);
    _cameraDir = camera ? camera->getComponent<engine::Camera>() : nullptr;
    _fRevisionBubbleY = kBubbleOffset;
    if (!_cameraDir) {
        ELOG_ERROR("content error: cut-scene {} has no map camera \"{}\"", _strSceneName, kCamera);
        return;
    }
    _cameraDir->depth = kCameraDepth;
    // Set last, so EndDirection has a camera object to hide only when Init found a usable one.
    _objMainCamera = camera;
}

engine::Camera* Direction_2DBase::mapCamera() const { return _cameraDir.get(); }

void Direction_2DBase::AddCharacter() {
    engine::Transform* parent = transform()->find("Character");
    for (const T_CHAR_INFO& info : _tCharInfo) {
        const std::string id = ChangeCharIdx(info.strIdx);
        const int owned = Dir_Mgr::GetContainCharIdx(id);
        // A standing scene ignores the roster: the actor is then copied from the template named by
        // the id, and armHero gets -1 and falls back to the class's standard weapon.
        const shell::Char* owner = _bStanding ? nullptr : rosterHero(owned);
        const std::string templateName = owner ? shell::CellNumber::eightDigits(owner->DefIndex()) : id;
        engine::GameObject* actor = copyActor(templateName, parent);
        // A failed copy still takes a slot, so hero(i) keeps matching row i of _tCharInfo.
        _lstCharTra.emplace_back(actor ? actor->transform() : nullptr);
        if (!actor) continue;
        actor->setActive(false);
        engine::Transform* t = actor->transform();
        t->setLocalPosition(info.vecPos);
        t->setLocalEulerAngles({0, kHeroHeading, 0});
        t->setLocalScale({_fCharScale, _fCharScale, _fCharScale});
        if (!actor->getComponent<engine::NavMeshAgent>()) actor->addComponent<engine::NavMeshAgent>();
        actor->setActive(true);
        auto* mover = actor->addComponent<Dir_NavMove>();
        mover->init();
        // The mover and Dir_Mgr are keyed by the same id, so later stance changes must use that id
        // too.
        mover->_strKey = id;
        mover->_bCharacter = true;
        mover->_bEndMove = false;
        armHero(actor, id, _bStanding ? -1 : owned, info.nAniCnt);
        Dir_Mgr::_Instance().AddCharDic(id, false);
    }
}

void Direction_2DBase::CharDefaultStand() { stand(false); }
void Direction_2DBase::CharBattleStand() { stand(true); }

// Needs AddCharacter to have run, since the children it walks are the actors made there. The
// stance is stored in Dir_Mgr first, and the idle clip is then looked up under the same name.
void Direction_2DBase::stand(bool battle) {
    engine::Transform* parent = transform()->find("Character");
    if (!parent) return;  // the set-up found no rows
    for (size_t i = 0; i < _tCharInfo.size(); ++i) {
        if (static_cast<int>(i) >= parent->childCount()) {
            ELOG_ERROR("content error: cut-scene {} has no hero {} to stand", _strSceneName, i);
            return;
        }
        const std::string name = parent->child(static_cast<int>(i))->gameObject()->name();
        Dir_Mgr::_Instance().ReplaceCharDic(name, battle);
        playClip(hero(i), Dir_Mgr::_Instance().GetCharDicIdleState(name));
    }
}

void Direction_2DBase::AddNpc(const std::string& strAni) {
    for (const T_CHAR_INFO& info : _tMonInfo) {
        engine::GameObject* actor = placeOther(info);
        if (!actor) continue;
        if (!actor->getComponent<engine::NavMeshAgent>()) actor->addComponent<engine::NavMeshAgent>();
        auto* mover = actor->addComponent<Dir_NavMove>();
        mover->init();
        mover->_bEndMove = false;
        // NPC ids override the caller's clip with "Idle03"; the test works on the actor's name,
        // which copyActor has already cleaned.
        playClip(actor, isNpcId(actor->name()) ? "Idle03" : strAni);
    }
}

// These actors get neither an agent nor a Dir_NavMove, so walkTo cannot move them.
void Direction_2DBase::AddNpcOnOwnAnimation(const std::string& strAni) {
    for (const T_CHAR_INFO& info : _tMonInfo)
        if (engine::GameObject* actor = placeOther(info)) playOwnAnimation(actor, isNpcId(actor->name()) ? "Idle03" : strAni);
}

engine::GameObject* Direction_2DBase::placeOther(const T_CHAR_INFO& info) {
    const std::string id = ChangeCharIdx(info.strIdx);
    engine::GameObject* actor = copyActor(id, transform()->find("Monster"));
    // Pushed even when null, which keeps monster(i) in step with row i of _tMonInfo.
    _lstMonTra.emplace_back(actor ? actor->transform() : nullptr);
    if (!actor) return nullptr;
    actor->setActive(false);
    engine::Transform* t = actor->transform();
    t->setLocalPosition(info.vecPos);
    t->setLocalEulerAngles({0, kOtherHeading, 0});
    // The negative x scale mirrors the model, while heroes keep a positive one.
    t->setLocalScale({-_fCharScale, _fCharScale, _fCharScale});
    actor->setActive(true);
    return actor;
}

void Direction_2DBase::playClip(engine::GameObject* actor, const std::string& clip) {
    if (!actor) return;
    if (auto* m = actor->getComponent<models::MorvaneCharacters>()) m->animationPlay(clip);
    else if (auto* o = actor->getComponent<models::bremto::OvrinChar>()) o->animationPlay(clip);
}

// ---- the zoom ----

void Direction_2DBase::StartDirection() {
    if (_nTalkTotalCnt <= 0) return;  // the set-up found no rows and has handed over
    Direction_Base::StartDirection();
    // The view starts one step narrower, so the zoom that adds the same step ends at the size the
    // scene was built with. With a size of 5 and a step of 1 it runs from 4 to 5.
    if (engine::Camera* camera = mapCamera()) camera->orthographicSize -= kZoomStep;
    CameraZoom(kZoomSeconds, kZoomStep);
}

void Direction_2DBase::CameraZoom(float fTime, float fSize) {
    engine::Camera* camera = mapCamera();
    if (!camera) return;  // logged by the set-up
    // Starts from the size the camera has now, so a zoom begun during another one goes on without
    // a jump.
    _fCameraOrthSizeStandard = camera->orthographicSize;
    _fCameraOrthSize = camera->orthographicSize + fSize;
    _fCameraZoomTime = fTime;
    _fCameraZoomChkTime = 0;
}

void Direction_2DBase::update() {
    // Also keeps a zoom time of 0 away from the division below.
    if (!(_fCameraZoomTime > _fCameraZoomChkTime)) return;
    engine::Camera* camera = mapCamera();
    if (!camera) return;
    // Linear in elapsed time: from 4 to 5 over 2 s, the size at 0.5 s is 4 + 1 * 0.5 / 2 = 4.25.
    // The time is added afterwards, so the first frame shows the starting size.
    camera->orthographicSize = _fCameraOrthSizeStandard +
                               (_fCameraOrthSize - _fCameraOrthSizeStandard) * _fCameraZoomChkTime / _fCameraZoomTime;
    _fCameraZoomChkTime += static_cast<float>(world().clock().deltaTime());
}

// ---- rows ----

engine::Routine Direction_2DBase::CameraAni() {
    playRowMusic();
    const float wait = DirCameraAni();
    if (wait != 0) co_await engine::wait::seconds(wait);
    CharBehaviour();
    if (isLastRow() && DirEndBehaviour()) co_await engine::wait::nextFrame();
    // With _bMoveEndTalk set, the bubble is left to EndMove. The flag is read after CharBehaviour,
    // so a walk started there can still hold the bubble back.
    if (!_bMoveEndTalk) startRoutine("BubbleFadeIn");
}

// Keeps the actor's height, and its depth too when fZ is kOwnZ: an actor at (1, 0.5, 2) asked for
// x 3 gets (3, 0.5, 2). A missing actor counts as standing at the origin.
engine::Vec3 Direction_2DBase::MovePos(int nIdx, bool bChar, float fX, float fZ) const {
    engine::GameObject* actor = bChar ? hero(static_cast<size_t>(nIdx)) : monster(static_cast<size_t>(nIdx));
    const engine::Vec3 own = actor ? actor->transform()->localPosition() : engine::Vec3{};
    return {fX, own.y, fZ == kOwnZ ? own.z : fZ};
}

// The two prefixes are the parents that makeActorParents creates, and the rest is the name
// copyActor gave the actor.
std::string Direction_2DBase::BubbleChar() {
    const std::string id = GetCharIdx();
    return (isHeroId(id) ? "Character/" : "Monster/") + id;
}

// ---- the end ----

void Direction_2DBase::FadeFilter() {
    Direction_Base::FadeFilter();
    // Mirrors the opening: the view narrows by one step while the filter closes.
    CameraZoom(kZoomSeconds, -kZoomStep);
}

void Direction_2DBase::EndDirection() {
    if (_objMainCamera) _objMainCamera->setActive(false);
    hideSceneUi();
    RN_Mgr::_Instance().DirNextScene();
}

void Direction_2DBase::onDestroy() {
    _tCharInfo.clear();
    _tMonInfo.clear();
    _objMainCamera.reset();
    Direction_Base::onDestroy();
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::Direction_2DBase)
