/*
 * Plays 2D cut-scenes from data: the scene number selects a Scene2DPlan, start() builds the stage
 * from it, and each talk row performs the acts listed for that row. Setup, row steps and the
 * moment before a bubble opens all go through perform(), which carries out one act on one actor. A
 * walk that reports its arrival is paired with a Wait act, which keeps the bubble closed
 * meanwhile. The hooks afterInit() and afterSetUp() and the helpers at the end serve scenes that
 * add steps of their own.
 */
#include "cutscenes/scenes/Direction_2DScene.h"

#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "models/MorvaneCharacters.h"

namespace cutscenes {

void Direction_2DScene::describe(engine::TypeInfo<Direction_2DScene>& t) { t.base<Direction_2DBase>(); }

// Null when the number has no plan, so every caller tests the result.
const Scene2DPlan* Direction_2DScene::plan() const { return scene2DPlan(sceneNumber()); }

// The order matters: scale and standing flag are set before the heroes are created, and the extras
// run after the stance so that a clip they play is not replaced by it. Plan 27, for example, puts
// hero 0 into "DirA06" this way.
void Direction_2DScene::start() {
    const Scene2DPlan* p = plan();
    if (!p) {
        ELOG_ERROR("cut-scene script {} has no plan", sceneNumber());
        return;
    }
    _bEndBegaviour = true;
    _fCharScale = p->heroScale;
    _bStanding = p->standing;
    Init();
    if (_nTalkTotalCnt <= 0) return;  // handed over already
    afterInit();
    _tCharInfo = p->heroes;
    AddCharacter();
    // battlePose wins over noStance. With neither set, the heroes take the default stance.
    if (p->battlePose) CharBattleStand();
    else if (!p->noStance) CharDefaultStand();
    for (const Act2D& act : p->heroExtras) perform(act);
    if (!p->monsters.empty()) {
        // One scale field serves both groups, so it is overwritten only once the heroes exist.
        // Plan 36 has heroes at 1.3 and its monster at 0.1.
        _fCharScale = p->monsterScale;
        _tMonInfo = p->monsters;
        spawnMonsters();
        for (const Act2D& act : p->monsterExtras) perform(act);
    }
    afterSetUp();
    beginDirection();
}

engine::GameObject* Direction_2DScene::actor(Actor2D who) const {
    return who.monster ? monster(static_cast<size_t>(who.index)) : hero(static_cast<size_t>(who.index));
}

// Acts on the whole scene are handled in the first switch, before any actor is looked up. The rest
// need an actor and are dropped when it is missing.
void Direction_2DScene::perform(const Act2D& act) {
    using Do = Act2D::Do;
    switch (act.what) {
    case Do::Calm: CharDefaultStand(); return;
    case Do::Battle: CharBattleStand(); return;
    case Do::Wait: _bMoveEndTalk = true; return;
    case Do::Fade:
        if (engine::GameObject* sprite = underRoot(act.clip)) engine::ui::TweenAlpha::begin(sprite, act.seconds, act.value);
        else ELOG_ERROR("content error: cut-scene {} has no sprite \"{}\" to fade", _strSceneName, act.clip);
        return;
    default: break;
    }
    engine::GameObject* who = actor(act.who);
    if (!who) return;  // logged by the lookup
    engine::Transform* t = who->transform();
    switch (act.what) {
    case Do::Walk: {
        // The line defaults to the walker itself. In plan 22 hero 4 walks on hero 0's line, so
        // MovePos works out the target with hero 0's index.
        const Actor2D line = act.line.value_or(act.who);
        const engine::Vec3 target = MovePos(line.index, !line.monster, act.x, act.z);
        auto* mover = who->getComponent<Dir_NavMove>();
        // Set before the walk begins, so the arrival is reported. The flag is only switched on
        // here: a walk that does not report leaves it as it was.
        if (mover && act.reports) mover->_bEndMove = true;
        walkTo(who, target, act.clip, act.delay);
        return;
    }
    // Heading sets the angle and Turn adds to it: from 90, a heading of 180 gives 180 and a turn
    // of 180 gives 270.
    case Do::Heading: {
        engine::Vec3 e = t->localEulerAngles();
        e.y = act.value;
        t->setLocalEulerAngles(e);
        return;
    }
    case Do::Turn: {
        engine::Vec3 e = t->localEulerAngles();
        e.y += act.value;
        t->setLocalEulerAngles(e);
        return;
    }
    // Flips the sign, so a second Mirror restores the first side.
    case Do::Mirror: {
        engine::Vec3 s = t->localScale();
        s.x = -s.x;
        t->setLocalScale(s);
        return;
    }
    case Do::Play:
        if (auto* model = who->getComponent<models::MorvaneCharacters>()) {
            model->animationPlay(act.clip);
            if (act.queued) model->AnimationPlayQueued(act.queued);
        } else {
            ELOG_ERROR("content error: cut-scene {}: {} has no character model to play \"{}\"", _strSceneName, who->name(),
                       act.clip);
        }
        return;
    case Do::PlayOwn: playOwnAnimation(who, act.clip); return;
    // For actors that may or may not have a character model: without one, the clip and its
    // follower play on the object's own animation, where Play would log an error.
    case Do::PlayEither:
        if (auto* model = who->getComponent<models::MorvaneCharacters>()) {
            model->animationPlay(act.clip);
            if (act.queued) model->AnimationPlayQueued(act.queued);
        } else {
            playOwnAnimation(who, act.clip);
            if (act.queued) playOwnAnimation(who, act.queued, true);
        }
        return;
    case Do::MarkSpeaker: {
        const std::string speaker = GetCharIdx();
        // The entry is replaced before the idle is read, so the clip fits the new battle state.
        // The entry belongs to the row's speaker while the clip plays on the act's own actor, so
        // the plan has to name the matching one.
        Dir_Mgr::_Instance().ReplaceCharDic(speaker, act.battle);
        playClip(who, Dir_Mgr::_Instance().GetCharDicIdleState(speaker));
        return;
    }
    case Do::Ready: {
        const size_t n = static_cast<size_t>(act.who.index);
        // The dictionary is addressed by the changed id, so the listed id goes through
        // ChangeCharIdx first. An index past the list falls back to the object's name.
        const std::string id = n < _tCharInfo.size() ? ChangeCharIdx(_tCharInfo[n].strIdx) : who->name();
        Dir_Mgr::_Instance().ReplaceCharDic(id, true);
        playClip(who, Dir_Mgr::_Instance().GetCharDicIdleState(id));
        return;
    }
    default: return;
    }
}

// Entries run in list order, and several may share a row. On the final row both its numbered
// entries and the kLastRow ones match.
void Direction_2DScene::performRow(Row2D::When when) {
    const Scene2DPlan* p = plan();
    if (!p) return;
    for (const Row2D& row : p->rows) {
        if (row.when != when) continue;
        if (row.row == Row2D::kLastRow ? !isLastRow() : row.row != _nCurTalkIdx) continue;
        for (const Act2D& act : row.acts) perform(act);
    }
}

void Direction_2DScene::CharBehaviour() { performRow(Row2D::When::Step); }

void Direction_2DScene::BeforeBubble() { performRow(Row2D::When::BeforeBubble); }

// Returns how long the move takes, or 0 when this row has none. Plan 18 moves the camera to x 2 in
// 1 second on row 15; height and depth keep their values.
float Direction_2DScene::DirCameraAni() {
    const Scene2DPlan* p = plan();
    if (!p || !p->cameraMove || p->cameraMove->row != _nCurTalkIdx) return 0;
    const Scene2DPlan::CameraMove& move = *p->cameraMove;
    if (!_objMainCamera) return 0;  // logged by the set-up
    // The camera's local height and depth, taken for a world point: the map stands at the origin.
    const engine::Vec3 local = _objMainCamera->transform()->localPosition();
    engine::tween::Args args;
    args.amount = {move.x, local.y, local.z};
    args.time = move.seconds;
    args.ease = engine::tween::Ease::Linear;
    engine::tween::moveTo(_objMainCamera.get(), std::move(args));
    return move.seconds;
}

// A plan with endsAtOnce starts the end while its last walks are still under way; otherwise the
// base class decides.
bool Direction_2DScene::DirEndBehaviour() {
    const Scene2DPlan* p = plan();
    if (!p || !p->endsAtOnce) return Direction_2DBase::DirEndBehaviour();
    endAtOnce();
    return true;
}

void Direction_2DScene::showHeroes(bool shown) {
    for (const auto& hero : _lstCharTra)
        if (hero) hero->gameObject()->setActive(shown);
}

// Unlike the camera move above, the target is in the parent's space.
void Direction_2DScene::moveLocalLinear(engine::GameObject* object, engine::Vec3 to, float seconds) {
    engine::tween::Args args;
    args.amount = to;
    args.time = seconds;
    args.ease = engine::tween::Ease::Linear;
    args.isLocal = true;
    engine::tween::moveTo(object, std::move(args));
}

// Writes the alpha too, so the filter becomes fully opaque whatever it was before.
void Direction_2DScene::setFilterColour(float grey) {
    engine::GameObject* filter = underRoot("UI Root/Filter");
    auto* widget = filter ? filter->getComponent<engine::ui::Widget>() : nullptr;
    if (!widget) {
        ELOG_ERROR("content error: cut-scene {} has no filter sprite \"UI Root/Filter\"", _strSceneName);
        return;
    }
    widget->setColor({grey, grey, grey, 1});
}

// Stops the row's step first, so that it does not run on beside the end.
void Direction_2DScene::endAtOnce() {
    stopRoutine("CameraAni");
    startRoutine("EndAni");
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::Direction_2DScene)
