/*
 * Plays 3D cut-scenes from a Scene3DPlan chosen by scene number. start() creates heroes and then
 * monsters from the markers in the scene, applies the plan's extras to each group and starts the
 * direction; CharBehaviour then performs the acts of the current talk row, and DirEndBehaviour
 * those of the end. perform() deals with acts on the whole scene and hands the others to
 * performOn(), once per actor. Clips go through playOn(), which chooses between the character
 * model and the object's own animation.
 */
#include "cutscenes/scenes/Direction_3DScene.h"

#include "bremto/QDManager.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "models/MorvaneCharacters.h"

#include <algorithm>

namespace cutscenes {

void Direction_3DScene::describe(engine::TypeInfo<Direction_3DScene>& t) { t.base<Direction_3DBase>(); }

const Scene3DPlan* Direction_3DScene::plan() const { return scene3DPlan(sceneNumber()); }

// Each group's extras can only run once its actors exist, and the monsters' model map and scale
// must be in place before AddNpc. Without a plan, or with no talk rows, no actors are made.
void Direction_3DScene::start() {
    const Scene3DPlan* p = plan();
    if (!p) {
        ELOG_ERROR("cut-scene script {} has no plan", sceneNumber());
        return;
    }
    _bEndBegaviour = p->fadeAfter;
    Init();
    if (_nTalkTotalCnt <= 0) return;  // handed over already
    AddCharacter(p->clipCounts);
    // Turns off these heroes' arrival reports, so their walks do not count as the one a row waits
    // for.
    for (int n : p->silentHeroes)
        if (engine::GameObject* h = hero(static_cast<size_t>(n)))
            if (auto* mover = h->getComponent<Dir_NavMove>()) mover->_bEndMove = false;
    if (p->ownFirstPose) {
        // Hero 0 takes the scene's clips, every other hero its own marker's idle.
        engine::Transform* markers = transform()->find("Pos/MyPos");
        // Starts at 1 because hero 0's pose comes from the extras. Both limits are needed, as the
        // marker and hero lists may differ in length.
        for (int i = 1; markers && i < markers->childCount() && static_cast<size_t>(i) < _lstCharTra.size(); ++i) {
            // The idle is looked up under the changed id, which may differ from the marker's name.
            const std::string id = ChangeCharIdx(markers->child(i)->gameObject()->name());
            playOn(hero(static_cast<size_t>(i)), Dir_Mgr::_Instance().GetCharDicIdleState(id), nullptr, false);
        }
    } else {
        CharDefaultStand();
    }
    for (const Act3D& act : p->heroExtras) perform(act);
    for (const auto& [marker, model] : p->monsterMap) _dicMonIdx[marker] = model;
    _fCharScale = p->monsterScale;
    AddNpc("Idle01");
    // AsPlaced leaves each mover's flag alone, AllReport switches all of them on, and the
    // remaining choice switches them off.
    if (p->monsterFlags != Scene3DPlan::Flags::AsPlaced)
        for (const auto& m : _lstMonTra)
            if (auto* mover = m ? m->gameObject()->getComponent<Dir_NavMove>() : nullptr)
                mover->_bEndMove = p->monsterFlags == Scene3DPlan::Flags::AllReport;
    for (const Act3D& act : p->monsterExtras) perform(act);
    afterSetUp();
    StartDirection();
}

// Plays a clip and, if given, a second one after it. With own set, or without a character model,
// the object's own Animation is used; the queued name must then be found in the hub's dictionary,
// and one that is unknown is logged.
void Direction_3DScene::playOn(engine::GameObject* actor, const std::string& clip, const char* queued, bool own) {
    if (!actor) return;  // logged by the lookup
    auto* model = own ? nullptr : actor->getComponent<models::MorvaneCharacters>();
    if (model) {
        model->animationPlay(clip);
        if (queued) model->AnimationPlayQueued(queued);
        return;
    }
    playOwnAnimation(actor, clip);
    if (!queued) return;
    auto* clips = actor->getComponent<engine::Animation>();
    auto& hub = models::bremto::QDManager::my;
    if (!clips || !hub) return;
    auto it = hub->aniDic.find(queued);
    if (it == hub->aniDic.end()) ELOG_ERROR("content error: no animation category \"{}\" for {}", queued, actor->name());
    else clips->playQueued(it->second);
}

// The first switch covers acts that need no actor. An index of kEvery is meant for monsters and
// repeats the act for each one that was created.
void Direction_3DScene::perform(const Act3D& act) {
    using Do = Act3D::Do;
    switch (act.what) {
    case Do::Wait: _bMoveEndTalk = true; return;
    case Do::BubbleY: _fRevisionBubbleY = act.value; return;
    case Do::EndAtOnce: endAtOnce(); return;
    case Do::StartEnd: startRoutine("EndAni"); return;
    // Only records the speaker's battle state. The matching clip needs a PlaySpeakerIdle act after
    // it, which reads the new entry.
    case Do::MarkSpeaker: Dir_Mgr::_Instance().ReplaceCharDic(GetCharIdx(), act.value != 0); return;
    default: break;
    }
    if (act.who.monster && act.who.index == Actor3D::kEvery) {
        for (const auto& m : _lstMonTra)
            if (m) performOn(act, m->gameObject());
        return;
    }
    const size_t n = static_cast<size_t>(act.who.index);
    performOn(act, act.who.monster ? monster(n) : hero(n));
}

void Direction_3DScene::performOn(const Act3D& act, engine::GameObject* who) {
    using Do = Act3D::Do;
    if (!who) return;  // logged by the lookup
    engine::Transform* t = who->transform();
    auto* mover = who->getComponent<Dir_NavMove>();
    switch (act.what) {
    case Do::Walk: {
        // With onRowMarker the path comes from the row's "imove" cell: cell "3" and marker "0001"
        // give "Pos/MovPos/3/0001", and an empty marker gives "Pos/MovPos/3". The marker text must
        // not be null, since its first character is read.
        const std::string path =
            act.onRowMarker ? "Pos/MovPos/" + rowCell("imove") + (*act.marker ? "/" : "") + act.marker : act.marker;
        engine::GameObject* point = underRoot(path);
        if (!point) {
            ELOG_ERROR("content error: cut-scene {} row {}: no marker \"{}\"", _strSceneName, _nCurTalkIdx, path);
            return;
        }
        // Passes the world position, so the marker may sit under any parent.
        walkTo(who, point->transform()->position(), act.clip, act.delay);
        return;
    }
    case Do::Report:
    case Do::Silent:
    case Do::MoveSpeed:
        if (!mover) {
            ELOG_ERROR("content error: cut-scene {}: {} has no mover", _strSceneName, who->name());
            return;
        }
        if (act.what == Do::MoveSpeed) mover->setMoveSpd(act.value);
        else mover->_bEndMove = act.what == Do::Report;
        return;
    case Do::TurnAbout:
    case Do::Yaw: {
        engine::Vec3 e = t->localEulerAngles();
        // Yaw sets the angle and TurnAbout adds half a turn: from 30, TurnAbout gives 210.
        e.y = act.what == Do::Yaw ? act.value : e.y + 180;
        t->setLocalEulerAngles(e);
        return;
    }
    case Do::Mirror: {
        engine::Vec3 s = t->localScale();
        s.x = -s.x;
        t->setLocalScale(s);
        return;
    }
    case Do::Play: playOn(who, act.clip, act.queued, false); return;
    case Do::PlayOwn: playOn(who, act.clip, act.queued, true); return;
    case Do::PlaySpeakerIdle: playOn(who, Dir_Mgr::_Instance().GetCharDicIdleState(GetCharIdx()), nullptr, false); return;
    default: return;
    }
}

// Rows in keep retain the offset of the row before. Others fall back to the common value unless
// set names them; if a row is listed there twice, the later entry wins.
void Direction_3DScene::setBubbleHeight() {
    const Scene3DPlan* p = plan();
    if (!p || !p->bubbleHeights) return;
    const Scene3DPlan::BubbleHeights& h = *p->bubbleHeights;
    if (std::find(h.keep.begin(), h.keep.end(), _nCurTalkIdx) != h.keep.end()) return;
    _fRevisionBubbleY = h.otherwise;
    for (auto [row, offset] : h.set)
        if (row == _nCurTalkIdx) _fRevisionBubbleY = offset;
}

void Direction_3DScene::CharBehaviour() {
    const Scene3DPlan* p = plan();
    if (!p) return;
    // Comes before the row's acts, so a BubbleY act in the row can still override the height.
    setBubbleHeight();
    for (const Row3D& row : p->rows)
        if (row.row == _nCurTalkIdx)
            for (const Act3D& act : row.acts) perform(act);
}

// A plan with last-row acts replaces the base class's ending, so one of those acts has to start
// EndAni, as EndAtOnce and StartEnd do.
bool Direction_3DScene::DirEndBehaviour() {
    const Scene3DPlan* p = plan();
    if (!p || p->lastRow.empty()) return Direction_3DBase::DirEndBehaviour();
    for (const Act3D& act : p->lastRow) perform(act);
    return true;
}

// The step's handle goes with it: an arrival during the end (005's heroes report theirs) finds
// no row step to open a bubble for.
void Direction_3DScene::endAtOnce() {
    stopRoutine("CameraAni");
    _corCameraAni = {};
    startRoutine("EndAni");
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::Direction_3DScene)
