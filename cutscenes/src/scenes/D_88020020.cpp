/*
 * Adds staged action to three dialogue rows: hero 1 changes stance on row 2, the bloom and the
 * stone play their clips on row 3, and the heroes spread out on kFanRow. afterSetUp looks up the
 * two objects and stops their clips, and CharBehaviour later plays them from the stored
 * references. On kFanRow, BeforeBubble also schedules CharWaitBattle, which turns heroes 0 and 3
 * and calls CharBattleStand.
 */
#include "cutscenes/scenes/D_88020020.h"

#include "bremto/QDManager.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "models/MorvaneCharacters.h"

namespace cutscenes {

namespace {

// Gives null both for an empty reference and for an object without an Animation, so callers need a
// single test.
engine::Animation* clipsOf(const engine::Ref<engine::GameObject>& g) {
    return g ? g->getComponent<engine::Animation>() : nullptr;
}

}  // namespace

void D_88020020::describe(engine::TypeInfo<D_88020020>& t) {
    t.base<Direction_3DScene>();
    // BeforeBubble passes this same string to invoke, so the two must stay in step.
    t.method("CharWaitBattle", &D_88020020::CharWaitBattle);
}

void D_88020020::afterSetUp() {
    _objBloom = underRoot(kBloom);
    _objStone = underRoot(kStone);
    for (auto [path, object] : {std::pair{kBloom, &_objBloom}, {kStone, &_objStone}}) {
        if (engine::Animation* clips = clipsOf(*object)) clips->stop();
        else ELOG_ERROR("content error: cut-scene {} has no animated object \"{}\"", _strSceneName, path);
    }
}

void D_88020020::CharBehaviour() {
    Direction_3DScene::CharBehaviour();
    if (_nCurTalkIdx == 2) {
        dropStance();
    } else if (_nCurTalkIdx == 3) {
        if (_objBloom) _objBloom->setActive(true);
        if (engine::Animation* clips = clipsOf(_objBloom)) clips->play("Blooom02_001");
        if (engine::Animation* clips = clipsOf(_objStone)) clips->play("StoneD_001");
    } else if (_nCurTalkIdx == kFanRow) {
        fanOut();
    }
}

// Every body part of hero 1 plays the clip "15" itself, then the speaker's idle.
void D_88020020::dropStance() {
    engine::GameObject* h = hero(1);
    auto* model = h ? h->getComponent<models::MorvaneCharacters>() : nullptr;
    if (!model || !model->animationgroup) {
        ELOG_ERROR("content error: cut-scene {}: hero 1 has no animation group", _strSceneName);
        return;
    }
    const std::string idle = Dir_Mgr::_Instance().GetCharDicIdleState(ChangeCharIdx(GetCharIdx()));
    auto& hub = models::bremto::QDManager::my;
    // Without a hub this is a default-made iterator that must not be compared with anything, which
    // is why the loop below tests hub before queued.
    auto queued = hub ? hub->aniDic.find(idle) : decltype(hub->aniDic.end()){};
    for (int i = 0; i < model->animationgroup->childCount(); ++i) {
        auto* clips = model->animationgroup->child(i)->gameObject()->getComponent<engine::Animation>();
        // A part without clips is passed over and the others still change stance.
        if (!clips) continue;
        clips->play(kStanceClip);
        // Queued behind the stance clip on each part. If the hub has no entry for the idle name,
        // the part plays only the stance clip.
        if (hub && queued != hub->aniDic.end()) clips->playQueued(queued->second);
    }
    model->isBattleChar = false;
}

void D_88020020::fanOut() {
    if (engine::GameObject* h = hero(2)) {
        engine::Vec3 e = h->transform()->localEulerAngles();
        // Relative to the hero's present heading: 30 becomes 80. The walkers below get absolute
        // headings instead.
        e.y += 50;
        h->transform()->setLocalEulerAngles(e);
    }
    perform(walk3D(hero3D(0), "Pos/MovPos/0012"));
    perform(walk3D(hero3D(3), "Pos/MovPos/0013"));
    perform(report3D(hero3D(3)));
    // Heroes 4 and 5 end their walks facing the way the scene wants.
    const std::pair<int, float> facing[] = {{4, 360}, {5, 340}};
    // Runs parallel to facing: index 0 sends hero 4 to 0018 to end at 360, index 1 sends hero 5 to
    // 0019 to end at 340. Keep both arrays in the same order and the loop bound equal to their
    // length.
    const char* const targets[] = {"Pos/MovPos/0018", "Pos/MovPos/0019"};
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* h = hero(static_cast<size_t>(facing[i].first));
        engine::GameObject* point = underRoot(targets[i]);
        auto* mover = h ? h->getComponent<Dir_NavMove>() : nullptr;
        if (!mover || !point) {
            ELOG_ERROR("content error: cut-scene {} row {}: no hero {} or marker \"{}\"", _strSceneName, _nCurTalkIdx,
                       facing[i].first, targets[i]);
            // One missing hero or marker costs only that walk; the other hero still sets off.
            continue;
        }
        // Starts from the current angles so that only y changes and x and z are kept for the end
        // of the walk.
        engine::Vec3 end = h->transform()->localEulerAngles();
        end.y = facing[i].second;
        mover->targetRun(point->transform()->position(), "Walk01", end);
    }
    _bMoveEndTalk = true;
}

void D_88020020::BeforeBubble() {
    if (_nCurTalkIdx == kFanRow) invoke("CharWaitBattle", kBattleDelay);
}

void D_88020020::CharWaitBattle() {
    perform(yaw3D(hero3D(0), 0));
    perform(yaw3D(hero3D(3), 340));
    CharBattleStand();
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020020)
