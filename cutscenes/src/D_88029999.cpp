/*
 * Runs a cut-scene whose heroes are spawned from the fixed tables `kHeroes` and `kStand`. `start`
 * finds the map camera, puts the heroes in place and only then starts the direction. `CameraAni`
 * handles a row: music, the actors' action, then the bubble. On the row where a hero walks,
 * `_bMoveEndTalk` hands the bubble's opening over to the arrival that `Dir_NavMove` reports.
 */
#include "cutscenes/D_88029999.h"

#include "bremto/QDManager.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "models/MorvaneCharacters.h"

namespace cutscenes {

void D_88029999::describe(engine::TypeInfo<D_88029999>& t) { t.base<Direction_Base>(); }

void D_88029999::start() {
    InitBase();
    if (_nTalkTotalCnt <= 0) return;  // handed over already
    if (auto* cam = underRoot("Mapinfo/Game Camera")) _cameraDir = cam->getComponent<engine::Camera>();
    if (!_cameraDir) ELOG_ERROR("content error: cut-scene {} has no map camera \"Mapinfo/Game Camera\"", _strSceneName);
    for (size_t i = 0; i < std::size(kHeroes); ++i) spawnHero(kHeroes[i], kStand[i]);
    StartDirection();
}

// The mapped id, not the sheet's, names the template, the object, the mover's key and the idle
// state, so later lookups by id agree. A hero without a template is logged and gets no entry in
// `_lstCharTra`, so indices there count spawned heroes.
void D_88029999::spawnHero(const std::string& sheetId, engine::Vec3 at) {
    const std::string id = ChangeCharIdx(sheetId);
    auto& hub = models::bremto::QDManager::my;
    auto tpl = hub ? hub->prefabDic.Item(id) : nullptr;
    engine::Transform* parent = transform()->find("Character");
    engine::GameObject* actor = tpl && parent ? world().instantiate(*tpl, parent) : nullptr;
    if (!actor) {
        ELOG_ERROR("content error: cut-scene {} has no model template \"{}\" for hero {}", _strSceneName, id, sheetId);
        return;
    }
    actor->setName(id);
    actor->transform()->setLocalPosition(at);
    actor->transform()->setLocalScale({_fCharScale, _fCharScale, _fCharScale});
    // The agent has to exist before `init()`, which caches it and sets its radius.
    if (!actor->getComponent<engine::NavMeshAgent>()) actor->addComponent<engine::NavMeshAgent>();
    auto* mover = actor->addComponent<Dir_NavMove>();
    mover->init();
    mover->_strKey = id;
    mover->_bCharacter = true;
    // Registered calm before the idle clip is asked for; an unknown id would log an error.
    Dir_Mgr::_Instance().AddCharDic(id, false);
    if (auto* model = actor->getComponent<models::MorvaneCharacters>())
        model->animationPlay(Dir_Mgr::_Instance().GetCharDicIdleState(id));
    _lstCharTra.emplace_back(actor->transform());
}

engine::Routine D_88029999::CameraAni() {
    playRowMusic();
    CharBehaviour();
    if (isLastRow() && DirEndBehaviour()) co_await engine::wait::nextFrame();
    // Tested after `CharBehaviour`, which may have just set the flag.
    if (!_bMoveEndTalk) startRoutine("BubbleFadeIn");
}

void D_88029999::CharBehaviour() {
    if (_nCurTalkIdx != 1 || _lstCharTra.empty() || !_lstCharTra[0]) return;
    // Hero 0 walks over; its arrival report opens the row's bubble.
    if (auto* mover = _lstCharTra[0]->gameObject()->getComponent<Dir_NavMove>()) {
        // Set only once a mover is found, since without one no arrival would follow.
        _bMoveEndTalk = true;
        mover->targetRun(kWalkTo, Dir_Mgr::XmlToAni("01"));
    }
}

std::string D_88029999::BubbleChar() { return "Character/" + GetCharIdx(); }

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88029999)
