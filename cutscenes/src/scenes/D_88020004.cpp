/*
 * Stages a cut-scene in which a monster group walks to a marker while heroes hold set poses. start
 * builds the cast and hands over to the base class's dialogue; CharBehaviour then acts on two
 * rows, one for hero 0's pose change and one for the group's walk. EndDirection closes the scene
 * through RN_Mgr.
 */
#include "cutscenes/scenes/D_88020004.h"

#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "models/MorvaneCharacters.h"

namespace cutscenes {

void D_88020004::describe(engine::TypeInfo<D_88020004>& t) { t.base<Direction_3DBase>(); }

void D_88020004::start() {
    Init();
    if (_nTalkTotalCnt <= 0) return;  // handed over already
    AddCharacter({std::begin(kClipCounts), std::end(kClipCounts)});
    firstPoses();
    // Entered before AddNpc runs; the same marker names later serve advance to find the followers'
    // places.
    for (const char* marker : kMarkers) _dicMonIdx[marker] = kMonster;
    AddNpc("Idle01");
    for (const auto& t : _lstMonTra)
        if (auto* clips = t ? t->gameObject()->getComponent<engine::Animation>() : nullptr) clips->stop();
    StartDirection();
}

// Hero 0 mirrored in its opening pose; every other hero plays its own idle.
void D_88020004::firstPoses() {
    engine::Transform* markers = transform()->find("Pos/MyPos");
    for (size_t i = 0; i < _lstCharTra.size(); ++i) {
        auto* model = _lstCharTra[i] ? _lstCharTra[i]->gameObject()->getComponent<models::MorvaneCharacters>() : nullptr;
        if (!model) continue;
        if (i == 0) {
            // Negating x mirrors the model, 1 becoming -1, so a second run would turn it back.
            engine::Vec3 s = _lstCharTra[0]->localScale();
            s.x = -s.x;
            _lstCharTra[0]->setLocalScale(s);
            model->animationPlay("DirA01");
        } else if (markers && static_cast<int>(i) < markers->childCount()) {
            // Hero i is matched to marker i by position, and the marker's name leads to the idle
            // clip; the order of the markers therefore matters.
            const std::string id = ChangeCharIdx(markers->child(static_cast<int>(i))->gameObject()->name());
            model->animationPlay(Dir_Mgr::_Instance().GetCharDicIdleState(id));
        }
    }
}

void D_88020004::CharBehaviour() {
    if (_nCurTalkIdx == kPoseRow) {
        if (auto* model = hero(0) ? hero(0)->getComponent<models::MorvaneCharacters>() : nullptr) {
            model->animationPlay("DirA02");
            // Queued, so it follows DirA02 instead of replacing it.
            model->AnimationPlayQueued("DirA03");
        }
    } else if (_nCurTalkIdx == kAdvanceRow) {
        advance();
    }
}

// The group walks to the row's marker, its three followers to that marker's children; the
// bubble waits for the group's arrival.
void D_88020004::advance() {
    const std::string point = "Pos/MovPos/" + rowCell("imove");
    engine::GameObject* destination = underRoot(point);
    if (!destination) {
        ELOG_ERROR("content error: cut-scene {} row {}: no marker \"{}\"", _strSceneName, _nCurTalkIdx, point);
        // Returns before the wait flag is set, so the bubble isn't held back for a walk that never
        // starts.
        return;
    }
    walkTo(monster(0), destination->transform()->position(), "Walk01");
    // Monster 0 leads, so marker name i belongs to monster i + 1: the first name sends monster 1.
    // A missing marker is logged and the other followers still walk.
    for (size_t i = 0; i < std::size(kMarkers); ++i) {
        engine::Transform* child = destination->transform()->find(kMarkers[i]);
        if (child) walkTo(monster(i + 1), child->position(), "Walk01");
        else ELOG_ERROR("content error: cut-scene {}: no marker \"{}/{}\"", _strSceneName, point, kMarkers[i]);
    }
    _bMoveEndTalk = true;
}

// The scene's own hand-over: taps stop, the direction camera goes, the root's UI camera stays.
void D_88020004::EndDirection() {
    // State and camera are settled first, because DirNextScene runs the callback or starts the
    // next load.
    _eState = E_STORY_STATE::QS_NONE;
    if (engine::GameObject* camera = underRoot(kCamera)) camera->setActive(false);
    RN_Mgr::_Instance().DirNextScene();
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020004)
